#include "rules/json/JsonWriter.h"

#include <charconv>
#include <iterator>
#include <utility>

namespace tolvane {

void JsonWriter::open(char bracket) {
    separate();
    out_ += bracket;
    needsComma_ = false;
}

void JsonWriter::close(char bracket) {
    out_ += bracket;
    needsComma_ = true;
}

void JsonWriter::key(std::string_view name) {
    text(name);
    out_ += ':';
    needsComma_ = false;
}

void JsonWriter::null() {
    token("null");
}

void JsonWriter::boolean(bool value) {
    token(value ? "true" : "false");
}

void JsonWriter::integer(int value) {
    char digits[16];
    token({digits, std::to_chars(digits, std::end(digits), value).ptr});
}

void JsonWriter::real(double value) {
    char digits[32];
    token({digits, std::to_chars(digits, std::end(digits), value).ptr});
}

void JsonWriter::text(std::string_view value) {
    constexpr std::string_view kHexDigits = "0123456789abcdef";
    separate();
    out_ += '"';
    for (const char letter : value) {
        const auto code = static_cast<unsigned char>(letter);
        if (code < ' ' || letter == '"' || letter == '\\') {
            out_.append("\\u00").append({kHexDigits[code / 16], kHexDigits[code % 16]});
        } else {
            out_ += letter;
        }
    }
    out_ += '"';
}

std::string JsonWriter::finish() && {
    return std::move(out_);
}

void JsonWriter::token(std::string_view token) {
    separate();
    out_ += token;
}

void JsonWriter::separate() {
    if (needsComma_) {
        out_ += ',';
    }
    needsComma_ = true;
}

} // namespace tolvane
