/*
 * Carries out disk requests with POSIX calls, and with `std::filesystem` for making folders,
 * turning failures into a false result and a readable text. Descriptors are opened and closed
 * within one call, so no state passes between calls. To replace a file durably, a caller runs
 * `WriteAndSync` with `sync`, then `Rename`, then `SyncFolder`: the bytes must be on the disk
 * before the name points at them, and the folder is synced last to keep the new name.
 */
#include "engine/storage/PosixPreferenceDisk.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace engine {

namespace posix_preference_disk_detail {

std::string ErrnoText(int code) {
    // Copied into a string at once, since a later `strerror` call may reuse the buffer it returns.
    return std::strerror(code);
}

}  // namespace posix_preference_disk_detail

using posix_preference_disk_detail::ErrnoText;

PosixPreferenceDisk& PosixPreferenceDisk::Shared() {
    static PosixPreferenceDisk disk;
    return disk;
}

DiskEntry PosixPreferenceDisk::Look(const std::string& path) {
    DiskEntry entry;
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        // Only ENOENT counts as absent. Another failure, such as a denied permission, becomes
        // `Unreadable`, so that a file which may exist is not treated as missing.
        if (errno == ENOENT) return entry;
        entry.kind = DiskEntry::Kind::Unreadable;
        entry.error = "cannot read " + path + ": " + ErrnoText(errno);
        return entry;
    }
    entry.kind = S_ISREG(info.st_mode) ? DiskEntry::Kind::File : DiskEntry::Kind::Other;
    entry.size = static_cast<std::int64_t>(info.st_size);
    return entry;
}

bool PosixPreferenceDisk::Taken(const std::string& path) {
    struct stat info {};
    // `lstat` does not follow links, so a dangling link takes up its name here although `Look`
    // finds nothing behind it. A failure other than ENOENT also counts as taken, because a rename
    // onto a wrongly free name would replace what is there.
    return ::lstat(path.c_str(), &info) == 0 || errno != ENOENT;
}

bool PosixPreferenceDisk::ReadFile(const std::string& path, std::int64_t cap, std::string& text, std::string& error) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = "cannot open " + path + ": " + ErrnoText(errno);
        return false;
    }
    text.clear();
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        // A signal came before any byte was read; the read is simply tried again.
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            // The text is built before `close`, which may change `errno`.
            error = "cannot read " + path + ": " + ErrnoText(errno);
            ::close(fd);
            return false;
        }
        if (got == 0) break;
        // With a cap of 16777216, 256 full buffers reach it exactly and reading goes on; the next
        // byte passes it and ends the loop. The call still returns true, so the caller has to
        // compare the size with the cap.
        text.append(buffer, static_cast<std::size_t>(got));
        // The size was checked before reading; a file that grows meanwhile is still refused past the cap.
        if (text.size() > static_cast<std::size_t>(cap)) break;
    }
    ::close(fd);
    return true;
}

bool PosixPreferenceDisk::WriteAndSync(const std::string& path, const std::string& text, bool sync,
                                       std::string& error) {
    // O_TRUNC drops the old content at once, so a failure further on leaves a partial file at
    // `path`.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "cannot write " + path + ": " + ErrnoText(errno);
        return false;
    }
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t wrote = ::write(fd, text.data() + done, text.size() - done);
        if (wrote < 0 && errno == EINTR) continue;
        // `write` sets no `errno` when it returns 0, so EIO stands in for it, and stopping here
        // avoids an endless loop.
        if (wrote <= 0) {
            error = "cannot write " + path + ": " + ErrnoText(wrote < 0 ? errno : EIO);
            ::close(fd);
            return false;
        }
        // A write may take only part of the text: after 4096 of 10000 bytes, the next one starts
        // at 4096 and asks for 5904.
        done += static_cast<std::size_t>(wrote);
    }
    if (sync && ::fsync(fd) != 0) {
        error = "cannot sync " + path + ": " + ErrnoText(errno);
        ::close(fd);
        return false;
    }
    // Some file systems report a delayed write error only at `close`, so its result decides
    // success too.
    if (::close(fd) != 0) {
        error = "cannot close " + path + ": " + ErrnoText(errno);
        return false;
    }
    return true;
}

bool PosixPreferenceDisk::Rename(const std::string& from, const std::string& to, std::string& why) {
    if (::rename(from.c_str(), to.c_str()) == 0) return true;
    why = ErrnoText(errno);
    return false;
}

bool PosixPreferenceDisk::SyncFolder(const std::string& folder, std::string& error) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return true;
    const int result = ::fsync(fd);
    // Saved before `close` can overwrite it.
    const int code = errno;
    ::close(fd);
    // These codes are taken to mean that the folder cannot be synced this way, which does not fail
    // the save; others, such as EIO, do.
    if (result == 0 || code == EINVAL || code == ENOTSUP || code == EOPNOTSUPP || code == EBADF) return true;
    error = "cannot sync the folder " + folder + ": " + ErrnoText(code);
    return false;
}

bool PosixPreferenceDisk::EnsureFolder(const std::string& folder, std::string& error) {
    if (folder.empty()) return true;
    std::error_code ec;
    if (std::filesystem::is_directory(folder, ec)) return true;
    std::filesystem::create_directories(folder, ec);
    // Checked again because the path may hold something other than a folder; `ec` is then clear
    // and the text says "not a folder".
    if (!ec && std::filesystem::is_directory(folder, ec)) return true;
    error = "cannot create the data folder " + folder + ": " + (ec ? ec.message() : "not a folder");
    return false;
}

}  // namespace engine
