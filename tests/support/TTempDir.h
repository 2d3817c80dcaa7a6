// A fresh folder under the system's temporary folder for one test, removed with its
// contents afterwards; helpers to put and take exact bytes.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <string_view>

namespace zelvo::test {

class TTempDir {
public:
    TTempDir() {
        std::random_device random;
        Root = std::filesystem::temp_directory_path() /
               ("zelvo-test-" + std::to_string(random()) + std::to_string(random()));
        std::filesystem::create_directories(Root);
    }
    ~TTempDir() {
        std::error_code ignored;
        // A test may have taken the owner's write permission away.
        std::filesystem::permissions(Root, std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(Root, ignored);
    }
    TTempDir(const TTempDir&) = delete;
    TTempDir& operator=(const TTempDir&) = delete;

    const std::filesystem::path& Path() const { return Root; }
    std::filesystem::path operator/(const std::string& name) const { return Root / name; }

private:
    std::filesystem::path Root;
};

inline void WriteBytes(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace zelvo::test
