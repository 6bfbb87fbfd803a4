/*
 * Reads an SVG source into self-contained drawings, one for each picture or animation frame in it.
 * Includes are merged first; then each picture is isolated, wrapped in the templates of the
 * folders above it, split into frames if it is animated, and finished with its canvas and density.
 * Merging can bring equal ids together, so at every join `yieldIds` decides whose stay. Settings
 * travel on the root element as `data-` attributes, and those nearest to the picture win.
 */
#include "Drawing.h"

#include "FilmStrip.h"
#include "Xml.h"

#include <fmt/core.h>

#include <set>

namespace tolvane::bake {
namespace {

constexpr const char* kTemplateName = "_template.svg";

/// Takes from `loser` the ids that `winner` has too.
void yieldIds(pugi::xml_node loser, pugi::xml_node winner) {
    // The views point into `winner`, which must stay unchanged meanwhile. Elements of `loser` stay
    // where they are and lose only the id.
    std::set<std::string_view> taken;
    for (const auto element : select(winner, ".//*[@id]")) {
        taken.insert(element.attribute("id").value());
    }
    for (auto element : select(loser, ".//*[@id]")) {
        if (taken.contains(element.attribute("id").value())) {
            element.remove_attribute("id");
        }
    }
}

pugi::xml_document loadWithIncludes(const Path& path) {
    auto document = loadXml(path);
    for (const auto include : select(document, "//include")) {
        // The path is relative to the file that includes it. Includes may be nested, but must not
        // lead back to a file that is still being loaded.
        const auto other = loadWithIncludes(path.parent_path() / include.attribute("href").value());
        // The including file's ids win, and so do those of includes already merged into it.
        yieldIds(other, document);
        for (const auto shared : select(other, "/svg/defs | /svg/style")) {
            // The shared parts take the place of the include, so style rules keep their order and
            // later ones can still override them.
            include.parent().insert_copy_before(shared, include);
        }
        include.parent().remove_child(include);
    }
    return document;
}

/// Makes a plain group of an <svg> element.
void demote(pugi::xml_node svg) {
    // A nested <svg> would set up a viewport of its own and clip to it. As a group, its content
    // uses the coordinates of the root around it.
    svg.set_name("g");
    for (const char* name : {"xmlns", "viewBox", "x", "y", "width", "height"}) {
        svg.remove_attribute(name);
    }
}

/// Puts what `inner` holds into the slot of a template. Its settings (data-…) win over the template's.
pugi::xml_document wrap(const pugi::xml_document& inner, const Path& templatePath) {
    auto outer = loadWithIncludes(templatePath);
    const auto slot = outer.select_node("//slot").node();
    if (!slot) {
        throw std::runtime_error{templatePath.string() + " has no <slot/>"};
    }
    // References within the picture must find its own elements, so the template gives way.
    yieldIds(outer, inner);
    for (const auto attribute : inner.document_element().attributes()) {
        if (const std::string_view name = attribute.name(); name.starts_with("data-") || name == "viewBox") {
            setAttribute(outer.document_element(), attribute.name(), attribute.value());
        }
    }
    demote(slot.parent().insert_copy_before(inner.document_element(), slot));
    slot.parent().remove_child(slot);
    return outer;
}

/// The file as it would be if `picture` were its only one. The others stay on as definitions, for <use>.
pugi::xml_document isolate(pugi::xml_node picture) {
    pugi::xml_document document;
    // The whole parent is copied, so shared definitions and styles come along, and the settings on
    // the file's root serve as defaults for each picture.
    auto root = document.append_copy(picture.parent());
    auto others = root.append_child("defs");
    for (auto sibling : select(root, "svg[@id]")) {
        if (sibling.attribute("id").value() == std::string_view{picture.attribute("id").value()}) {
            // The picture itself comes back below as the drawn content; kept here too, it would be
            // there twice.
            root.remove_child(sibling);
        } else {
            demote(others.append_move(sibling));
        }
    }
    yieldIds(root, picture);
    for (const auto attribute : picture.attributes()) {
        if (const std::string_view name = attribute.name(); name.starts_with("data-") || name == "viewBox") {
            setAttribute(root, attribute.name(), attribute.value());
        }
    }
    auto own = root.append_copy(picture);
    own.remove_attribute("id");
    demote(own);
    return document;
}

Drawing finish(pugi::xml_node root, const std::string& name, const Path& source) {
    const auto view = numbersIn(root.attribute("viewBox").value());
    if (view.size() != 4 || view[2] <= 0 || view[3] <= 0) {
        throw std::runtime_error{name + " needs a viewBox"};
    }
    auto overflow = numbersIn(root.attribute("data-overflow").value());
    // Numbers left out count as 0, so without the setting the canvas equals the view.
    overflow.resize(4);
    const double left = overflow[0], bottom = overflow[1], right = overflow[2], top = overflow[3];
    // SVG's y axis points down, so `top` moves the origin. A view of `0 0 100 50` with an overflow
    // of `2 4 6 8` gives the canvas `-2 -8 108 62`.
    const Box canvas{view[0] - left, view[1] - top, view[2] + left + right, view[3] + top + bottom};

    setAttribute(root, "viewBox", fmt::format("{} {} {} {}", canvas.x, canvas.y, canvas.width, canvas.height));
    // Lets the canvas stretch to fill the pixel size exactly, even where rounding has changed its
    // proportions.
    setAttribute(root, "preserveAspectRatio", "none");
    // Parts copied from other files may use the prefix, while its declaration stayed behind on
    // their old root.
    setAttribute(root, "xmlns:xlink", "http://www.w3.org/1999/xlink");
    root.remove_attribute("width");
    root.remove_attribute("height");
    const bool hasEnding = name.ends_with(".png") || name.ends_with(".jpg");
    // A `.jpg` in the name is kept, and later chooses the format; without an ending, `gold`
    // becomes `gold.png`.
    return {.name = hasEnding ? name : name + ".png",
            .source = source,
            .svg = toText(root),
            .viewBox = {view[0], view[1], view[2], view[3]},
            .canvas = canvas,
            .density = root.attribute("data-density").as_double(1)};
}

void addPicture(std::vector<Drawing>& drawings, pugi::xml_document picture, const std::string& name,
                const Path& source) {
    // Goes from the source's folder upwards, so the nearest template is innermost and its settings
    // win over those further up. The path is made absolute, or the walk would end at the working
    // directory.
    for (Path folder = std::filesystem::absolute(source).parent_path(); folder.has_relative_path();
         folder = folder.parent_path()) {
        if (std::filesystem::exists(folder / kTemplateName)) {
            picture = wrap(picture, folder / kTemplateName);
        }
    }

    const auto root = picture.document_element();
    // Read after the wrapping, so a template can set it as well. Without it the picture is a
    // single still.
    const int frames = root.attribute("data-frames").as_int();
    if (frames == 0) {
        drawings.push_back(finish(root, name, source));
    }
    // A loop leaves out its end, which looks like its start: 4 frames fall at 0, 0.25, 0.5 and
    // 0.75. Otherwise the last shows the end: 0, 1/3, 2/3 and 1. A single frame counts as one
    // step, to avoid dividing by 0.
    const int steps = root.attribute("data-loop").as_bool() || frames == 1 ? frames : frames - 1;
    for (int frame = 0; frame < frames; ++frame) {
        pugi::xml_document still;
        // Each frame starts from a new copy, as freezing changes the tree.
        freezeAnimations(still.append_copy(root), static_cast<double>(frame) / steps);
        drawings.push_back(finish(still.document_element(), name + std::to_string(frame + 1), source));
    }
}

} // namespace

std::vector<Drawing> readDrawings(const Path& source) try {
    auto document = loadWithIncludes(source);
    std::vector<Drawing> drawings;
    // Only <svg> elements with an id directly under the root count as pictures. If there are none,
    // the whole file is one, named after the file.
    const auto pictures = select(document, "/svg/svg[@id]");
    for (const auto picture : pictures) {
        addPicture(drawings, isolate(picture), picture.attribute("id").value(), source);
    }
    if (pictures.empty()) {
        addPicture(drawings, std::move(document), source.stem(), source);
    }
    return drawings;
} catch (const std::exception& error) {
    // Puts the source's path before the message, as the errors from further down don't always name
    // it.
    throw std::runtime_error{fmt::format("{}: {}", source.string(), error.what())};
}

} // namespace tolvane::bake
