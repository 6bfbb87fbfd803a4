/*
 * Wraps a parsed JSON tree in values that check their type and know their path. `parse` makes the
 * root, and `elements`, `members` and `member` hand out children through `child`, which extends
 * the path and shares the ownership of the tree. Numbers pass through `inRange`, and integers
 * through `whole` after that. A mismatch ends in `fail`, which throws with the path.
 */
#include "rules/json/JsonValue.h"

#include "rules/json/DataError.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>

namespace tolvane {

using nlohmann::json;

JsonValue::JsonValue(std::shared_ptr<const json> node, std::string place, std::string_view key)
    : node_(std::move(node)), place_(std::move(place)), key_(key) {}

JsonValue JsonValue::parse(std::string_view text, std::string name) {
    std::shared_ptr<const json> root;
    try {
        root = std::make_shared<const json>(json::parse(text.data(), text.data() + text.size()));
    } catch (const json::exception& error) {
        // The library's own exception stops here, so a malformed text also reaches the caller as a
        // `DataError`.
        throw DataError(name, error.what());
    }
    return {std::move(root), std::move(name), {}};
}

bool JsonValue::isNull() const {
    return node_->is_null();
}

bool JsonValue::isText() const {
    return node_->is_string();
}

bool JsonValue::boolean() const {
    expect(node_->is_boolean(), "true or false");
    return node_->get<bool>();
}

int JsonValue::integer() const {
    // An integer may be spelled 3.0, since only its value is tested; 3.5 fails.
    return whole(real());
}

double JsonValue::real() const {
    expect(node_->is_number(), "a number");
    return inRange(node_->get<double>());
}

const std::string& JsonValue::text() const {
    expect(isText(), "a text");
    // The reference points into the tree, and holds as long as some value still shares that tree.
    return node_->get_ref<const std::string&>();
}

std::vector<JsonValue> JsonValue::elements() const {
    expect(node_->is_array(), "an array");
    std::vector<JsonValue> result;
    result.reserve(node_->size());
    for (const json& element : node_->get_ref<const json::array_t&>()) {
        // The size before the push is the element's index, so the first element of `list` has the
        // place `list.0`.
        result.push_back(child(element, std::to_string(result.size()), {}));
    }
    return result;
}

std::vector<JsonValue> JsonValue::members() const {
    expect(node_->is_object(), "an object");
    std::vector<JsonValue> result;
    result.reserve(node_->size());
    // The library keeps an object's members sorted by key as text, so "10" comes before "9".
    for (const auto& [key, value] : node_->get_ref<const json::object_t&>()) {
        result.push_back(child(value, key, key));
    }
    return result;
}

std::optional<JsonValue> JsonValue::member(std::string_view key) const {
    expect(node_->is_object(), "an object");
    const auto& object = node_->get_ref<const json::object_t&>();
    const auto found = object.find(key);
    if (found == object.end()) {
        return std::nullopt;
    }
    // The key is taken from the tree and not from the argument, because the value keeps only a
    // view and may outlive the caller's text.
    return child(found->second, key, found->first);
}

int JsonValue::integerIn(std::string_view digits) const {
    return whole(realIn(digits));
}

double JsonValue::realIn(std::string_view digits) const {
    double number = 0;
    const char* const end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, number, std::chars_format::fixed);
    // The whole of `digits` must be used up, or "12abc" would pass as 12. The fixed format also
    // turns down an exponent, as in "1e5".
    if (error != std::errc{} || stop != end) {
        fail('"' + std::string(digits) + "\" is not a number");
    }
    return inRange(number);
}

void JsonValue::fail(std::string_view problem) const {
    throw DataError(place_, problem);
}

JsonValue JsonValue::child(const json& node, std::string_view label, std::string_view key) const {
    std::string place = place_;
    place.append(".").append(label);
    // Every value shares the ownership of the whole text.
    return {{node_, &node}, std::move(place), key};
}

double JsonValue::inRange(double number) const {
    // Negative numbers have the same limit. A NaN fails too, since it compares false.
    expect(std::abs(number) <= kLargestNumber, "a smaller number");
    return number;
}

int JsonValue::whole(double number) const {
    expect(number == std::trunc(number), "a whole number");
    // The cast can't overflow, because both callers have sent the number through `inRange` first.
    return static_cast<int>(number);
}

void JsonValue::expect(bool isRight, std::string_view what) const {
    if (!isRight) {
        fail("expected " + std::string(what));
    }
}

} // namespace tolvane
