#pragma once

#include "engine/graphics/Sprite.h"
#include "rules/tables/ItemStack.h"

namespace tolvane {

/// A touchable cell that shows a stack, with its count from 2 on, or else an empty plate. It keeps a copy of the stack.
class ItemCell : public Sprite {
public:
    static constexpr Size kSize{128, 128};

    ItemCell(Stage& stage, const Tables& tables, std::string emptyFrame = "yaodaiicon.png");

    /// `index` is the stack's position in its list. The cell takes the name `nameFor(data->id)`.
    void show(const std::optional<ItemStack>& data, std::size_t index = 0);

    [[nodiscard]] const std::optional<ItemStack>& data() const { return data_; }
    [[nodiscard]] std::size_t index() const { return index_; }

    /// "item5026": the name by which a cell that shows this item is found.
    [[nodiscard]] static std::string nameFor(int id) { return "item" + std::to_string(id); }

private:
    const Tables& tables_;
    std::string emptyFrame_;
    std::optional<ItemStack> data_;
    std::size_t index_ = 0;
};

} // namespace tolvane
