// Site files: the check code, the key, the numbers and the note, read and written as the
// directory and the edit dialog do.
#include <gtest/gtest.h>

#include "link/SiteFile.h"
#include "link/TPBXDesc.h"
#include "support/TTempDir.h"
#include "text/TProfileFile.h"

namespace zelvo {
namespace {

TEST(SiteFile, CheckCodesKeysAndNumbers) {
    const struct {
        const char* Key;
        const char* Code;
    } codes[] = {{"0123456789ABCDEF0123456789ABCDEF", "1148726C"}, {"ABCD", "B15D6D2D"}};
    for (const auto& c : codes) {
        const auto key = PaddedSiteKey(c.Key);
        ASSERT_TRUE(key);
        EXPECT_EQ(SiteCheckCode("0601234567;0607654321", "1234/56789", *key), c.Code) << c.Key;
        TSiteFile site{.Numbers = "0601234567;0607654321", .Pbx = "1234/56789", .Key = c.Key, .Sfc = c.Code};
        EXPECT_TRUE(SiteCheckMatches(site));
        site.Pbx = "1234/56780";
        EXPECT_FALSE(SiteCheckMatches(site));
    }
    // A key too long or not hexadecimal would reach the exchange as garbage: never usable.
    for (const char* key : {"0123456789ABCDEF0123456789ABCDEF0", "12G4", "12 4"})
        EXPECT_FALSE(PaddedSiteKey(key)) << key;
    EXPECT_EQ(SiteKeyValues(*PaddedSiteKey("ABCD")), (std::array<std::uint32_t, 4>{0, 0, 0, 0xABCD}));
    EXPECT_EQ(SiteKeyValues("0123456789ABCDEF0123456789abcdef"),
              (std::array<std::uint32_t, 4>{0x01234567, 0x89ABCDEF, 0x01234567, 0x89ABCDEF}));
    EXPECT_EQ(SiteNumbers(" 0601 ; ;0602;"), (std::vector<std::string>{"0601", "0602"}));
}

TEST(SiteFile, NewFolderNamesAreOnePlainComponent) {
    for (const char* name : {"Brno", "Customers 2031", "Zákazníci"})
        EXPECT_TRUE(IsPlainFolderName(name)) << name;
    for (const char* name : {"", ".", "..", "../x", "a/b", "/abs", "C:", "a\\b", " x"})
        EXPECT_FALSE(IsPlainFolderName(name)) << name;
}

TEST(SiteFile, WrittenAsTheEditDialogDoesAndReadBack) {
    test::TTempDir dir;
    const auto path = dir / "Brno.PBX";
    test::WriteBytes(path, "[Spojen\xED]\r\nAccLog=1234\r\nKey=ABCD\r\n[Memo]\r\nold=.\r\n");
    TSiteFile site;
    ASSERT_EQ(ReadSiteFile(dir / "brno.pbx", site), TProfileError::None); // any letter case
    EXPECT_EQ(site.AccLog, 1234);
    site.Customer = {"Novák a syn", "Dlouhá 5", "Brno", "602 00", "novak@example.cz"};
    site.Dealer.Name = "Telekom s.r.o.";
    site.Numbers = "0601234567;0607654321";
    site.Pbx = "1234/56789";
    // Repeated lines, lines that differ only in case, and lines holding "=" stay as typed.
    site.Memo = {"Call first", "call first", "Call first", "PIN = 1234", "", "a=b=c"};
    ASSERT_EQ(WriteSiteFile(path, site), TProfileError::None);

    TSiteFile back;
    ASSERT_EQ(ReadSiteFile(path, back), TProfileError::None);
    EXPECT_EQ(back.Customer.Name, "Novák a syn");
    EXPECT_EQ(back.Customer.PostCode, "602 00");
    EXPECT_EQ(back.Dealer.Name, "Telekom s.r.o.");
    EXPECT_EQ(back.Key, "ABCD") << "the key is stored as typed";
    EXPECT_EQ(back.Sfc, "B15D6D2D") << "the check code covers the padded key";
    EXPECT_TRUE(SiteCheckMatches(back));
    EXPECT_EQ(back.AccLog, 1234) << "keys the dialog does not edit stay";
    EXPECT_EQ(back.Memo, (std::vector<std::string>{"Call first", "call first", "Call first", "PIN = 1234", "a=b=c"}));

    // The file is Windows-1250, as the Windows machines write it.
    const std::string bytes = test::ReadBytes(path);
    EXPECT_NE(bytes.find("[Z\xE1kazn\xEDk]"), std::string::npos);
    EXPECT_NE(bytes.find("Call first=.\r\ncall first=.\r\n"), std::string::npos);
    // A note line that begins with "=" would be a line without a key, lost on reading: the
    // save is refused, as for a line that begins like a comment or a section, and the file stays.
    TSiteFile keyless = site;
    keyless.Memo = {"=x"};
    EXPECT_EQ(WriteSiteFile(path, keyless), TProfileError::BadValue);
    EXPECT_EQ(test::ReadBytes(path), bytes);

    EXPECT_NE(ReadSiteFile(dir / "none.pbx", back), TProfileError::None);

    // The read position is kept in the site's own file, which stays usable.
    ASSERT_EQ(WriteSiteAccountingPosition(dir / "BRNO.pbx", 40000), TProfileError::None);
    ASSERT_EQ(ReadSiteFile(path, back), TProfileError::None);
    EXPECT_EQ(back.AccLog, 40000);
    EXPECT_TRUE(SiteCheckMatches(back));
    EXPECT_NE(WriteSiteAccountingPosition(dir / "none.pbx", 1), TProfileError::None);
    EXPECT_FALSE(std::filesystem::exists(dir / "none.pbx")) << "no site file is made for a position";

    // The descriptor the main window keeps, and what the exchange is told.
    TPBXDesc desc;
    ASSERT_EQ(DescribeSite(path, "0601234567", "Novák", desc), TSiteRefusal::None);
    EXPECT_EQ(desc.Name, "Brno");
    EXPECT_EQ(desc.Folder, dir.Path());
    EXPECT_EQ(desc.ExchangeNumber, "1234/56789");
    EXPECT_EQ(desc.AccountingPosition, 40000);
    const TSiteData data = SiteDataOf(desc);
    EXPECT_EQ(data.Key, (std::array<std::uint32_t, 4>{0, 0, 0, 0xABCD}));
    EXPECT_EQ(data.Dealer, "Telekom s.r.o.");
    EXPECT_EQ(data.Technician, "Novák");
    EXPECT_EQ(data.Customer, "Novák a syn");
    // A site whose connection data were changed by hand is not used.
    test::WriteBytes(dir / "Hand.pbx", "[Spojen\xED]\r\nPbx=1234/56789\r\nKey=ABCD\r\nSfc=B15D6D2D\r\n");
    EXPECT_EQ(DescribeSite(dir / "Hand.pbx", "", "", desc), TSiteRefusal::CheckFailed);
    EXPECT_EQ(DescribeSite(dir / "none.pbx", "", "", desc), TSiteRefusal::Unreadable);
}

} // namespace
} // namespace zelvo
