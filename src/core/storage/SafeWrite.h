// Replacing a file so that a crash, a kill or a full disk at any moment leaves either the old
// file or the new one, whole: the bytes go to a temporary file beside the target, reach the
// disk, and only then take the target's name in one rename.
//
// The target keeps what the person set up around it: a symbolic link stays a link and the
// file it names is replaced; an existing file keeps its permissions. A temporary left by a
// save that was killed has a fixed name and is simply reused by the next save.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace zelvo {

enum class TNewFileAccess : std::uint8_t {
    Shared,   // a new file gets the usual permissions (the process's umask decides)
    OwnerOnly // a new file is readable and writable by its owner alone (it holds secrets)
};

// False, with the system's reason, when the file could not be replaced; the old file is then
// untouched and no temporary is left behind.
[[nodiscard]] bool WriteFileSafely(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                                   std::string& reason, TNewFileAccess access = TNewFileAccess::Shared);

// The temporary a save of this path writes first.
std::filesystem::path SavingPathOf(const std::filesystem::path& target);

} // namespace zelvo
