// Site files from arbitrary bytes: read as the directory reads them, the check run, the key
// turned into the values sent to the exchange; and a site that reads is written as the edit
// dialog writes it and reads back with the same values.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "Require.h"
#include "link/SiteFile.h"
#include "text/TProfileFile.h"

using namespace zelvo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const TProfileFile file = TProfileFile::Parse(std::string_view(reinterpret_cast<const char*>(bytes), size));
    TSiteFile site;
    SiteFromProfile(file, site);
    (void)SiteCheckMatches(site);
    if (const auto key = PaddedSiteKey(site.Key))
        (void)SiteKeyValues(*key);
    (void)SiteNumbers(site.Numbers);

    TProfileFile written = file;
    SiteIntoProfile(written, site);
    if (written.EditError() != TProfileError::None)
        return 0; // refused whole, as the dialog would report
    TSiteFile back;
    SiteFromProfile(TProfileFile::Parse(written.Serialise()), back);
    fuzz::Require(back.Numbers == site.Numbers && back.Pbx == site.Pbx && back.Key == site.Key,
                  "the connection data reads back");
    fuzz::Require(back.Customer.Name == site.Customer.Name && back.Dealer.Email == site.Dealer.Email,
                  "the names read back");
    return 0;
}
