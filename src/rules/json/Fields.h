/*
 * Turns a list of members into a table of their names at compile time, and walks names and members
 * in step. The macro uses its arguments twice: as one text, which `count` measures and `split`
 * cuts up, and as the members themselves, for `visitEach`. A member's spelling is thus the name
 * that a visitor gets, so renaming a member also renames what is stored.
 */
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

/// Lists the members of a record that are stored, each under its own name. The list is all that reading and writing
/// need: `record.forEachField(visit)` calls `visit(name, member)` for each of them, in order.
#define TOLVANE_FIELDS(...)                                                                                            \
    static constexpr auto kFieldNames =                                                                                \
        ::tolvane::fields::split<::tolvane::fields::count(#__VA_ARGS__)>(#__VA_ARGS__);                                \
    template <class Visit>                                                                                             \
    void forEachField(Visit&& visit) {                                                                                 \
        ::tolvane::fields::visitEach(visit, kFieldNames.data(), __VA_ARGS__);                                          \
    }                                                                                                                  \
    template <class Visit>                                                                                             \
    void forEachField(Visit&& visit) const {                                                                           \
        ::tolvane::fields::visitEach(visit, kFieldNames.data(), __VA_ARGS__);                                          \
    }

namespace tolvane {

/// A struct that lists its members with TOLVANE_FIELDS.
template <class T>
concept HasFields = requires {
    T::kFieldNames;
};

namespace fields {

// The result sizes the array that `split` fills, so a comma inside an entry would count as one
// more name. For `hp, name` it is 1 + 1 = 2.
consteval std::size_t count(std::string_view names) {
    std::size_t commas = 0;
    for (const char letter : names) {
        commas += letter == ',' ? 1 : 0;
    }
    return commas + 1;
}

template <std::size_t Count>
consteval std::array<std::string_view, Count> split(std::string_view names) {
    std::array<std::string_view, Count> result;
    std::size_t end = 0;
    for (std::string_view& name : result) {
        // Line breaks between the macro's arguments have become spaces in the text, so skipping
        // commas and spaces is enough.
        while (names[end] == ',' || names[end] == ' ') {
            ++end;
        }
        const std::size_t begin = end;
        // The last name has no comma after it and ends with the text. In `hp, name` the two names
        // start at 0 and 4 and end before 2 and 8.
        while (end < names.size() && names[end] != ',') {
            ++end;
        }
        // The views point into a string literal, which lives as long as the program.
        name = names.substr(begin, end - begin);
    }
    return result;
}

// A comma fold runs from left to right, which keeps the name pointer level with the members. The
// visitor is taken by reference, so what it gathers carries over from one member to the next.
template <class Visit, class... Members>
void visitEach(Visit& visit, const std::string_view* name, Members&... members) {
    (visit(*name++, members), ...);
}

} // namespace fields

} // namespace tolvane
