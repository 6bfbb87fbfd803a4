#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace tolvane {

/// Every text that the player reads and that comes from neither a layout nor a design table.
namespace TEXTS {

// The HUDs of the map and the campsite
inline constexpr std::string_view mapDay = "第%d天";
inline constexpr std::string_view degree = "%d度";
inline constexpr std::string_view zombie_tide_comming_day = "尸潮将在第%d天来临";

// Collection points
inline constexpr std::string_view spring = "春";
inline constexpr std::string_view summer = "夏";
inline constexpr std::string_view autumn = "秋";
inline constexpr std::string_view winter = "冬";
inline constexpr std::string_view minute = "分钟";
inline constexpr std::string_view hour = "小时";
inline constexpr std::string_view no_res_collect = "已经没有可采集的资源了";
inline constexpr std::string_view no_water_container = "没有取水容器";
inline constexpr std::string_view select_water_container = "选择取一个水容器";

// The backpack
inline constexpr std::string_view backpack_gird_is_not_enough = "需要清理%d个格子才能卸下";
inline constexpr std::string_view backpack_gird_is_not_enough_other = "背包格子不足";
inline constexpr std::string_view limit_str = "力量缺少%d点";
inline constexpr std::string_view limit_speed = "速度缺少%d点";
inline constexpr std::string_view limit_inte = "智力缺少%d点";
inline constexpr std::string_view limit_observed = "观察缺少%d点";
inline constexpr std::string_view limit_skill = "技能缺少点%d点";
inline constexpr std::string_view limit_agile = "敏捷缺少点%d点";
inline constexpr std::string_view backpack_is_full = "背包已满";

// The item detail pop-up
inline constexpr std::string_view itemType1 = "材料";
inline constexpr std::string_view itemType2 = "容器";
inline constexpr std::string_view itemType3 = "消耗品";
inline constexpr std::string_view itemType4 = "弹药";
inline constexpr std::string_view itemType5 = "装备";
inline constexpr std::string_view holdnumber = "持有数量:%d";
inline constexpr std::string_view durability = "耐久度:%d/%d";

// Fights
inline constexpr std::string_view evacuationCountdown = "撤离倒计时:%d";
inline constexpr std::string_view retreat_failure = "撤退失败";
inline constexpr std::string_view quantou = "拳头";
inline constexpr std::string_view bulletIsEmpty = "子弹没有了";
inline constexpr std::string_view change_bulletting = "切换子弹中";
inline constexpr std::string_view zombie_tide_defense_fail = "尸潮防守失败，基地严重受损";

// Tasks
inline constexpr std::string_view task_haode = "好的";
inline constexpr std::string_view task_fight = "战斗";
inline constexpr std::string_view task_realy = "准备下";
inline constexpr std::string_view task_jieshou = "接受";
inline constexpr std::string_view population_is_full = "已经到达人口上限了，请升级住房";

// Crafting and make queues
inline constexpr std::string_view makeSuccess = "制作成功";
inline constexpr std::string_view pleaseSelectOneItem = "请选择一个制作项";
inline constexpr std::string_view materialIsNotFull = "材料不足";
inline constexpr std::string_view make_queueFull = "制作队列已满";
inline constexpr std::string_view make_add_queue_success = "成功添加到制作队列";
inline constexpr std::string_view make_no_idle_people = "没有空闲人口供使用";
inline constexpr std::string_view makeQueue = "制作队列:%d/%d";
inline constexpr std::string_view make_maketime = "%s:%s";
inline constexpr std::string_view make_ing = "正在制作中";
inline constexpr std::string_view make_get = "领取";
inline constexpr std::string_view make_submitFail = "提交失败";

// Building upgrades; a name or a description takes the next level first
inline constexpr std::string_view kitchen_name = "厨房lv%d";
inline constexpr std::string_view kitchen_upgrade_des = "解锁lv%d厨房";
inline constexpr std::string_view work_name = "工坊lv%d";
inline constexpr std::string_view work_upgrade_des = "解锁lv%d工坊";
inline constexpr std::string_view residence_name = "住房lv%d";
inline constexpr std::string_view residence_upgrade_des = "解锁lv%d住房\n人口上限%d";
inline constexpr std::string_view wareHouse_name = "仓库lv%d";
inline constexpr std::string_view wareHouse_upgrade_des = "解锁lv%d仓库\n仓库容量%d";
inline constexpr std::string_view defense_name = "防御所lv%d";
inline constexpr std::string_view defense_upgrade_des = "解锁lv%d防御所\n人口上限%d\n武器上限%d";
inline constexpr std::string_view upgrade_material_is_not_enough = "升级材料不足";
inline constexpr std::string_view upgrade_people_enough = "缺少%d个人口";
inline constexpr std::string_view upgrade_success = "升级成功";
inline constexpr std::string_view upgrade_max_level = "已经到达最高等级";
inline constexpr std::string_view hightestLevel = "到达最高等级";

// Campsite buildings
inline constexpr std::string_view ware_girdNum = "仓库格:%d";
inline constexpr std::string_view residence_population_Limit = "人口上限:%d";
inline constexpr std::string_view residence_all_people = "总人口:%d";
inline constexpr std::string_view residence_work_people = "工作人口:%d";
inline constexpr std::string_view residence_idle_people = "闲置人口:%d";
inline constexpr std::string_view residence_goOut_people = "外出人口:%d";
inline constexpr std::string_view residence_can_not_sleep_food = "好饿啊睡不着了";
inline constexpr std::string_view residence_can_not_sleep_water = "好渴啊睡不着了";
inline constexpr std::string_view residence_can_not_sleep_water_food = "又渴又饿，睡不着";
inline constexpr std::string_view rest_hour = "休息%d小时";

// Expeditions and the defence post
inline constexpr std::string_view dispatch_success = "信心+%d%%";
inline constexpr std::string_view dis_people = "人口:%d";
inline constexpr std::string_view dis_food = "食物:%d";
inline constexpr std::string_view dis_water = "水:%d";
inline constexpr std::string_view dis_weapon = "武器:%d";
inline constexpr std::string_view dis_rate = "成功率:%d%%";
inline constexpr std::string_view dis_remainTime = "剩余时间:%02d:%02d";
inline constexpr std::string_view dis_tried_people = "疲劳人口:%d";
inline constexpr std::string_view dis_injure_people = "负伤人口:%d";
inline constexpr std::string_view dis_warehouse_is_ful = "仓库已满";
inline constexpr std::string_view dis_not_test_can_dispatch = "没有任务可以派遣";

// The revive screen
inline constexpr std::string_view relive_relivetext = "是否立即复活？(可用复活次数x%d)";

} // namespace TEXTS

/// Takes the name of the item that was used, then that of the item it gave back.
inline constexpr std::string_view TEXT_BACKPACK_IS_FULL = "背包已满,使用%s得到的%s被丢弃";

/// What fills one placeholder of a text: any number, or a text.
struct TextArgument {
    template <class Number>
    requires std::is_arithmetic_v<Number> TextArgument(Number number) : value(static_cast<double>(number)) {}
    TextArgument(std::string_view text) : value(text) {}

    std::variant<double, std::string_view> value;
};

[[nodiscard]] std::string fillPlaceholders(std::string_view format, std::initializer_list<TextArgument> arguments);

/// Fills a printf-style text. %d drops the fraction of a real number, and %s takes numbers too.
template <class... Arguments>
[[nodiscard]] std::string formatText(std::string_view format, const Arguments&... arguments) {
    return fillPlaceholders(format, {TextArgument(arguments)...});
}

struct DurationText {
    std::string number;
    std::string_view unit;
};

/// How long a piece of work takes: in minutes below an hour, else in hours, with a decimal unless they are whole.
[[nodiscard]] DurationText durationText(int minutes);

} // namespace tolvane
