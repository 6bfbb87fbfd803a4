/*
 * Names the ids that the player's plans use, so that the code needn't repeat bare numbers. They
 * are keys into the game's tables and must agree with them: a wrong id would make a lookup fail or
 * pick some other thing.
 */
#pragma once

/// The items and pieces of equipment that a player's plans name.
namespace tolvane::goods {

// The roast potato's id serves as the key of its recipe too.
inline constexpr int kBottle = 3000, kBottledWater = 5037, kRoastPotato = 5005;
inline constexpr int kSalve = 5025, kBandage = 5026, kFirstAidKit = 5028;
inline constexpr int kGrenade = 5016, kMolotov = 5041, kSatchelCharge = 5045;
inline constexpr int kRifleRounds = 9008, kShells = 9009, kPistolRounds = 9011, kMachineGunRounds = 9012;

// The saw counts as pack goods by its id alone, as it is neither food nor rounds.
inline constexpr int kSaw = 10003, kFireAxe = 10004, kChainsaw = 10011, kSickle = 10013;
inline constexpr int kMachete = 10250, kCrowbar = 10450, kSpikedClub = 10451, kSpear = 10452;
inline constexpr int kFryingPan = 10454, kBaseballBat = 10455;
inline constexpr int kPistol = 10100, kRevolver = 10101, kSubmachineGun = 10102;
inline constexpr int kShotgun = 10200, kHuntingRifle = 10202, kAssaultRifle = 10203, kSniperRifle = 10204,
                     kMachineGun = 10205;

inline constexpr int kWorkGloves = 10500, kTacticalGloves = 10501, kStrawShoes = 10550, kArmyBoots = 10551;
inline constexpr int kHardHat = 10602, kRiotHelmet = 10603;
inline constexpr int kLeatherArmour = 10653, kFlakJacket = 10654, kAlloyArmour = 10655;
inline constexpr int kTacticalBelt = 10702;

} // namespace tolvane::goods
