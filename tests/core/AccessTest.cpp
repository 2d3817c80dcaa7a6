// Access levels: the acceptance rule, service codes and the technician password encoding.
#include <gtest/gtest.h>

#include <algorithm>

#include "access/ServiceCodes.h"
#include "access/TPasswordAttempts.h"
#include "access/TechnicianPassword.h"
#include "config/Symbols.h"
#include "config/TData.h"
#include "engine/PasswordQuestions.h"
#include "support/TModelRunner.h"

namespace zelvo {
namespace {

using namespace std::chrono_literals;
using test::T;

// Fixture: a full configuration image with supervisor password "1234" and user password "5678"
// written into its global settings, and a stamp that Code renews from Now.
struct Passwords {
    Passwords() : Data(TImageVariant::Full, Host) {
        auto global = Data.Table(TTableId::GlobalSettings);
        // Four codes each, the user's starting right after the supervisor's four.
        std::ranges::copy(TextToCodes("1234", 4), global.begin() + 89); // supervisor
        std::ranges::copy(TextToCodes("5678", 4), global.begin() + 93); // user
        Now = Host.Now();
    }
    std::string Code(std::uint8_t level) {
        RenewUpdateStamp(Stamp, Now);
        // The stamp is renewed first, so the code is built from a stamp taken at Now.
        return ServiceCodeFromDigest(ServiceDigest(Data, level, Stamp), level);
    }
    // The fixture's own Stamp is passed, so acceptance can renew it, as ServiceCodesLastHalfAnHour
    // checks.
    std::uint8_t Accept(std::string_view typed, bool supervisor, std::string_view caption = "Heslo") {
        return AcceptPassword(Data, typed, supervisor, caption, Stamp, Now);
    }
    test::TTestHost Host;
    TData Data;
    TStamp Stamp{};
    TStamp Now;
};

TEST(Access, AcceptanceRule) {
    Passwords p;
    const std::string supervisorCode = p.Code(Access::Supervisor);
    const std::string userCode = p.Code(Access::User);
    EXPECT_NE(supervisorCode, userCode);
    struct Case {
        std::string typed;
        bool supervisor;
        const char* caption;
        std::uint8_t level;
    };
    // Each password and each service code counts only for its own level; a caption naming EPROM
    // refuses user-level entry but not the supervisor's; empty text is refused.
    const Case cases[] = {
        {"1234", true, "Heslo", Access::Supervisor},
        {"5678", true, "Heslo", Access::None}, // the user password is no supervisor password
        {"5678", false, "Heslo", Access::User},
        {"1234", false, "Heslo", Access::None},
        {supervisorCode, true, "Heslo", Access::Supervisor},
        {userCode, false, "Heslo", Access::User},
        {userCode, true, "Heslo", Access::None},
        {"5678", false, "Nahrát EPROM", Access::None}, // never the user level for the memory chip
        {userCode, false, "EPROM", Access::None},
        {"1234", true, "EPROM", Access::Supervisor},
        {"", false, "Heslo", Access::None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(p.Accept(c.typed, c.supervisor, c.caption), c.level) << c.typed << " " << c.caption;
}

TEST(Access, TextsNoConfigurationCouldAcceptAreKnownBeforehand) {
    Passwords p;
    struct TCase {
        std::string Typed;
        bool Possible;
    };
    // Whether a text is possible depends on the text alone: every text over four characters is
    // expected false, and some short ones, such as "g" or "BEEF", are too.
    const TCase cases[] = {
        {"5678", true}, {"1#*P", true},   {"", true},        {"x", true},     {p.Code(Access::User), true},
        {"beef", true}, {"12345", false}, {"abcdef", false}, {"12 4", false}, {"BEEF", false},
        {"1a#", false}, {"g", false},     {"é", false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Typed);
        EXPECT_EQ(CanBeAccepted(c.Typed), c.Possible);
    }
    // The four characters a longer text starts with could be the password, yet the text as
    // typed is not it.
    EXPECT_EQ(p.Accept("56789", false), Access::User);
    EXPECT_FALSE(CanBeAccepted("56789"));
}

TEST(Access, TwoTriesThenTheDialogGivesUp) {
    Passwords p;
    // Two tries per dialog: a wrong first try asks again, and the second either grants or refuses
    // for good.
    TPasswordAttempts rightSecond(p.Data, "Heslo", p.Stamp);
    EXPECT_EQ(rightSecond.Try("0000", false, p.Now), TPasswordAttempts::TOutcome::TryAgain);
    EXPECT_EQ(rightSecond.Try("5678", false, p.Now), TPasswordAttempts::TOutcome::Granted);
    EXPECT_EQ(p.Data.AccessLevel, Access::User);

    TPasswordAttempts wrongTwice(p.Data, "Heslo", p.Stamp);
    // With supervisor set, the right user password still counts as wrong, so the second try
    // refuses and the level stays None.
    EXPECT_EQ(wrongTwice.Try("0000", true, p.Now), TPasswordAttempts::TOutcome::TryAgain);
    EXPECT_EQ(wrongTwice.Try("5678", true, p.Now), TPasswordAttempts::TOutcome::Refused);
    EXPECT_EQ(p.Data.AccessLevel, Access::None);
}

TEST(Access, ServiceCodesLastHalfAnHour) {
    Passwords p;
    const std::string code = p.Code(Access::Supervisor);
    const TStamp stamp = p.Stamp;
    // A service code is four lowercase hex digits.
    EXPECT_EQ(code.size(), 4u);
    EXPECT_TRUE(std::ranges::all_of(code, [](char c) { return std::isxdigit(c) && !std::isupper(c); }));

    // Within 30 minutes, and after a restart that brings the stamp back, the code holds.
    p.Now += 29min;
    EXPECT_EQ(p.Accept(code, true), Access::Supervisor);
    // An accepted code within the half hour leaves the stamp as it was.
    EXPECT_EQ(p.Stamp, stamp);
    TStamp restored = stamp;
    EXPECT_EQ(AcceptPassword(p.Data, code, true, "Heslo", restored, p.Now), Access::Supervisor);

    // Past 30 minutes the stamp is renewed and the old code no longer works.
    p.Now = stamp + 31min;
    EXPECT_EQ(p.Accept(code, true), Access::None);
    EXPECT_NE(p.Stamp, stamp);
    // A code built from the renewed stamp is accepted again.
    EXPECT_EQ(p.Accept(p.Code(Access::Supervisor), true), Access::Supervisor);
}

TEST(Access, DigestDependsOnTheConfigurationAndShowsAsEightDigits) {
    Passwords p;
    RenewUpdateStamp(p.Stamp, p.Now);
    const std::uint32_t user = ServiceDigest(p.Data, Access::User, p.Stamp);
    const std::uint32_t supervisor = ServiceDigest(p.Data, Access::Supervisor, p.Stamp);
    EXPECT_NE(user, supervisor);
    p.Data.Record(TTableId::InternalLines, 3)[20] ^= 1; // only the supervisor digest covers it
    EXPECT_EQ(ServiceDigest(p.Data, Access::User, p.Stamp), user);
    EXPECT_NE(ServiceDigest(p.Data, Access::Supervisor, p.Stamp), supervisor);
    // A bit in global settings changes the user digest as well.
    p.Data.Table(TTableId::GlobalSettings)[5] ^= 1;
    EXPECT_NE(ServiceDigest(p.Data, Access::User, p.Stamp), user);
    // DigestText writes the value as eight uppercase hex digits, keeping leading zeros.
    EXPECT_EQ(DigestText(0x00ABCDEF), "00ABCDEF");
}

TEST(Access, TechnicianPasswordEncoding) {
    // ASCII bytes are expected as two hex digits each, bytes above 127 as eight starting with
    // FFFFFF, and empty input as empty output.
    EXPECT_EQ(EncodeTechnicianPassword("abc"), "616263");
    EXPECT_EQ(EncodeTechnicianPassword(std::string(1, static_cast<char>(225))), "FFFFFFE1");
    EXPECT_EQ(EncodeTechnicianPassword(""), "");
    EXPECT_EQ(EncodeTechnicianPassword("A\x7F\x80"), "417FFFFFFF80");
}

TEST(Access, QuestionsAndDeveloperMode) {
    // A host that reports developer mode; with it, the password question and the unforced access
    // question ask nothing and the level ends at supervisor.
    struct DeveloperHost : test::TTestHost {
        bool DeveloperMode() const override { return true; }
    };
    test::TTestHost host;
    TData data(TImageVariant::Full, host);
    // The model is needed only to build the runner.
    sim::TExchangeModel unused(sim::TExchangeSetup{});
    test::TModelRunner runner(host, unused);
    // With no typed answer queued, the question is only recorded; the true argument shows up as
    // SupervisorOnly.
    AskPassword(data, runner, 7106, true);
    ASSERT_EQ(runner.PasswordQuestions.size(), 1u);
    EXPECT_EQ(runner.PasswordQuestions[0].Caption, T(7106));
    EXPECT_EQ(runner.PasswordQuestions[0].FirstLine, T(6055));
    EXPECT_TRUE(runner.PasswordQuestions[0].SupervisorOnly);
    runner.Passwords = {{"4629", false}}; // supervisor-only: the user entry cannot be chosen
    AskPassword(data, runner, 7106, true);
    EXPECT_EQ(data.AccessLevel, Access::Supervisor);
    // Asking for access again preselects the level in force and, with no answer left, ends at
    // None.
    AskAccess(data, runner, false);
    EXPECT_EQ(runner.PasswordQuestions.back().Caption, T(2006));
    EXPECT_EQ(runner.PasswordQuestions.back().FirstLine, T(2015));
    EXPECT_EQ(runner.PasswordQuestions.back().Preselected, 1); // the level in force was the supervisor's
    EXPECT_EQ(data.AccessLevel, Access::None);                 // nothing typed: refused

    DeveloperHost developer;
    TData granted(TImageVariant::Full, developer);
    const std::size_t asked = runner.PasswordQuestions.size();
    AskPassword(granted, runner, 2001, false);
    AskAccess(granted, runner, false);
    EXPECT_EQ(granted.AccessLevel, Access::Supervisor);
    EXPECT_EQ(runner.PasswordQuestions.size(), asked);
    AskAccess(granted, runner, true); // the user change always asks
    EXPECT_EQ(runner.PasswordQuestions.size(), asked + 1);
}

} // namespace
} // namespace zelvo
