/*
 * Builds the software file from a series of Intel HEX files and writes it. BuildSoftwareFile reads
 * each file of the series into a fresh image, appends it and carries one CRC-32 over all appended
 * bytes. ConvertHexFiles picks the output name, refuses an output that is the input, and writes
 * only a fully built file.
 */
#include "upload/HexConversion.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>

#include "link/Crc32.h"
#include "storage/SafeWrite.h"
#include "upload/IntelHex.h"

namespace zelvo {

namespace {

std::string Lower(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// equivalent needs both paths to exist; for an output not yet there the weakly canonical forms are
// compared instead, which resolve the existing part of each path.
bool SameFile(const std::filesystem::path& a, const std::filesystem::path& b) {
    std::error_code error;
    if (std::filesystem::exists(b, error) && std::filesystem::equivalent(a, b, error))
        return true;
    return std::filesystem::weakly_canonical(a, error) == std::filesystem::weakly_canonical(b, error);
}

} // namespace

std::filesystem::path NextHexFile(const std::filesystem::path& first, std::size_t number) {
    // Only a ".h01" first file, in any case, starts a series; numbers stay within two hex digits,
    // so 10 gives ".h0a" and 255 ".hff".
    if (Lower(first.extension().string()) != ".h01" || number > 0xFF)
        return {};
    char extension[8];
    std::snprintf(extension, sizeof extension, ".h%02zx", number);
    std::filesystem::path next = first;
    next.replace_extension(extension);
    return next;
}

THexConversionResult BuildSoftwareFile(const std::filesystem::path& first, std::vector<std::uint8_t>& file) {
    THexConversionResult result;
    file.assign({'B', 'I', 'X'});
    std::uint32_t crc = Crc32Start;
    for (std::size_t number = 1;; ++number) {
        // A first file of another extension gets an empty next path, so it is converted alone.
        const std::filesystem::path current = number == 1 ? first : NextHexFile(first, number);
        if (current.empty())
            break;
        std::ifstream text(current, std::ios::binary);
        if (!text) {
            if (number == 1) { // nothing at all to convert is no success
                result.Status = THexConversion::BadRecord;
                result.File = current;
                return result;
            }
            break; // the series ends at the first file that is not there
        }
        THexImage image;
        // Addresses that no record writes stay 0xFF in the output.
        image.fill(0xFF);
        if (ReadIntelHex(text, image) != THexRead::Ok) {
            result.Status = THexConversion::BadRecord;
            result.File = current;
            return result;
        }
        // The first file gives the whole 64 KiB, every further one its upper half.
        const std::span<const std::uint8_t> part = number == 1 ? std::span(image) : std::span(image).subspan(32768);
        file.insert(file.end(), part.begin(), part.end());
        crc = Crc32Update(crc, part);
        ++result.Files;
    }
    const std::uint32_t value = Crc32Finish(crc);
    // The CRC follows the last image part, least significant byte first.
    for (int i = 0; i < 4; ++i)
        file.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    return result;
}

THexConversionResult ConvertHexFiles(const std::filesystem::path& first, const std::filesystem::path& output) {
    std::filesystem::path target = output;
    if (target.empty()) {
        target = first;
        target.replace_extension(".bin");
    }
    // Checked before building, so nothing is read when the output would replace the input.
    if (SameFile(first, target))
        return {THexConversion::SameFile, target, {}, 0};
    std::vector<std::uint8_t> file;
    THexConversionResult result = BuildSoftwareFile(first, file);
    if (result.Status != THexConversion::Ok)
        return result;
    if (!WriteFileSafely(target, file, result.Reason)) {
        result.Status = THexConversion::WriteFailed;
        result.File = target;
    }
    return result;
}

} // namespace zelvo
