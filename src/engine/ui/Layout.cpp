/*
 * Builds a tree of nodes from an XML file. The constructor parses the file, loads the sheets that
 * its root names and furnishes itself from the root. `furnish` applies the shared attributes and
 * has `build` make each child, which picks a class by element name and calls `furnish` in turn.
 * The parsed document stays in `source_`, since `clone` searches it again and builds another copy
 * from it.
 */
#include "engine/ui/Layout.h"

#include "engine/graphics/Resources.h"
#include "engine/graphics/Xml.h"
#include "engine/platform/Error.h"
#include "engine/scene/Stage.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ListView.h"
#include "engine/ui/PageView.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Slider.h"

#include <fmt/core.h>

#include <sstream>

namespace tolvane {
namespace {

/// The attributes of one element, typed. An empty one counts as absent, which lets a component leave it open.
class Attributes {
public:
    explicit Attributes(pugi::xml_node element) : element_(element) {}

    [[nodiscard]] const char* text(const char* name) const { return element_.attribute(name).value(); }
    [[nodiscard]] bool has(const char* name) const { return *text(name) != '\0'; }

    [[nodiscard]] bool flag(const char* name, bool otherwise = false) const {
        // pugixml looks at the first character alone: 1, t, T, y and Y mean true, and the rest
        // false.
        return has(name) ? element_.attribute(name).as_bool() : otherwise;
    }

    [[nodiscard]] double number(const char* name, double otherwise = 0) const {
        return has(name) ? xml::numbers(text(name), 1)[0] : otherwise;
    }

    [[nodiscard]] int whole(const char* name, int otherwise = 0) const {
        constexpr double kLimit = 1e6;
        // Clamped before the cast, since a double outside the range of int has no defined
        // conversion; 2.9 becomes 2 and 5e9 becomes 1000000.
        return static_cast<int>(std::clamp(number(name, otherwise), -kLimit, kLimit));
    }

    /// A single number stands for both.
    [[nodiscard]] Vec2 pair(const char* name, Vec2 otherwise = {}) const {
        // Only the first and the last number count, and of a single one they are the same element,
        // so 5 gives {5, 5}.
        const auto values = xml::numbers(text(name));
        return values.empty() ? otherwise : Vec2{values.front(), values.back()};
    }

    [[nodiscard]] Size size() const { return {pair("size").x, pair("size").y}; }

    [[nodiscard]] Color color(const char* name, Color otherwise) const {
        return has(name) ? xml::color(text(name)) : otherwise;
    }

    [[nodiscard]] Insets slice() const {
        if (xml::numbers(text("slice")).size() <= 1) {
            return {number("slice"), number("slice"), number("slice"), number("slice")};
        }
        const auto values = xml::numbers(text("slice"), 4);
        return {values[0], values[1], values[2], values[3]};
    }

    /// The position of the attribute's value among `choices`.
    template <class Enum>
    [[nodiscard]] Enum choice(const char* name, std::initializer_list<std::string_view> choices, Enum otherwise) const {
        const auto found = std::find(choices.begin(), choices.end(), text(name));
        // The index becomes the enum value, so `choices` must follow the order in which the enum
        // declares its values, from 0: "right" is third in its list and gives the value 2.
        return found != choices.end() ? static_cast<Enum>(found - choices.begin()) : otherwise;
    }

    [[nodiscard]] std::string caption() const {
        std::string caption = text("text");
        // A backslash followed by n in the attribute becomes a line break. The search goes on from
        // the break just written, which can't match again.
        for (auto at = caption.find("\\n"); at != std::string::npos; at = caption.find("\\n", at)) {
            caption.replace(at, 2, "\n");
        }
        return caption;
    }

