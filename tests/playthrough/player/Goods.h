#pragma once

/// The items and pieces of equipment that a player's plans name.
namespace tolvane::goods {

inline constexpr int kBottle = 3000;
inline constexpr int kRoastPotato = 5005;
inline constexpr int kGrenade = 5016;
inline constexpr int kBandage = 5026;
inline constexpr int kFirstAidKit = 5028;
inline constexpr int kBottledWater = 5037;
inline constexpr int kSaw = 10003;
inline constexpr int kPistol = 10100;
inline constexpr int kHuntingRifle = 10202;
inline constexpr int kSpikedClub = 10451;
inline constexpr int kWorkGloves = 10500;
inline constexpr int kStrawShoes = 10550;
inline constexpr int kHardHat = 10602;

} // namespace tolvane::goods
