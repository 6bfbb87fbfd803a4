#pragma once

// The drawing order among siblings.

namespace tolvane {

/// For whatever must cover everything: prompts, covers, the defeat screens and dialogs.
inline constexpr int kTopZ = 65535;
/// For a screen over the map or the campsite that has no constant of its own; above the HUD.
inline constexpr int kScreenZ = 10;
/// The loot screen, wherever it opens.
inline constexpr int PICK_LAYER = 1001;

// In a fight
inline constexpr int MONSTER_Z = 100;
inline constexpr int ROLE_PIC_Z = 999;
inline constexpr int ROOTNODE_Z = 1000;
inline constexpr int ROLE_Z = 1000;
inline constexpr int SELECT_ITEM_ANI_Z = 1002;

// In the map scene; the backpack and the task dialogue in the campsite too
inline constexpr int GAMEMAP_UI_Z = 1;
inline constexpr int GAMEMAP_BACKPACK_Z = 10;
inline constexpr int GAMEMAP_CAIJI_Z = 10;
inline constexpr int GAMEMAP_TASK_ICON_Z = 10;

// On the tiled map
inline constexpr int GM_DRAW = 2;
inline constexpr int GAMEMAP_ChUANG_SONG_Z = 5;
inline constexpr int GAMEMAP_PLAYER_Z = 6;
inline constexpr int GAMEMAP_ENVET_ICON_Z = 10;

} // namespace tolvane
