/*
 * Turns an animated SVG tree into a still one. For each animation element it looks up the keys
 * around the given time and mixes their two texts, number by number or colour channel by channel.
 * The result goes into an attribute of the parent and the animation element is removed. The tree
 * is changed in place, so another moment needs a fresh copy of the animated tree.
 */
#include "FilmStrip.h"

#include "Xml.h"

#include <fmt/core.h>

#include <cmath>
#include <sstream>

namespace tolvane::bake {
namespace {

std::vector<std::string> valuesOf(pugi::xml_node animation) {
    if (!animation.attribute("values")) {
        return {animation.attribute("from").value(), animation.attribute("to").value()};
    }
    std::vector<std::string> values;
    std::istringstream list{animation.attribute("values").value()};
    // Skipping white space before each value also makes a closing semicolon harmless: "0; 1;"
    // gives two values, not three.
    for (std::string value; std::getline(list >> std::ws, value, ';');) {
        values.push_back(value);
    }
    return values;
}

// Both colours must be written as #rrggbb. Half way from #000000 to #ff8000 is #804000, since
// 127.5 rounds up to 128.
std::string mixColours(const std::string& from, const std::string& to, double share) {
    std::string mixed = "#";
    for (const std::size_t at : {1, 3, 5}) {
        const auto channel = [at](const std::string& colour) { return std::stoi(colour.substr(at, 2), nullptr, 16); };
        mixed += fmt::format("{:02x}", std::lround(std::lerp(channel(from), channel(to), share)));
    }
    return mixed;
}

/// Mixes the numbers of two texts of the same shape, such as two paths, and keeps what stands between them.
std::string mix(const std::string& from, const std::string& to, double share) {
    // Colours of another length, such as #fff, are not mixed: the earlier one holds until the next
    // key.
    if (from.starts_with('#')) {
        return from.size() == 7 && to.size() == 7 ? mixColours(from, to, share) : from;
    }
    const auto targets = numbersIn(to.c_str());
    // The loop below takes one target for each number in the first text, so the counts have to
    // agree.
    if (numbersIn(from.c_str()).size() != targets.size()) {
        throw std::runtime_error{fmt::format(R"(cannot animate from "{}" to "{}")", from, to)};
    }
    std::string mixed;
    auto target = targets.begin();
    for (const char* at = from.c_str(); *at != '\0';) {
        char* end = nullptr;
        const double number = std::strtod(at, &end);
        if (end == at) {
            mixed += *at++;
        } else {
            // strtod swallows the white space before a number, so a space is put back. Half way
            // from "M0 0" to "M10 20" is "M 5.000 10.000".
            mixed += fmt::format("{}{:.3f}", mixed.empty() ? "" : " ", std::lerp(number, *target++, share));
            at = end;
        }
    }
    return mixed;
}

std::string valueAt(pugi::xml_node animation, double time) {
    const auto values = valuesOf(animation);
    const bool discrete = animation.attribute("calcMode").value() == std::string_view{"discrete"};
    auto times = numbersIn(animation.attribute("keyTimes").value());
    if (times.empty()) {
        // Three discrete values start at 0, 1/3 and 2/3, so that the last one also gets its share
        // of the time. Otherwise they lie at 0, 0.5 and 1. A single value counts as one span,
        // which avoids dividing by zero.
        const std::size_t spans = discrete || values.size() == 1 ? values.size() : values.size() - 1;
        for (std::size_t i = 0; i < values.size(); ++i) {
            times.push_back(static_cast<double>(i) / static_cast<double>(spans));
        }
    }
    if (values.empty() || times.size() != values.size()) {
        throw std::runtime_error{"keyTimes and values don't pair up in " + toText(animation)};
    }

    constexpr double kRounding = 1e-9;
    std::size_t key = 0;
    // Finds the last key that has been reached. The tolerance accepts a time that rounding left
    // just short of a key; the check of time against that key below then keeps the share from
    // turning negative.
    while (key + 1 < times.size() && times[key + 1] <= time + kRounding) {
        ++key;
    }
    if (discrete || key + 1 == times.size() || time <= times[key]) {
        return values[key];
    }
    return mix(values[key], values[key + 1], (time - times[key]) / (times[key + 1] - times[key]));
}

} // namespace

void freezeAnimations(pugi::xml_node root, double time) {
    // The nodes are gathered before the loop, so removing them is fine. They come in document
    // order, in which additive transforms have to be appended.
    for (const auto animation : select(root, ".//animate | .//animateTransform")) {
        auto target = animation.parent();
        const char* name = animation.attribute("attributeName").as_string("transform");
        std::string value = valueAt(animation, time);
        if (animation.name() == std::string_view{"animateTransform"}) {
            const bool adds = animation.attribute("additive").value() == std::string_view{"sum"};
            // An additive animation goes behind the transform that is already there: "translate(1
            // 2)" with a rotation by 45 becomes "translate(1 2) rotate(45)". Without "sum" the old
            // transform is dropped.
            value = fmt::format("{} {}({})", adds ? target.attribute(name).value() : "",
                                animation.attribute("type").as_string("translate"), value);
            value.erase(0, value.find_first_not_of(' '));
        }
        setAttribute(target, name, value);
        target.remove_child(animation);
    }
}

} // namespace tolvane::bake
