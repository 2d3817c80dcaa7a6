/*
 * Decides which access level a typed password grants and counts the failed tries of one dialog.
 * AcceptPassword renews the shared stamp and then compares the typed text with two values for the
 * chosen level: the stored password, and the service code derived from the configuration and that
 * stamp. TPasswordAttempts::Try stores the result as the image's level and counts refusals.
 * CanBeAccepted is a check that reads no configuration.
 */
#include "access/TPasswordAttempts.h"

#include <algorithm>

#include "config/Symbols.h"
#include "config/TData.h"
#include "config/fields/GlobalSettingsFields.h"

namespace zelvo {

std::uint8_t AcceptPassword(const TData& data, std::string_view typed, bool supervisorChosen, std::string_view caption,
                            TStamp& stamp, TStamp now) {
    // Only the first four characters count, so "abcdX" is compared as "abcd"; a shorter text is
    // taken whole.
    const std::string_view text = typed.substr(0, 4);
    // The renewal comes before the codes are derived, so a stamp older than 30 minutes is replaced
    // and the code from the old stamp no longer matches.
    RenewUpdateStamp(stamp, now);
    if (supervisorChosen) {
        const std::string password = ReadText(data, {GlobalSetting::SupervisorPassword});
        const std::string code =
            ServiceCodeFromDigest(ServiceDigest(data, Access::Supervisor, stamp), Access::Supervisor);
        // With the supervisor entry chosen the user password is never tried, so it grants nothing
        // here.
        return (text == password || text == code) ? Access::Supervisor : Access::None;
    }
    // Programming the exchange's memory chip is never open to the user level.
    if (caption.find("EPROM") != std::string_view::npos)
        return Access::None;
    const std::string password = ReadText(data, {GlobalSetting::UserPassword});
    const std::string code = ServiceCodeFromDigest(ServiceDigest(data, Access::User, stamp), Access::User);
    return (text == password || text == code) ? Access::User : Access::None;
}

bool CanBeAccepted(std::string_view typed) {
    constexpr std::size_t Longest = 4;
    if (typed.size() > Longest)
        return false;
    const auto symbol = [](char c) { return CodeOfSymbol(c) != 0; };
    const auto hexDigit = [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); };
    // An empty text passes, since all_of holds on an empty range; "12ab" passes as hexadecimal
    // digits.
    return std::ranges::all_of(typed, symbol) || std::ranges::all_of(typed, hexDigit);
}

TPasswordAttempts::TOutcome TPasswordAttempts::Try(std::string_view typed, bool supervisorChosen, TStamp now) {
    Data.AccessLevel = AcceptPassword(Data, typed, supervisorChosen, Caption, Stamp, now);
    if (Data.AccessLevel != Access::None)
        return TOutcome::Granted;
    // A grant does not reset Failures, and a refusal has already set the level to None above: the
    // first failure gives TryAgain, and the second gives Refused.
    return ++Failures >= 2 ? TOutcome::Refused : TOutcome::TryAgain;
}

} // namespace zelvo
