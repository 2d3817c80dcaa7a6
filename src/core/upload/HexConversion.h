// The hex conversion: Intel HEX files into the one software file ("BIX") that the upload sends.
// The file holds "BIX", the image (64 KiB from the first file, then the upper 32 KiB of each
// further file of a ".h01", ".h02", ... series) and the CRC-32 of the image, least significant
// byte first.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace zelvo {

enum class THexConversion : std::uint8_t {
    Ok,
    BadRecord,   // a file of the series does not read as Intel HEX, or the first cannot be read
    WriteFailed, // the output could not be written (the old one, if any, is untouched)
    SameFile,    // the output would replace the input
};

struct THexConversionResult {
    THexConversion Status = THexConversion::Ok;
    std::filesystem::path File; // the file in error
    std::string Reason;         // the system's reason for a failed write
    std::size_t Files = 0;      // hex files converted
};

// The file after first in a series: ".h01" is followed by ".h02", ... (".h%02x"); any other
// extension has no next file.
std::filesystem::path NextHexFile(const std::filesystem::path& first, std::size_t number);

// The software file's bytes from the hex files starting at first.
THexConversionResult BuildSoftwareFile(const std::filesystem::path& first, std::vector<std::uint8_t>& file);

// Converts and writes output (by default the first file's name with ".bin"), replacing it
// only once the whole conversion succeeded.
THexConversionResult ConvertHexFiles(const std::filesystem::path& first, const std::filesystem::path& output);

} // namespace zelvo
