/*
 * Fills printf-style texts from left to right, each placeholder taking the next argument, and
 * words durations with them.
 */
#include "rules/Texts.h"

#include <fmt/printf.h>

#include <stdexcept>

namespace tolvane {
namespace {

std::string fill(std::string_view placeholder, const TextArgument& argument) {
    if (const auto* text = std::get_if<std::string_view>(&argument.value)) {
        return std::string(*text);
    }
    const double number = std::get<double>(argument.value);
    switch (placeholder.back()) {
    case 'd':
        // Numbers are held as double, but %d needs an integer; the cast turns 2.9 into 2.
        return fmt::sprintf(placeholder, static_cast<long long>(number));
    case 'f':
        return fmt::sprintf(placeholder, number);
    default:
        return fmt::sprintf("%.14g", number);
    }
}

} // namespace

std::string fillPlaceholders(std::string_view format, std::initializer_list<TextArgument> arguments) {
    std::string text;
    const TextArgument* next = arguments.begin();
    for (std::size_t begin = format.find('%'); begin != std::string_view::npos; begin = format.find('%')) {
        // A placeholder runs up to its closing letter, so %02d keeps its width. A doubled percent
        // sign ends at once and takes no argument.
        const std::size_t last = format.find_first_of("dfs%", begin + 1);
        if (last == std::string_view::npos || (format[last] != '%' && next == arguments.end())) {
            throw std::invalid_argument("nothing fills the placeholder in " + std::string(format));
        }
        text += format.substr(0, begin);
        text += format[last] == '%' ? "%" : fill(format.substr(begin, last + 1 - begin), *next++);
        // Only the rest of the format is searched, so a percent sign inside an argument is left as
        // it is.
        format.remove_prefix(last + 1);
    }
    return text.append(format);
}

DurationText durationText(int minutes) {
    if (minutes < 60) {
        return {formatText("%d", minutes), TEXTS::minute};
    }
    // 120 minutes give "2", 90 give "1.5" and 100 give "1.7".
    return {formatText(minutes % 60 == 0 ? "%d" : "%.1f", minutes / 60.0), TEXTS::hour};
}

} // namespace tolvane
