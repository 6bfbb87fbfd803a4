#pragma once

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tolvane {

/// A place in a parsed JSON text. Asking it for what it doesn't hold throws a `DataError` that names the place.
class JsonValue {
public:
    /// No table or saved game has a use for a larger number, and sums of a few such numbers still fit an `int`.
    static constexpr int kLargestNumber = 100'000'000;

    /// `name` is what errors call the whole text.
    [[nodiscard]] static JsonValue parse(std::string_view text, std::string name);

    [[nodiscard]] bool isNull() const;
    [[nodiscard]] bool isText() const;

    [[nodiscard]] bool boolean() const;
    [[nodiscard]] int integer() const;
    [[nodiscard]] double real() const;
    [[nodiscard]] const std::string& text() const;

    [[nodiscard]] std::vector<JsonValue> elements() const;
    [[nodiscard]] std::vector<JsonValue> members() const;
    [[nodiscard]] std::optional<JsonValue> member(std::string_view key) const;
    /// The key under which a member of an object stands.
    [[nodiscard]] std::string_view key() const { return key_; }

    /// Read `digits`, which are this value's key or a piece of its text, as a number.
    [[nodiscard]] int integerIn(std::string_view digits) const;
    [[nodiscard]] double realIn(std::string_view digits) const;

    [[nodiscard]] const std::string& place() const { return place_; }
    [[noreturn]] void fail(std::string_view problem) const;

private:
    JsonValue(std::shared_ptr<const nlohmann::json> node, std::string place, std::string_view key);

    [[nodiscard]] JsonValue child(const nlohmann::json& node, std::string_view label, std::string_view key) const;
    [[nodiscard]] double inRange(double number) const;
    [[nodiscard]] int whole(double number) const;
    void expect(bool isRight, std::string_view what) const;

    std::shared_ptr<const nlohmann::json> node_;
    std::string place_;
    std::string_view key_;
};

} // namespace tolvane
