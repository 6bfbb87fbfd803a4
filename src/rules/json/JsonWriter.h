#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tolvane {

/// Streams JSON text out value by value, without building a tree, and puts in the commas.
class JsonWriter {
public:
    /// `bracket` is '{' or '[', and its counterpart for `close`.
    void open(char bracket);
    void close(char bracket);
    /// Names the next value of an object.
    void key(std::string_view name);

    void null();
    void boolean(bool value);
    void integer(int value);
    /// With as many digits as it takes to read back the same number.
    void real(double value);
    void text(std::string_view value);

    [[nodiscard]] std::string finish() &&;

private:
    void token(std::string_view token);
    /// Writes the comma that is due, and returns where a value of at most `bytes` may be written.
    [[nodiscard]] char* beginValue(std::size_t bytes);
    void endValue(const char* end);

    // The game saves at every step, so room is made once for a value and not for each letter.
    std::string out_;
    std::size_t used_ = 0;
    bool needsComma_ = false;
};

} // namespace tolvane
