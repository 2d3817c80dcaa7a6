// The current site as the main window keeps it: which site file, the number dialled, who
// logged on, and what is sent to the exchange when a modem connection begins.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "config/TSiteData.h"
#include "link/SiteFile.h"

namespace zelvo {

struct TPBXDesc {
    std::string Name;             // the site file's name without folder and extension
    std::string Number;           // the number chosen for dialling; empty: manual or local
    std::filesystem::path Folder; // the folder shown in the directory
    std::filesystem::path File;   // the site file
    std::string Technician;       // who logged on when the site was chosen
    std::string Dealer;           // Dealer/Jméno
    std::string Customer;         // Zákazník/Jméno
    std::string ExchangeNumber;   // Spojení/Pbx
    std::array<std::uint32_t, 4> Key{};
    std::uint16_t AccountingPosition = 0; // Spojení/AccLog
};

enum class TSiteRefusal : std::uint8_t {
    None,
    Unreadable,  // the site file cannot be read
    CheckFailed, // its connection data do not match their check code (text 7512)
};

// The descriptor of a site file, checked as the directory checks it before a site is used.
TSiteRefusal DescribeSite(const std::filesystem::path& file, const std::string& number, const std::string& technician,
                          TPBXDesc& site);
// The same for a site file already read (file names it); never Unreadable.
TSiteRefusal DescribeSite(const std::filesystem::path& file, const TSiteFile& contents, const std::string& number,
                          const std::string& technician, TPBXDesc& site);

// What the exchange is told of the site after a modem connection.
TSiteData SiteDataOf(const TPBXDesc& site);

} // namespace zelvo
