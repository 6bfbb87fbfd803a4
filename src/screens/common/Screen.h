#pragma once

#include "engine/ui/Layout.h"
#include "screens/common/Context.h"
#include "screens/common/GUtils.h"

namespace tolvane {

/// The base of every screen and dialog: a layout that swallows the touches meant for whatever lies under it.
/// Widgets are reached by their names in the layout.
class Screen : public Node {
public:
    Screen(Stage& stage, Context& context, const std::string& layoutFile);

protected:
    [[nodiscard]] Context& context() const { return context_; }
    [[nodiscard]] Game& game() const { return context_.game; }
    [[nodiscard]] Layout& layout() const { return layout_; }

    template <class T = Node>
    [[nodiscard]] T& widget(std::string_view name) const {
        return layout_.find<T>(name);
    }

    /// Acts when a touch ends on the widget; `onClick` plays "click" first.
    void onTap(std::string_view name, std::function<void()> action);
    void onClick(std::string_view name, std::function<void()> action);

    void setText(std::string_view name, std::string_view text);
    void playEffect(std::string_view sound) const;
    void showPrompt(std::string_view text, double showTime = GUtils::kPromptSeconds, double delay = 0) const;

    void close() { remove(); }

private:
    Context& context_;
    Layout& layout_;
};

/// Makes a touch that ends on the button play "click" and then act.
void onClick(Node& button, SoundManager& sounds, std::function<void()> action);

} // namespace tolvane
