/*
 * Builds a site descriptor from a site file, reading the file first in one overload, and refuses
 * it when it cannot be read or its connection data fail their check. It also picks out what is
 * sent to the exchange for a site.
 */
#include "link/TPBXDesc.h"

#include <algorithm>

namespace zelvo {

TSiteRefusal DescribeSite(const std::filesystem::path& file, const std::string& number, const std::string& technician,
                          TPBXDesc& site) {
    TSiteFile contents;
    if (ReadSiteFile(file, contents) != TProfileError::None)
        return TSiteRefusal::Unreadable;
    return DescribeSite(file, contents, number, technician, site);
}

TSiteRefusal DescribeSite(const std::filesystem::path& file, const TSiteFile& contents, const std::string& number,
                          const std::string& technician, TPBXDesc& site) {
    if (!SiteCheckMatches(contents))
        return TSiteRefusal::CheckFailed;
    // Reached only after the check passes, so a refused site leaves the caller's descriptor as it
    // was; the reset stops fields of an earlier site carrying over.
    site = {};
    site.Name = file.stem().string();
    site.Number = number;
    site.Folder = file.parent_path();
    site.File = file;
    site.Technician = technician;
    site.Dealer = contents.Dealer.Name;
    site.Customer = contents.Customer.Name;
    site.ExchangeNumber = contents.Pbx;
    site.Key = SiteKeyValues(*PaddedSiteKey(contents.Key));
    // The position is 16 bits on the wire; a value the file cannot mean starts from 0.
    site.AccountingPosition = static_cast<std::uint16_t>(std::clamp(contents.AccLog, 0, 0xFFFF));
    return TSiteRefusal::None;
}

TSiteData SiteDataOf(const TPBXDesc& site) {
    return {site.Key, site.Dealer, site.Technician, site.Customer};
}

} // namespace zelvo
