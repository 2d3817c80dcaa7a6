// The serial port's error: a fixed English text followed by " (Error: <code>) ", the code
// being the system's error number or -1 where there is none. The port throws it; the link
// driver turns it into status texts and error signals, so it never reaches the event loop.
#pragma once

#include <stdexcept>
#include <string>

namespace zelvo {

namespace CommErrorText {
inline constexpr const char* AlreadyOpen = "Port already assigned (open)";
inline constexpr const char* Access = "Error accessing specified device";
inline constexpr const char* InvalidHandle = "Invalid device handle, access denied";
inline constexpr const char* Write = "Write error";
inline constexpr const char* Read = "Read error";
inline constexpr const char* NotOpen = "Port not open, unable to complete operation";
inline constexpr const char* Escape = "EscapeCommFunction failure";
inline constexpr const char* LineSettings = "Error updating DataControlBlock";
} // namespace CommErrorText

class ECommError : public std::runtime_error {
public:
    // detail: what the system said, for logs; not part of the message.
    ECommError(const char* text, int code, std::string detail = {})
        : std::runtime_error(std::string(text) + " (Error: " + std::to_string(code) + ") "), Text(text), Code(code),
          Detail(std::move(detail)) {}

    std::string Text;
    int Code;
    std::string Detail;
};

} // namespace zelvo
