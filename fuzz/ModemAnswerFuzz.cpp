// The modem's answers over arbitrary bytes: the first byte splits the input into the command
// and what the modem sent; the buffer keeps its limit, and whatever is found lies within the
// text after the echo.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "Require.h"
#include "link/ModemAnswer.h"

using namespace zelvo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    if (size == 0)
        return 0;
    const std::size_t split = std::min<std::size_t>(bytes[0], size - 1);
    const std::string_view command(reinterpret_cast<const char*>(bytes + 1), split);
    TModemBuffer buffer;
    // Fed in two pieces, as a port delivers it.
    const std::span<const std::uint8_t> received(bytes + 1 + split, size - 1 - split);
    buffer.Append(received.first(received.size() / 2));
    buffer.Append(received.subspan(received.size() / 2));
    fuzz::Require(buffer.Contents().size() <= TModemBuffer::Capacity, "the modem buffer keeps its limit");
    const std::string_view text = buffer.Contents();
    if (const auto after = AfterEcho(text, command)) {
        fuzz::Require(*after <= text.size(), "the echo ends inside the buffer");
        if (const auto answer = FindModemAnswer(text.substr(*after)))
            fuzz::Require(answer->Shown.size() <= text.size() - *after, "the answer shown came after the echo");
    }
    return 0;
}
