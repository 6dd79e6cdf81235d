#include "store/save_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <vector>

namespace store {

namespace {

namespace fs = std::filesystem;

constexpr const char* kDamaged = ".damaged-";

std::string lastError() { return std::strerror(errno); }

bool syncPath(const std::string& path, int flags) {
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

bool writeAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

bool readAll(const std::string& path, std::string* bytes) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    char buffer[16384];
    bool ok = true;
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) ok = false;
        if (n <= 0) break;
        bytes->append(buffer, static_cast<size_t>(n));
    }
    const int saved = errno;
    ::close(fd);
    errno = saved;
    return ok;
}

// The numbered damaged copies beside `path`, by number.
std::map<int, std::string> damagedCopies(const std::string& path) {
    std::map<int, std::string> copies;
    const std::string prefix = fs::path(path).filename().string() + kDamaged;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folderOf(path), ec)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(prefix, 0) != 0) continue;
        const std::string number = name.substr(prefix.size());
        if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos) continue;
        copies[std::stoi(number)] = entry.path().string();
    }
    return copies;
}

}  // namespace

Lookup lookUp(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        if (errno == ENOENT) return {Presence::Missing, ""};
        return {Presence::Unreachable, lastError()};
    }
    return {S_ISREG(st.st_mode) ? Presence::File : Presence::NotAFile, ""};
}

bool isLink(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

std::string folderOf(const std::string& path) {
    const fs::path parent = fs::path(path).parent_path();
    return parent.empty() ? "." : parent.string();
}

std::string journalOf(const std::string& path) { return path + "-journal"; }

bool copyInPlace(const std::string& from, const std::string& to, std::string* error) {
    std::string bytes;
    if (!readAll(from, &bytes)) {
        *error = "cannot read " + from + ": " + lastError();
        return false;
    }
    const std::string temp = to + ".partial";
    // Made afresh, never through a link: opening a planted link would write the seed over its
    // target and rename the link into the save's place. Whatever has the name (a killed start's
    // leftover, a link) goes first; unlinking a link leaves its target alone.
    constexpr int kFresh = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    int fd = ::open(temp.c_str(), kFresh, 0644);
    if (fd < 0 && errno == EEXIST && ::unlink(temp.c_str()) == 0)
        fd = ::open(temp.c_str(), kFresh, 0644);
    if (fd < 0) {
        *error = "cannot create " + temp + ": " + lastError();
        return false;
    }
    const bool written = writeAll(fd, bytes.data(), bytes.size()) && ::fsync(fd) == 0;
    const std::string why = lastError();
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        *error = "cannot write " + temp + ": " + why;
        ::unlink(temp.c_str());
        return false;
    }
    if (::rename(temp.c_str(), to.c_str()) != 0) {
        *error = "cannot move " + temp + " to " + to + ": " + lastError();
        ::unlink(temp.c_str());
        return false;
    }
    // The rename is only kept across a power cut once the folder itself is on disk.
    if (!syncPath(folderOf(to), O_RDONLY | O_DIRECTORY)) {
        *error = "cannot sync the folder of " + to + ": " + lastError();
        return false;
    }
    return true;
}

std::string moveAside(const std::string& path, std::string* error) {
    const auto before = damagedCopies(path);
    const int number = before.empty() ? 1 : before.rbegin()->first + 1;
    const std::string aside = path + kDamaged + std::to_string(number);
    if (lookUp(path).presence != Presence::Missing && ::rename(path.c_str(), aside.c_str()) != 0) {
        *error = "cannot move " + path + " to " + aside + ": " + lastError();
        return "";
    }
    // Left behind, the journal would be rolled back onto the fresh save and mix old pages in.
    if (lookUp(journalOf(path)).presence != Presence::Missing &&
        ::rename(journalOf(path).c_str(), journalOf(aside).c_str()) != 0) {
        *error = "cannot move " + journalOf(path) + " aside: " + lastError();
        return "";
    }
    syncPath(folderOf(path), O_RDONLY | O_DIRECTORY);
    // Older damaged files go; a directory moved aside may hold anything and is never removed.
    const auto copies = damagedCopies(path);
    int surplus = static_cast<int>(copies.size()) - kDamagedCopiesKept;
    for (auto it = copies.begin(); surplus > 0 && it != copies.end(); ++it, --surplus) {
        if (lookUp(it->second).presence != Presence::File) continue;
        ::unlink(it->second.c_str());
        ::unlink(journalOf(it->second).c_str());
    }
    return aside;
}

}  // namespace store
