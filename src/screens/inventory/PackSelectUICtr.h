#pragma once

#include "rules/messages/UIMessage.h"

namespace tolvane {

class Node;
struct Context;

/// Opens the quantity picker over a screen. Closing the picker without confirming calls nothing.
class PackSelectUICtr : public UIReceiver {
public:
    struct Choice {
        ItemStack itemData;
        int num = 0;
    };
    using Callback = std::function<void(const Choice&)>;

    /// The picker opens in the parent of `node`, which is usually the screen's layout.
    PackSelectUICtr(Context& context, Node& node) : context_(context), node_(node) {}

    /// For the stack at a position in the pack.
    void show(Callback callback, std::size_t packIndex);
    /// For a stack of any store.
    void showforWarehours(Callback callback, const ItemStack& record);

    /// It is registered with the backpack's other panels, but nothing is sent to it.
    void handleMessage(const UITelegram& /*telegram*/) override {}

private:
    Context& context_;
    Node& node_;
};

} // namespace tolvane
