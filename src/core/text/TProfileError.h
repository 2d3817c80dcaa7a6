// Why a profile file could not be read or written as asked.
#pragma once

#include <cstdint>
#include <string_view>

namespace zelvo {

enum class TProfileError : std::uint8_t {
    None = 0,
    ReadFailed,          // the file exists but cannot be read
    TooLarge,            // beyond any profile file of the program; not read
    UnsupportedEncoding, // UTF-16 or UTF-32: not understood, never overwritten
    BadEncoding,         // a UTF-8 file with invalid bytes; they are kept, shown as U+FFFD
    BadName,             // a section or key that cannot be written as such
    BadValue,            // a value with a line break
    Unrepresentable,     // a character the file's code page lacks
    WriteFailed,         // the file could not be written; it is as it was
};

// A short English description for logs and the command-line client.
std::string_view ProfileErrorText(TProfileError error);

} // namespace zelvo
