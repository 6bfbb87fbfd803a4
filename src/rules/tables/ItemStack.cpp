/*
 * Fills a stack's own `back_use` and `durable` by looking both up for a bare record.
 */
#include "rules/tables/ItemStack.h"

#include "rules/tables/Attributes.h"

namespace tolvane {

ItemStack ItemStack::fromRow(const Tables& tables, int id, int num) {
    const ItemStack bare{id, num};
    return {id, num, G_GET_ATTR(tables, bare, &ItemRow::back_use), G_GET_ATTR(tables, bare, &EquipmentRow::durable)};
}

} // namespace tolvane
