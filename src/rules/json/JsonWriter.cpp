/*
 * Writes JSON into a buffer that is kept larger than its contents, with `used_` marking where the
 * text ends. Each piece goes through `beginValue`, which makes room and writes a comma that is
 * due, and `endValue`, which moves the mark and makes the next comma due. `open`, `close` and
 * `key` clear that flag where no comma belongs. Matching brackets and placing keys is left to the
 * caller.
 */
#include "rules/json/JsonWriter.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <utility>

namespace tolvane {
namespace {

// Ample for a double, whose shortest form takes at most 24 characters.
constexpr std::size_t kLongestNumberBytes = 32;
constexpr std::size_t kEscapedLetterBytes = 6;

char* writeEscaped(char* out, unsigned char letter) {
    constexpr const char* kHexDigits = "0123456789abcdef";
    // The two last digits are the code in hexadecimal: a line feed, 10, gives 0 and a.
    for (const char part : {'\\', 'u', '0', '0', kHexDigits[letter / 16], kHexDigits[letter % 16]}) {
        *out++ = part;
    }
    return out;
}

} // namespace

void JsonWriter::open(char bracket) {
    token({&bracket, 1});
    needsComma_ = false;
}

void JsonWriter::close(char bracket) {
    // No comma may stand before the closing bracket, but `token` makes one due behind it, for the
    // next sibling.
    needsComma_ = false;
    token({&bracket, 1});
}

void JsonWriter::key(std::string_view name) {
    text(name);
    needsComma_ = false;
    token(":");
    needsComma_ = false;
}

void JsonWriter::null() {
    token("null");
}

void JsonWriter::boolean(bool value) {
    token(value ? "true" : "false");
}

void JsonWriter::integer(int value) {
    char* const out = beginValue(kLongestNumberBytes);
    endValue(std::to_chars(out, out + kLongestNumberBytes, value).ptr);
}

void JsonWriter::real(double value) {
    // Most positions are whole, and whole numbers are written several times as fast.
    if (std::abs(value) < INT_MAX && static_cast<int>(value) == value) {
        integer(static_cast<int>(value));
        return;
    }
    char* const out = beginValue(kLongestNumberBytes);
    endValue(std::to_chars(out, out + kLongestNumberBytes, value).ptr);
}

void JsonWriter::text(std::string_view value) {
    // Allows for the worst case, in which each letter is escaped, and for two quotes: 3 letters
    // reserve 3 * 6 + 2 = 20 bytes.
    char* out = beginValue(value.size() * kEscapedLetterBytes + 2);
    *out++ = '"';
    for (const char letter : value) {
        // As a signed `char`, a byte of a UTF-8 letter beyond ASCII would be negative and pass for
        // a control character.
        const auto code = static_cast<unsigned char>(letter);
        if (code < ' ' || letter == '"' || letter == '\\') {
            out = writeEscaped(out, code);
        } else {
            *out++ = letter;
        }
    }
    *out++ = '"';
    endValue(out);
}

std::string JsonWriter::finish() && {
    // Cuts off the spare room behind the text.
    out_.resize(used_);
    return std::move(out_);
}

void JsonWriter::token(std::string_view token) {
    char* out = beginValue(token.size());
    for (const char letter : token) {
        *out++ = letter;
    }
    endValue(out);
}

char* JsonWriter::beginValue(std::size_t bytes) {
    if (used_ + 1 + bytes > out_.size()) {
        // The 1 is for the comma. With 10 bytes used, a number needs 10 + 1 + 32 = 43, and a
        // smaller buffer grows to 86. Growing may move the text, so a pointer from an earlier call
        // no longer holds.
        out_.resize(2 * (used_ + 1 + bytes));
    }
    char* out = out_.data() + used_;
    if (needsComma_) {
        *out++ = ',';
    }
    return out;
}

void JsonWriter::endValue(const char* end) {
    used_ = static_cast<std::size_t>(end - out_.data());
    needsComma_ = true;
}

} // namespace tolvane
