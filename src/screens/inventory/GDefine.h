#pragma once

#include "rules/save/PartyRecords.h"

#include <string_view>

/// The eight worn slots as a survivor's page shows them, by `WearSlot`.
namespace tolvane::GDefine {

inline constexpr std::array<std::string_view, WearSlot::count> weaponItemIndexName{
    "weapon1", "weapon2", "helmet", "clothing", "glove", "shoe", "special", "pack"};

/// The pictures of the empty slots.
inline constexpr std::array<std::string_view, WearSlot::count> weaponItemIndexOriginName{
    "wuqi1.png", "wuqi2.png", "tou.png", "yifu.png", "shou.png", "jiao.png", "teshu.png", "beibao.png"};

} // namespace tolvane::GDefine