    [[nodiscard]] TextStyle textStyle() const {
        const TextStyle plain;
        return {.size = whole("fontSize", plain.size),
                .color = color("color", plain.color),
                .outline = whole("outline"),
                .outlineColor = color("outlineColor", plain.outlineColor),
                .align = choice("align", {"left", "center", "right"}, plain.align),
                .verticalAlign = choice("valign", {"top", "center", "bottom"}, plain.verticalAlign)};
    }

private:
    pugi::xml_node element_;
};

// Hands back the type it was given, so that `makeWidget` can still call setPercent on a bar.
template <class T>
std::unique_ptr<T> withPicture(std::unique_ptr<T> sprite, const Attributes& given) {
    sprite->setFrame(given.text("frame")).setSlice(given.slice()).setTiled(given.flag("tile"));
    sprite->setFlipped(given.flag("flipX"), given.flag("flipY"));
    return sprite;
}

std::unique_ptr<Node> withButtonLooks(std::unique_ptr<Button> button, const Attributes& given) {
    button->setFrames(given.text("frame"), given.text("pressed")).setDisabledFrame(given.text("disabled"));
    button->setTitle(given.caption()).setTitleOffset(given.pair("textOffset"));
    return withPicture(std::move(button), given);
}

std::unique_ptr<Node> makeCheckBox(Stage& stage, const Attributes& given) {
    // Starts as the plain style, so the title looks the same in both states unless `checkedColor`
    // or `checkedOutline` is given.
    TextStyle selected = given.textStyle();
    selected.color = given.color("checkedColor", selected.color);
    selected.outline = given.whole("checkedOutline", selected.outline);
    auto box = std::make_unique<CheckBox>(stage, given.text("checked"), given.textStyle(), selected);
    box->setSelected(given.flag("selected"));
    return withButtonLooks(std::move(box), given);
}

std::unique_ptr<Node> makeWidget(Stage& stage, std::string_view kind, const Attributes& given) {
    if (kind == "node") {
        return std::make_unique<Node>(stage);
    }
    if (kind == "panel") {
        return std::make_unique<Panel>(stage, given.size(), given.color("fill", kTransparent));
    }
    if (kind == "image") {
        return withPicture(std::make_unique<Sprite>(stage), given);
    }
    if (kind == "text") {
        auto label = std::make_unique<Label>(stage, given.caption(), given.textStyle());
        label->setBox(given.size());
        return label;
    }
    if (kind == "button") {
        auto button = std::make_unique<Button>(stage);
        button->title().setStyle(given.textStyle());
        return withButtonLooks(std::move(button), given);
    }
    if (kind == "checkbox") {
        return makeCheckBox(stage, given);
    }
    if (kind == "bar") {
        auto bar = withPicture(std::make_unique<ProgressBar>(stage), given);
        bar->setPercent(given.number("percent", 100));
        return bar;
    }
    if (kind == "slider") {
        auto slider = std::make_unique<Slider>(stage, given.text("bar"), given.text("knob"), given.slice());
        slider->setPercent(given.whole("percent"));
        return withPicture(std::move(slider), given);
    }
    if (kind == "scroll") {
        return std::make_unique<ScrollView>(stage, given.size());
    }
    if (kind == "list") {
        return std::make_unique<ListView>(stage, given.size(), given.number("spacing"));
    }
    if (kind == "pages") {
        return std::make_unique<PageView>(stage, given.size());
    }
    throw Error{fmt::format("there is no widget <{}>", kind)};
}

std::unique_ptr<Node> build(Stage& stage, pugi::xml_node element);

/// Gives the node the attributes that all widgets have, and its children.
void furnish(Node& node, pugi::xml_node element) {
    const Attributes given{element};
    // A label has already taken its size as its text box in `makeWidget`.
    if (given.has("size") && dynamic_cast<Label*>(&node) == nullptr) {
        node.setSize(given.size());
    }
    // Left alone when absent, since a DragView turns clipping on for itself.
    if (given.has("clip")) {
        node.setClipping(given.flag("clip"));
    }
    // Anchor and touch fall back to the node's present values, which keeps a slider or a scroll
    // view touchable without the attribute. The others fall back to fixed values and overwrite
    // what the node had.
    node.setName(given.text("name"))
        .setPosition(given.pair("pos"))
        .setAnchor(given.pair("anchor", node.anchor()))
        .setScale(given.pair("scale", {1, 1}))
        .setRotation(given.number("rotation"))
        .setZ(given.whole("z"))
        .setVisible(given.flag("visible", true))
        .setOpacity(given.number("opacity", 1))
        .setTint(given.color("tint", kWhite))
        .setCovering(given.flag("covers"))
        .setTouchable(given.flag("touch", node.isTouchable()))
        .setTouchPadding(given.number("pad"));

    // Children of a scroll view, a list or a page view go into its content node, since that is
    // what a drag moves.
    auto* view = dynamic_cast<DragView*>(&node);
    for (const auto child : element.children()) {
        (view != nullptr ? view->content() : node).adopt(build(node.stage(), child));
    }
}

std::unique_ptr<Node> build(Stage& stage, pugi::xml_node element) {
    auto node = makeWidget(stage, element.name(), Attributes{element});
    furnish(*node, element);
    return node;
}

} // namespace

Layout::Layout(Stage& stage, const std::string& file) : Node(stage), source_(std::make_unique<pugi::xml_document>()) {
    stage.resources().read(file, [&](const std::string& text) {
        *source_ = xml::parse(text);
        const auto root = source_->document_element();
        // Sheets come before widgets, which look up their frames by name as they are made. Commas
        // part the names, and spaces in front of each are skipped: "a, b" loads a and b.
        std::istringstream sheets{root.attribute("sheets").value()};
        for (std::string sheet; std::getline(sheets >> std::ws, sheet, ',');) {
            stage.resources().loadSheet(sheet);
        }
        furnish(*this, root);
    });
    // Last, because `furnish` has set the name from the root's own attribute.
    setName(file);
}

// Defined here, where xml_document is complete; the header only declares it, and unique_ptr can't
// delete an incomplete type.
Layout::~Layout() = default;

std::unique_ptr<Node> Layout::clone(const std::string& name) const {
    // Searches depth first, so of several elements with the same name the first in the file wins.
    const auto element =
        source_->find_node([&](pugi::xml_node node) { return name == node.attribute("name").value(); });
    if (!element) {
        throw Error{fmt::format(R"("{}" has no widget "{}")", this->name(), name)};
    }
    auto copy = build(stage(), element);
    // Overrides a `visible` that is off in the file, so that a hidden element can serve as a
    // template.
    copy->setVisible(true);
    return copy;
}

} // namespace tolvane
