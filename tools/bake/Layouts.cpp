/*
 * Replaces the components used in layouts by the widgets they stand for. The components are
 * gathered once into a single document and looked up by name. Each layout is then walked from its
 * root: an element named like a component gives way to a copy of the component's body, with its
 * placeholders filled in, and the walk goes on inside the result. So components can be built from
 * other components.
 */
#include "Layouts.h"

#include "Xml.h"

#include <fmt/core.h>

#include <map>

namespace tolvane::bake {
namespace {

using Arguments = std::map<std::string, std::string>;

/// The value of "title" or of "w/2+10", worked out from left to right.
std::string evaluate(const std::string& expression, const Arguments& arguments) {
    // The whole expression is looked up first, so that an argument can be any text and not just a
    // number.
    if (const auto argument = arguments.find(expression); argument != arguments.end()) {
        return argument->second;
    }
    double result = 0;
    char operation = '+';
    // There is no precedence: with w at 200, "w/2+10" is 110, but "10+w/2" is 105.
    for (std::size_t at = 0; at < expression.size();) {
        const std::size_t end = std::min(expression.find_first_of("+-*/", at), expression.size());
        std::string term = expression.substr(at, end - at);
        std::erase(term, ' ');
        const auto numbers = numbersIn((arguments.contains(term) ? arguments.at(term) : term).c_str());
        // An empty term counts as 0, which makes a leading minus work: "-5" is 0 - 5.
        if (numbers.size() != 1 && !term.empty()) {
            throw std::runtime_error{fmt::format("${{{}}} has no value", expression)};
        }
        const double value = numbers.empty() ? 0 : numbers[0];
        result = operation == '+'   ? result + value
                 : operation == '-' ? result - value
                 : operation == '*' ? result * value
                                    : result / value;
        // After the last term this reads the terminating null character, which std::string allows,
        // and the loop ends.
        operation = expression[end];
        at = end + 1;
    }
    return fmt::format("{:g}", result);
}

void fillIn(pugi::xml_node root, const Arguments& arguments) {
    for (const auto element : select(root, "descendant-or-self::*")) {
        for (auto attribute : element.attributes()) {
            std::string value = attribute.value();
            // With w at 200, "${w/2},0" becomes "100,0". Placeholders are filled in in attributes,
            // not in the text between tags.
            for (std::size_t open = value.find("${"); open != std::string::npos; open = value.find("${", open + 1)) {
                const std::size_t close = value.find('}', open);
                value.replace(open, close - open + 1, evaluate(value.substr(open + 2, close - open - 2), arguments));
            }
            attribute.set_value(value.c_str());
        }
    }
}

/// The reusable pieces of layouts, by name.
class Components {
public:
    explicit Components(const Path& folder) {
        for (const auto& source : sourcesIn(folder, {".xml"})) {
            const auto file = loadXml(source);
            for (const auto component : select(file, "//component")) {
                const char* name = component.attribute("name").value();
                if (find(name)) {
                    throw std::runtime_error{fmt::format("{}: there is a component {} already", source.string(), name)};
                }
                // Copied, because the loaded file and its nodes are gone after this round.
                all_.append_copy(component);
            }
        }
    }

    void expand(pugi::xml_node element) const {
        // The body of a component may itself be the use of another one, so this repeats until a
        // plain element is left. A component must not lead back to itself.
        while (const auto component = find(element.name())) {
            element = instantiate(component, element);
        }
        // Looked up after the replacement, so that the children include those of the body and
        // those handed over by the use.
        for (const auto child : select(element, "*")) {
            expand(child);
        }
    }

private:
    [[nodiscard]] pugi::xml_node find(const char* name) const { return all_.find_child_by_attribute("name", name); }

    static pugi::xml_node instantiate(pugi::xml_node component, pugi::xml_node use) {
        Arguments arguments;
        // Apart from its name, a component's attributes are its parameters, and their values are
        // the defaults.
        for (const auto parameter : component.attributes()) {
            if (parameter.name() != std::string_view{"name"}) {
                arguments[parameter.name()] = use.attribute(parameter.name()).as_string(parameter.value());
            }
        }

        // Copies the first child, so a component's body has to be a single element.
        auto root = use.parent().insert_copy_before(component.first_child(), use);
        // What isn't a parameter is meant for the widget itself and overrides the attribute of the
        // body.
        for (const auto attribute : use.attributes()) {
            if (!arguments.contains(attribute.name())) {
                setAttribute(root, attribute.name(), attribute.value());
            }
        }
        // Read after the overrides, so that a size given by the use counts. A size of "200,40"
        // provides w as 200 and h as 40, unless the component has parameters of those names, which
        // emplace leaves alone.
        const auto size =
            numbersIn(arguments.contains("size") ? arguments["size"].c_str() : root.attribute("size").value());
        if (size.size() == 2) {
            arguments.emplace("w", fmt::format("{:g}", size[0]));
            arguments.emplace("h", fmt::format("{:g}", size[1]));
        }
        // Done before the use's own children move in, so that their placeholders are not filled
        // with this component's arguments.
        fillIn(root, arguments);

        while (const auto child = use.first_child()) {
            root.append_move(child);
        }
        use.parent().remove_child(use);
        return root;
    }

    pugi::xml_document all_;
};

} // namespace

void bakeLayouts(const Path& folder, Output& output) {
    const Components components{folder / "components"};
    for (const auto& source : sourcesIn(folder, {".xml"})) {
        // The search also goes into subfolders, such as that of the components, which hold no
        // layouts of their own.
        if (source.parent_path() != folder) {
            continue;
        }
        const auto layout = loadXml(source);
        try {
            components.expand(layout.document_element());
        } catch (const std::exception& error) {
            // Errors from expanding don't know the file, unlike those of loadXml, which is
            // therefore outside the try.
            throw std::runtime_error{fmt::format("{}: {}", source.string(), error.what())};
        }
        output.write("csd" / source.filename().replace_extension(".csb"), toText(layout));
    }
}

} // namespace tolvane::bake
