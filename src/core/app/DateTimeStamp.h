// Date-times kept as days since 1899-12-30 with the time as the fraction of a day, the form
// in which the settings file's update stamp is held and digested.
#pragma once

#include <optional>

namespace zelvo {

struct TDateTimeParts {
    int Year = 1899;
    int Month = 12;
    int Day = 30;
    int Hour = 0;
    int Min = 0;
    int Sec = 0;
    int MSec = 0;
};

// nullopt when the parts form no valid date and time (a month of 13, an hour of 25, a 30th
// of February, a year outside 1 to 9999).
std::optional<double> EncodeDateTime(const TDateTimeParts& parts);
// The parts of a stamp; a value outside the years 1 to 9999 gives the parts of 0.
TDateTimeParts DecodeDateTime(double stamp);

} // namespace zelvo
