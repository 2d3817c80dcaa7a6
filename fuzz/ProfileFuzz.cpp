// Feeds arbitrary bytes to the profile-file reader and checks what must hold for any file:
// an untouched file is written back byte for byte, every entry listed can be read by its
// name, and a change either is refused and leaves the file as it was, or reads back and
// leaves every other entry as it was.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "text/CaseFold.h"
#include "text/TProfileFile.h"
#include "text/Utf8.h"

namespace {

using namespace zelvo;

void Require(bool condition) {
    if (!condition)
        std::abort();
}

using TSnapshot = std::map<std::string, std::vector<std::pair<std::string, std::string>>>;

TSnapshot Snapshot(const TProfileFile& file) {
    TSnapshot snapshot;
    for (const std::string& section : file.SectionNames()) {
        const auto entries = file.Entries(section);
        for (const auto& [key, value] : entries) {
            Require(file.Value(section, key) == value);
            (void)file.Integer(section, key, 0);
        }
        snapshot.emplace(section, entries);
    }
    return snapshot;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    TProfileFile file = TProfileFile::Parse(bytes);
    Require(file.Serialise() == bytes);
    const TSnapshot before = Snapshot(file);

    // A value made of the input's last bytes, set in the file's first section.
    std::string value = SanitiseUtf8(bytes.substr(size > 24 ? size - 24 : 0));
    for (char& c : value)
        if (c == '\r' || c == '\n')
            c = ' ';
    const std::string section = before.empty() ? std::string("Fuzz") : before.begin()->first;
    const std::string key = "Key";
    const TProfileError error = file.SetString(section, key, value);
    if (error != TProfileError::None) {
        Require(file.Serialise() == bytes);
        return 0;
    }
    const TProfileFile again = TProfileFile::Parse(file.Serialise());
    Require(again.Value(section, key) == value);
    for (const auto& [name, entries] : before) {
        for (const auto& [entryKey, entryValue] : entries) {
            if (EqualsNoCase(name, section) && EqualsNoCase(entryKey, key))
                continue;
            Require(again.Value(name, entryKey) == entryValue);
        }
    }
    return 0;
}
