#pragma once

#include "screens/common/Screen.h"

namespace tolvane {

class ItemStore;
class PackCpt;
struct ItemStack;

/// The base of the screens that show a store above the pack and move stacks between the two. A tap in "packGrid" moves
/// a whole stack; one in "storeGrid" asks how many to take back.
class TransferLayer : public Screen {
protected:
    using Screen::Screen;

    /// Makes the two grids. The store must live as long as the screen.
    void showStore(ItemStore& store);
    /// Brings the grids and every figure up to date.
    void refresh();

    /// Such as "3/42".
    [[nodiscard]] static std::string usedGrids(const ItemStore& store);

    /// Moves a whole stack of the pack into the store, or says why not.
    virtual void putIn(const ItemStack& stack) = 0;
    virtual void showFigures() = 0;

private:
    PackCpt& addGrid(const std::string& name, const ItemStore& shown, Rect view);
    void askHowMany(const ItemStack& stack);
    void takeOut(const ItemStack& stack, int num);

    ItemStore* store_ = nullptr;
    PackCpt* packGrid_ = nullptr;
    PackCpt* storeGrid_ = nullptr;
};

} // namespace tolvane
