#pragma once

#include "rules/tables/ItemStack.h"
#include "rules/tables/Tables.h"

#include <optional>
#include <type_traits>

// Reads an attribute of a run-time record: the record's own value if it has one, else that of its design row. The
// field that is asked for tells which table is meant.
//
//     G_GET_ATTR(tables, stack, &GoodsRow::name)           // a text, for items and equipment alike
//     G_GET_ATTR(tables, stack, &ItemRow::food)            // an optional; none for equipment
//     G_GET_ATTR(tables, stack, &EquipmentRow::belt_cap)   // an optional; none for an item
//     G_GET_ATTR(tables, point, &CollectionRow::stock)
//     G_GET_ATTR(tables, fight, &EnemyGroupRow::enemy_id)

namespace tolvane {

template <class T>
[[nodiscard]] const T& G_GET_ATTR(const Tables& tables, const ItemStack& stack, T GoodsRow::*field) {
    return tables.goods(stack.id).*field;
}

template <class T>
[[nodiscard]] auto G_GET_ATTR(const Tables& tables, const ItemStack& stack, T ItemRow::*field) {
    using Value = decltype(std::optional{std::declval<T>()});
    if constexpr (std::is_same_v<decltype(field), decltype(&ItemRow::back_use)>) {
        if (field == &ItemRow::back_use && stack.back_use) {
            return stack.back_use;
        }
    }
    return isEquipment(stack.id) ? Value{} : Value{tables.GItemData.at(stack.id).*field};
}

template <class T>
[[nodiscard]] auto G_GET_ATTR(const Tables& tables, const ItemStack& stack, T EquipmentRow::*field) {
    using Value = decltype(std::optional{std::declval<T>()});
    if constexpr (std::is_same_v<decltype(field), decltype(&EquipmentRow::durable)>) {
        if (field == &EquipmentRow::durable && stack.durable) {
            return stack.durable;
        }
    }
    return isEquipment(stack.id) ? Value{tables.GEquipmentData.at(stack.id).*field} : Value{};
}

template <class Record, class T>
[[nodiscard]] const T& G_GET_ATTR(const Tables& tables, const Record& point, T CollectionRow::*field) {
    return tables.GCollectionData.at(point.id).*field;
}

template <class Record, class T>
[[nodiscard]] const T& G_GET_ATTR(const Tables& tables, const Record& group, T EnemyGroupRow::*field) {
    return tables.GEnemy_groupData.at(group.id).*field;
}

/// Gives a record a value of its own. Only the record's fields can be named, so a design row is never written.
template <class Record, class T>
void G_SET_ATTR(Record& record, T Record::*field, std::type_identity_t<T> value) {
    record.*field = std::move(value);
}

} // namespace tolvane
