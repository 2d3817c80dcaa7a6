/*
 * Replaces a file by writing a temporary in the same folder and renaming that over the target.
 * Where POSIX file calls exist, the temporary is opened without following links, given the old
 * file's permission bits or the new-file mode, then written, synced and closed, and the folder is
 * synced after the rename. Elsewhere a plain stream writes it with no sync. Once the temporary has
 * been opened, any failure removes it and returns false with a reason.
 */
#include "storage/SafeWrite.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

#if __has_include(<unistd.h>) && __has_include(<fcntl.h>)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#define ZELVO_POSIX_FILES 1
#endif

namespace zelvo {

namespace fs = std::filesystem;

namespace {

// A link is followed to the file it names, so that the link itself survives the rename.
fs::path TargetOf(const fs::path& path, std::string& reason) {
    std::error_code error;
    // A missing path is not a link, so a new file takes the name as given.
    if (!fs::is_symlink(fs::symlink_status(path, error)))
        return path;
    // Resolves through every link; on failure the empty path tells WriteFileSafely to stop, with
    // the reason already set.
    fs::path resolved = fs::weakly_canonical(path, error);
    if (error) {
        reason = error.message();
        return {};
    }
    return resolved;
}

#ifdef ZELVO_POSIX_FILES
std::string SystemReason() {
    return std::strerror(errno);
}

bool WriteAll(int descriptor, std::span<const std::uint8_t> bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(descriptor, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR)
            continue;
        // A write of zero bytes is taken as a failure, so the loop cannot spin forever.
        if (written <= 0)
            return false;
        done += static_cast<std::size_t>(written);
    }
    return true;
}

// The rename itself lives in the folder: it is on disk once the folder is.
void SyncFolder(const fs::path& folder) {
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) {
        (void)::fsync(descriptor);
        ::close(descriptor);
    }
}
#endif

} // namespace

fs::path SavingPathOf(const fs::path& target) {
    // "data/site.ini" gives "data/.site.ini.saving"; a bare "a.txt" gives "./.a.txt.saving".
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    return folder / ("." + target.filename().string() + ".saving");
}

bool WriteFileSafely(const fs::path& path, std::span<const std::uint8_t> bytes, std::string& reason,
                     TNewFileAccess access) {
    const fs::path target = TargetOf(path, reason);
    if (target.empty())
        return false;
    const fs::path temporary = SavingPathOf(target);
    std::error_code error;
#ifdef ZELVO_POSIX_FILES
    struct stat existing {};
    const bool exists = ::stat(target.c_str(), &existing) == 0;
    const mode_t mode = exists ? (existing.st_mode & 07777) : access == TNewFileAccess::OwnerOnly ? 0600 : 0666;
    // O_NOFOLLOW: a link planted under the temporary's name is refused, never written through.
    const int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (descriptor < 0) {
        reason = "cannot create " + temporary.string() + ": " + SystemReason();
        return false;
    }
    // An existing file's own permissions exactly; a new shared file's as the umask allows.
    mode_t wanted = mode;
    if (!exists && access == TNewFileAccess::Shared) {
        // umask can only be read by setting it, so it is put back at once; 0666 under a mask of
        // 022 becomes 0644.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        wanted &= ~mask;
    }
    bool written = ::fchmod(descriptor, wanted) == 0;
    written = written && WriteAll(descriptor, bytes);
    written = written && ::fsync(descriptor) == 0;
    if (!written)
        reason = SystemReason();
    // A failed close can report a write that failed late; it sets the reason only when every
    // earlier step succeeded.
    if (::close(descriptor) != 0 && written) {
        reason = SystemReason();
        written = false;
    }
#else
    bool written = false;
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        written = static_cast<bool>(out);
    }
    if (!written)
        reason = "write error (disk full?)";
    (void)access;
#endif
    if (written) {
        fs::rename(temporary, target, error);
        if (error) {
            reason = error.message();
            written = false;
        }
    }
    if (!written) {
        fs::remove(temporary, error);
        return false;
    }
#ifdef ZELVO_POSIX_FILES
    // The temporary's folder is the target's folder, which now holds the rename.
    SyncFolder(temporary.parent_path());
#endif
    return true;
}

} // namespace zelvo
