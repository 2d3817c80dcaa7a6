// Replacing configuration and settings files: a kill at any moment leaves a whole file, and
// what the person set up around the file (permissions, links) survives a save.
#include <gtest/gtest.h>

#include <fstream>
#include <random>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "storage/SafeWrite.h"
#include "support/TTempDir.h"
#include "text/TProfileFile.h"

namespace zelvo {
namespace {

namespace fs = std::filesystem;

std::vector<std::uint8_t> Pattern(std::size_t size, std::uint8_t seed) {
    std::vector<std::uint8_t> bytes(size);
    std::mt19937 generator(seed);
    for (auto& byte : bytes)
        byte = static_cast<std::uint8_t>(generator());
    return bytes;
}

std::vector<std::uint8_t> Contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

mode_t ModeOf(const fs::path& path) {
    struct stat status {};
    EXPECT_EQ(::stat(path.c_str(), &status), 0);
    return status.st_mode & 07777;
}

// A child saves the two versions in turn until it is killed at a random moment; afterwards the
// file must hold one of them whole.
template <typename Save, typename Check> void KillWhileSaving(int kills, Save save, Check check) {
    std::mt19937 random(2024);
    for (int i = 0; i < kills; ++i) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int round = 0;; ++round)
                save(round % 2);
        }
        ::usleep(static_cast<useconds_t>(random() % 3000));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself";
        check(i);
        if (::testing::Test::HasFatalFailure())
            return;
    }
}

TEST(SafeWrite, AKilledConfigurationSaveLeavesTheOldOrTheNewFileWhole) {
    test::TTempDir dir;
    const fs::path path = dir / "exchange.cfg";
    const std::array versions = {Pattern(400'000, 1), Pattern(380'000, 2)};
    std::string reason;
    ASSERT_TRUE(WriteFileSafely(path, versions[0], reason)) << reason;
    KillWhileSaving(
        200,
        [&](int which) {
            std::string ignored;
            (void)WriteFileSafely(path, versions[static_cast<std::size_t>(which)], ignored);
        },
        [&](int kill) {
            const auto now = Contents(path);
            ASSERT_TRUE(now == versions[0] || now == versions[1]) << "kill " << kill << ": " << now.size() << " bytes";
        });
    // The temporary a killed save left is taken over by the next one, and gone after it.
    ASSERT_TRUE(WriteFileSafely(path, versions[1], reason)) << reason;
    EXPECT_EQ(Contents(path), versions[1]);
    EXPECT_FALSE(fs::exists(SavingPathOf(path)));
}

TEST(SafeWrite, AKilledSettingsSaveLeavesTheOldOrTheNewFileWhole) {
    test::TTempDir dir;
    const fs::path path = dir / "zelvo.INI";
    const auto settingsWith = [](int n) {
        TProfileFile file;
        for (int key = 0; key < 3000; ++key)
            (void)file.SetInteger("Technik", "Technik" + std::to_string(key), key * 10 + n);
        return file;
    };
    const std::array versions = {settingsWith(0), settingsWith(1)};
    ASSERT_EQ(versions[0].Write(path), TProfileError::None);
    KillWhileSaving(
        200, [&](int which) { (void)versions[static_cast<std::size_t>(which)].Write(path); },
        [&](int kill) {
            const TProfileRead read = TProfileFile::Read(path);
            ASSERT_EQ(read.Error, TProfileError::None) << "kill " << kill;
            const int last = read.File.Integer("Technik", "Technik2999", -1);
            ASSERT_TRUE(last == 29990 || last == 29991) << "kill " << kill << ": " << last;
        });
}

TEST(SafeWrite, ASaveKeepsPermissionsAndLinksAndNewSecretsAreTheOwnersAlone) {
    test::TTempDir dir;
    std::string reason;
    const std::vector<std::uint8_t> before = {1, 2, 3}, after = {4, 5, 6, 7};

    const fs::path shared = dir / "shared.cfg";
    ASSERT_TRUE(WriteFileSafely(shared, before, reason));
    ::chmod(shared.c_str(), 0640);
    ASSERT_TRUE(WriteFileSafely(shared, after, reason));
    EXPECT_EQ(ModeOf(shared), 0640u);

    // Saving through a link writes the file it names; the link stays a link.
    const fs::path link = dir / "current.cfg";
    fs::create_symlink(shared, link);
    ASSERT_TRUE(WriteFileSafely(link, before, reason)) << reason;
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(Contents(shared), before);
    EXPECT_EQ(ModeOf(shared), 0640u);

    // A new settings file (technicians' password data) is readable by its owner only.
    const fs::path settings = dir / "zelvo.INI";
    TProfileFile file;
    (void)file.SetString("Set", "Lang", "Cz");
    ASSERT_EQ(file.Write(settings), TProfileError::None);
    EXPECT_EQ(ModeOf(settings), 0600u);
}

TEST(SafeWrite, ALinkPlantedAsTheTemporaryIsNeverWrittenThrough) {
    test::TTempDir dir;
    const fs::path victim = dir / "victim";
    const std::vector<std::uint8_t> untouched = {9, 9, 9};
    std::string reason;
    ASSERT_TRUE(WriteFileSafely(victim, untouched, reason));
    const fs::path path = dir / "exchange.cfg";
    fs::create_symlink(victim, SavingPathOf(path));
    EXPECT_FALSE(WriteFileSafely(path, std::vector<std::uint8_t>{1}, reason));
    EXPECT_FALSE(reason.empty());
    EXPECT_EQ(Contents(victim), untouched);
    EXPECT_FALSE(fs::exists(path));
}

} // namespace
} // namespace zelvo
