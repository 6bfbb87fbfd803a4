#pragma once

#include "rules/TestGame.h"

namespace tolvane {

/// The goods that the tests of crafting and storage work with.
namespace goods {

inline constexpr int kStone = 1005, kSteel = 1009, kRag = 1037, kThread = 1038, kCloth = 1040, kBottle = 3000;
inline constexpr int kGreens = 5000, kTinnedMeat = 5008, kSoup = 5009, kGrenade = 5016, kBottledWater = 5037;
inline constexpr int kMachete = 10251;

} // namespace goods

using Goods = std::vector<IdCount>;

inline const FormulaRow& recipe(int id) {
    return designTables().GFormulaData.at(id);
}

/// A store's stacks, in order.
inline Goods held(const ItemStore& store) {
    Goods stacks;
    for (const ItemStack& stack : store.getData()) {
        stacks.push_back({stack.id, stack.num});
    }
    return stacks;
}

/// Makes these goods all that a store holds.
inline void stock(ItemStore& store, const Goods& goods) {
    store.getData().clear();
    for (const auto& [id, num] : goods) {
        store.addData({id}, num);
    }
}

/// A change to a game, after which its pack and warehouse hold just these goods.
inline auto holding(const Goods& inPack, const Goods& inWarehouse = {}) {
    return [=](Game& game) {
        stock(game.pack(), inPack);
        stock(game.warehouse(), inWarehouse);
    };
}

/// A new game whose pack and warehouse hold just the given goods.
class TestCamp : public TestGame {
public:
    explicit TestCamp(const Goods& inPack, const Goods& inWarehouse = {}, const Tables& tables = designTables())
        : TestGame({}, tables) {
        holding(inPack, inWarehouse)(*this);
    }
};

} // namespace tolvane
