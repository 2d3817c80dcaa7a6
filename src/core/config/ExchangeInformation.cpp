/*
 * Gathers the exchange's version, line counts, revision, serial number, memory texts and change
 * stamps from an image into one TExchangeInformation. The capacity header supplies the version and
 * the counts. The information block and the modem settings are decoded only when the image holds
 * them; otherwise their fields keep their defaults.
 */
#include "config/ExchangeInformation.h"

#include <cstdio>

#include "config/Bytes.h"
#include "config/TData.h"

namespace zelvo {

namespace {

// Where the exchange information block keeps its texts and revision.
constexpr std::size_t MemoryMark = 0; // 0xFF: the exchange says nothing of its memory
constexpr std::size_t RamText = 9, RamWidth = 64;
constexpr std::size_t FlashText = 84, FlashWidth = 64;
constexpr std::size_t RevisionByte = 178;
constexpr std::size_t SerialText = 179, SerialWidth = 10;
// The change stamps in the modem settings, least significant byte first.
constexpr std::size_t UserChangeStamp = 7, SupervisorChangeStamp = 11;

std::string TwoHexDigits(std::uint8_t value, bool upper) {
    char text[3];
    std::snprintf(text, sizeof text, upper ? "%02X" : "%02x", value);
    return text;
}

} // namespace

TExchangeInformation ExchangeInformationOf(const TData& data) {
    TExchangeInformation about;
    const auto header = data.Table(TTableId::CapacityHeader);
    const auto info = data.Table(TTableId::ExchangeInfo);
    const auto modem = data.Table(TTableId::ModemSettings);
    // The minor number is printed in hex, so header bytes 2 and 0x20 give "2.20".
    about.Version = std::to_string(header[0]) + "." + TwoHexDigits(header[1], false);
    about.AudioPorts = data.AudioPortCount();
    about.SystemPhones = header[3];
    // Header byte 2 counts every analog port, system telephones and audio ports included, so both
    // are subtracted: 20 ports with 4 phones and 2 audio ports give 14 internal lines.
    about.InternalLines = header[2] - header[3] - about.AudioPorts;
    about.ExternalLines = header[4];
    // Byte 5 packs two counts, E&M lines in the low nibble and GSM lines in the high one, so 0x23
    // gives 3 E&M and 2 GSM lines.
    about.EmLines = header[5] & 0x0F;
    about.GsmLines = header[5] >> 4;
    about.IsdnChannels = header[6];
    if (!info.empty()) {
        about.Revision = TwoHexDigits(info[RevisionByte], true);
        about.SerialNumber = ReadName(info.subspan(SerialText, SerialWidth));
        about.MemoryKnown = info[MemoryMark] != 0xFF;
        about.Ram = ReadName(info.subspan(RamText, RamWidth));
        about.Flash = ReadName(info.subspan(FlashText, FlashWidth));
    }
    if (!modem.empty()) {
        about.UserChange = DecodeDosDateTime(GetLe32(modem, UserChangeStamp));
        about.SupervisorChange = DecodeDosDateTime(GetLe32(modem, SupervisorChangeStamp));
    }
    return about;
}

} // namespace zelvo
