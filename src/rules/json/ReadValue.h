#pragma once

#include "rules/json/JsonValue.h"

#include <string>
#include <type_traits>

// The plain values, which design tables and saved games spell alike.

namespace tolvane {

inline void readValue(const JsonValue& json, bool& value) {
    value = json.boolean();
}

inline void readValue(const JsonValue& json, int& value) {
    value = json.integer();
}

inline void readValue(const JsonValue& json, double& value) {
    value = json.real();
}

inline void readValue(const JsonValue& json, std::string& value) {
    value = json.text();
}

/// An enumeration that is stored as a number from 1 to the one that its `lastOf` names.
template <class Code>
concept NumberedCode = std::is_enum_v<Code> && requires(Code code) {
    lastOf(code);
};

template <NumberedCode Code>
[[nodiscard]] Code codeOf(const JsonValue& json, int number) {
    const int last = static_cast<int>(lastOf(Code{}));
    if (number < 1 || number > last) {
        json.fail("expected a number from 1 to " + std::to_string(last));
    }
    return static_cast<Code>(number);
}

template <NumberedCode Code>
void readValue(const JsonValue& json, Code& value) {
    value = codeOf<Code>(json, json.integer());
}

} // namespace tolvane
