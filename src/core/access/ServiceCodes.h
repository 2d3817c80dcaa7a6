// Service codes: besides each level's password the password dialog accepts a code of four
// lowercase hexadecimal digits that support can work out from a digest the technician reads
// to them. The digest covers the configuration and a time stamp that is renewed when it is
// older than half an hour, so a code expires by itself.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace zelvo {

class TData;

using TStamp = std::chrono::system_clock::time_point;

// Sets the stamp to now when it is unset or more than 30 minutes old.
void RenewUpdateStamp(TStamp& stamp, TStamp now);

// The 32-bit digest of a level (0 user, 1 supervisor) over the image and the stamp.
std::uint32_t ServiceDigest(const TData& data, std::uint8_t level, TStamp stamp);
// The code that the digest of a level gives: four lowercase hexadecimal digits.
std::string ServiceCodeFromDigest(std::uint32_t digest, std::uint8_t level);
// The digest as the dialog shows it: eight uppercase hexadecimal digits.
std::string DigestText(std::uint32_t digest);

// The stamp's 8 bytes as they enter the digest: days since 30 December 1899 as a double.
double StampDays(TStamp stamp);

} // namespace zelvo
