// What zelvo-cli's exit code tells a script.
#pragma once

namespace zelvo::cli {

namespace Exit {
inline constexpr int Done = 0;
inline constexpr int TransferFailed = 1; // the link could not be opened or the exchange did not go along
inline constexpr int Usage = 2;
inline constexpr int AccessRefused = 3;
inline constexpr int FileError = 4;
// diff: the configurations differ (1) and the exchange could not be read (5).
inline constexpr int Differ = 1;
inline constexpr int ExchangeNotRead = 5;
// upload: the exchange's running software cannot take new software, or the upload stopped
// half way; reset it into its boot loader and try again.
inline constexpr int NeedsBootLoader = 6;
} // namespace Exit

} // namespace zelvo::cli
