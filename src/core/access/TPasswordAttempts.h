// The acceptance rule of the password dialog, with its two tries. The dialog, the console
// and the tests all decide through this class.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "access/ServiceCodes.h"

namespace zelvo {

class TData;

// The level a typed text grants: 1 for the supervisor password or code with the supervisor
// entry chosen, 0 for the user password or code with the user entry chosen (never when the
// caption names "EPROM"), 255 otherwise. The stamp is renewed before the codes are derived.
std::uint8_t AcceptPassword(const TData& data, std::string_view typed, bool supervisorChosen, std::string_view caption,
                            TStamp& stamp, TStamp now);

// Whether any configuration could accept the text: at most the 4 characters the dialog takes,
// all of them symbols of the dialled-number alphabet (a password) or all lowercase
// hexadecimal digits (a service code). Lets a caller refuse a text before anything is read.
bool CanBeAccepted(std::string_view typed);

class TPasswordAttempts {
public:
    enum class TOutcome : std::uint8_t { Granted, TryAgain, Refused };

    TPasswordAttempts(TData& data, std::string caption, TStamp& stamp)
        : Data(data), Caption(std::move(caption)), Stamp(stamp) {}

    // Applies the rule; the image's level follows the outcome. After the second failure the
    // dialog closes as cancelled.
    TOutcome Try(std::string_view typed, bool supervisorChosen, TStamp now);

private:
    TData& Data;
    std::string Caption;
    TStamp& Stamp;
    int Failures = 0;
};

} // namespace zelvo
