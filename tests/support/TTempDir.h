#pragma once

#include <filesystem>
#include <random>
#include <string>

namespace zelvo::test {

// A fresh folder under the system's temporary folder, removed with everything in it.
class TTempDir {
public:
    TTempDir() {
        std::random_device random;
        Path = std::filesystem::temp_directory_path() / ("zelvo-test-" + std::to_string(random()));
        std::filesystem::create_directories(Path);
    }
    ~TTempDir() {
        std::error_code ignored;
        std::filesystem::permissions(Path, std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(Path, ignored);
    }
    TTempDir(const TTempDir&) = delete;
    TTempDir& operator=(const TTempDir&) = delete;

    std::filesystem::path operator/(const std::string& name) const { return Path / name; }
    std::filesystem::path Path;
};

} // namespace zelvo::test
