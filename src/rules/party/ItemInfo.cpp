/*
 * Turns an item's attributes into the texts of its detail pop-up. A constant table pairs a reader
 * function with a format and a kind, and itemInfoLines runs the record through it, keeping the
 * lines whose reader returned a text. The type name comes from id ranges, and the closing line
 * from the pack's count or the piece's durability.
 */
#include "rules/party/ItemInfo.h"

#include "rules/Texts.h"
#include "rules/party/ItemStore.h"
#include "rules/tables/Attributes.h"

#include <array>

namespace tolvane {
namespace {

using Kind = ItemInfoLine::Kind;
using Text = std::optional<std::string>;

template <auto field>
Text value(const Tables& tables, const ItemStack& record, std::string_view format) {
    // Class template deduction copies a result that is already an optional instead of nesting it,
    // and wraps a plain value, so the test below works for either.
    const std::optional found{G_GET_ATTR(tables, record, field)};
    return found ? Text{formatText(format, *found)} : std::nullopt;
}

template <auto field>
Text range(const Tables& tables, const ItemStack& record, std::string_view format) {
    const auto found = G_GET_ATTR(tables, record, field);
    return found ? Text{formatText(format, found->near, found->far)} : std::nullopt;
}

// The attribute holds an item id, so the line shows that item's name instead of the number; the id
// must be in GItemData.
Text bulletName(const Tables& tables, const ItemStack& record, std::string_view format) {
    const auto bullet = G_GET_ATTR(tables, record, &EquipmentRow::bullet);
    return bullet ? Text{formatText(format, tables.GItemData.at(*bullet).name)} : std::nullopt;
}

// The field is a template argument of the reader, so attributes of different types share one
// function pointer type. The format has to suit the attribute's type, and that of a range takes
// two values.
struct Entry {
    Text (*fill)(const Tables&, const ItemStack&, std::string_view format);
    std::string_view format;
    Kind kind = Kind::effect;
};

/// In the order in which the lines are shown.
constexpr auto itemInfo = std::to_array<Entry>({
    {value<&ItemRow::food>, "饱腹度:%d"},
    {value<&ItemRow::water>, "饮水度:%d"},
    {value<&ItemRow::mood>, "心情:%d"},
    {value<&ItemRow::treatment_effect>, "生命值:%d"},
    {value<&ItemRow::burning_damage>, "燃烧伤害:%d"},
    {value<&ItemRow::explosion_damage>, "爆炸伤害:%d"},
    {value<&ItemRow::bleed_damage>, "流血伤害:%d"},
    {value<&ItemRow::retard_percentage>, "减速:%d%%"},
    {range<&ItemRow::use_distance>, "使用距离:%d~%d米"},
    {value<&ItemRow::unconscious_time>, "昏迷时间:%d"},
    {value<&EquipmentRow::back_cap>, "背包容量:%d"},
    {value<&EquipmentRow::belt_cap>, "腰带容量:%d"},
    {value<&EquipmentRow::atk>, "攻击力:%d"},
    {value<&EquipmentRow::def>, "防御力:%d"},
    {value<&EquipmentRow::atk_speed>, "攻击速度:%.1f"},
    {range<&EquipmentRow::atk_distance>, "攻击距离:%d~%d"},
    {value<&EquipmentRow::skill_id>, "技能:%s"},
    {bulletName, "子弹消耗类型:%s"},
    {value<&EquipmentRow::gun_clip>, "弹夹容量:%d"},
    {value<&EquipmentRow::filling_time>, "填装时间:%d"},
    {value<&EquipmentRow::bullet_number>, "子弹消耗数量:%d"},
    {value<&EquipmentRow::limit_str>, "力量限制:%d", Kind::limit},
    {value<&EquipmentRow::limit_agile>, "敏捷限制:%d", Kind::limit},
    {value<&EquipmentRow::limit_inte>, "智力限制:%d", Kind::limit},
    {value<&EquipmentRow::limit_speed>, "速度限制:%d", Kind::limit},
    {value<&EquipmentRow::limit_observed>, "观察限制:%d", Kind::limit},
    {value<&EquipmentRow::limit_skill>, "技能限制:%s", Kind::limit},
    {value<&GoodsRow::txt>, "物品描述:%s", Kind::description},
});

struct IdBlock {
    int first;
    int last;
    std::string_view name;
};

// Both ends count, so 3050 is in the second block, while 3051 is in none and falls through to the
// equipment test in itemTypeName.
constexpr auto kItemBlocks = std::to_array<IdBlock>({
    {1000, 2999, TEXTS::itemType1},
    {3000, 3050, TEXTS::itemType2},
    {5000, 6000, TEXTS::itemType3},
    {9000, 10000, TEXTS::itemType4},
});

} // namespace

std::vector<ItemInfoLine> itemInfoLines(const Tables& tables, const ItemStack& record) {
    std::vector<ItemInfoLine> lines;
    for (const Entry& entry : itemInfo) {
        if (Text text = entry.fill(tables, record, entry.format)) {
            lines.push_back({entry.kind, std::move(*text)});
        }
    }
    return lines;
}

std::string_view itemTypeName(int id) {
    for (const IdBlock& block : kItemBlocks) {
        if (id >= block.first && id <= block.last) {
            return block.name;
        }
    }
    return isEquipment(id) ? TEXTS::itemType5 : std::string_view{};
}

std::optional<std::string> itemEndLine(const Tables& tables, const ItemStore& pack, const ItemStack& record) {
    if (!isEquipment(record.id)) {
        return formatText(TEXTS::holdnumber, pack.getDataNumForId(record.id));
    }
    const auto durable = G_GET_ATTR(tables, record, &EquipmentRow::durable);
    if (!durable) {
        return std::nullopt;
    }
    // The second figure is the durability in the table. A row without one repeats the first, so a
    // piece at 30 shows 30 twice.
    return formatText(TEXTS::durability, *durable, tables.GEquipmentData.at(record.id).durable.value_or(*durable));
}

} // namespace tolvane
