// What an exchange is told about the site it serves when a modem connection begins: the
// site's key and the names of the dealer, the technician and the customer.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace zelvo {

struct TSiteData {
    std::array<std::uint32_t, 4> Key{}; // most significant value first
    std::string Dealer;                 // UTF-8
    std::string Technician;
    std::string Customer;
};

} // namespace zelvo
