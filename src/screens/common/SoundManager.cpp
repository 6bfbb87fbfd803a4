/*
 * Turns short sound names into file paths and passes them to the audio engine, for effects, for
 * music and for loading ahead. It keeps no record of what has been loaded or is playing.
 */
#include "screens/common/SoundManager.h"

#include "base/Console.h"
#include "engine/platform/Audio.h"

#include <fmt/core.h>

#include <array>

namespace tolvane {
namespace {

// clang-format off
constexpr std::array kPreloaded{
    "dao_konghui", "durk", "eat", "huandan_zhuolun", "qiang_kaihuo", "jian_sheji", "jinzhan_langyabang", "jinzhan_qiang",
    "item_baozha", "item_jiazi", "item_ranshaoping", "item_xiaogangzhu", "item_zhiliao_hp", "item_baozha2",
    "item_baozha3", "lieqiang", "shiqu", "yuancheng_lianshe1", "zhongjiqiang", "huandan_2", "mapBg", "all_get", "click",
    "close_menu", "collect_drug", "collect_mine", "collect_water", "collect_wood", "indoor_bg", "make_things",
    "open_menu", "taskEnd", "taskStart", "move", "equip", "mainbg"};
// clang-format on

std::string fileOf(std::string_view name) {
    // The name goes in unchecked and without an extension: "click" becomes "res/sounds/click.ogg".
    return fmt::format("res/sounds/{}.ogg", name);
}

} // namespace

// Only the names in kPreloaded are loaded ahead. The play methods don't consult that list, so a
// new sound needs an entry there just to be loaded early.
void SoundManager::preload() {
    std::vector<std::string> files;
    files.reserve(kPreloaded.size());
    for (const char* name : kPreloaded) {
        files.push_back(fileOf(name));
    }
    audio_.preload(std::move(files), [](const std::string& file) { console::print("Fail to load audio:" + file); });
}

void SoundManager::playEffect(std::string_view name) {
    audio_.playEffect(fileOf(name));
}

void SoundManager::playBGM(std::string_view name) {
    audio_.playMusic(fileOf(name));
}

void SoundManager::stopBGM() {
    audio_.stopMusic();
}

} // namespace tolvane
