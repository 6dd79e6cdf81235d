#pragma once
// Real processes around the save file: a child that runs a piece of the game and ends, and a
// SQLite file-system shim, installed only in such a child, that lists every write, sync and
// delete a save update makes and can kill the process at any one of them.

#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace testing_support {

// Runs `body` in a child process and waits for it. The child's standard error goes to
// `errFile` when given. Returns the raw wait status.
inline int runInChild(const std::function<void()>& body, const std::string& errFile = "") {
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        if (!errFile.empty()) std::freopen(errFile.c_str(), "w", stderr);
        body();
        std::fflush(nullptr);
        _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return status;
}

// Every file operation of a save update, in the order SQLite made it.
class IoShim {
  public:
    enum class Kill { Never, Before, After };

    // Installs the shim as the default file system of this process; for a child only.
    static void install(Kill kill = Kill::Never, int atEvent = 0, int reportFd = -1) {
        State& s = state();
        s.kill = kill;
        s.atEvent = atEvent;
        s.reportFd = reportFd;
        s.real = sqlite3_vfs_find(nullptr);
        s.vfs = *s.real;
        s.vfs.zName = "kill-shim";
        s.vfs.szOsFile = static_cast<int>(sizeof(File)) + s.real->szOsFile;
        s.vfs.xOpen = open;
        s.vfs.xDelete = remove;
        s.vfs.pNext = nullptr;
        sqlite3_vfs_register(&s.vfs, 1);
    }

    // Each event's name as a line: "journal write", "database sync", "journal delete", ...
    static std::vector<std::string> readReport(int fd) {
        std::string all;
        char buffer[512];
        for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) all.append(buffer, n);
        std::vector<std::string> events;
        size_t start = 0;
        for (size_t end; (end = all.find('\n', start)) != std::string::npos; start = end + 1)
            events.push_back(all.substr(start, end - start));
        return events;
    }

  private:
    struct File {
        sqlite3_file base;
        sqlite3_file* real;
        bool journal;
    };
    struct State {
        sqlite3_vfs vfs{};
        sqlite3_vfs* real = nullptr;
        Kill kill = Kill::Never;
        int atEvent = 0;
        int count = 0;
        int reportFd = -1;
        sqlite3_io_methods methods{};
    };
    static State& state() {
        static State s;
        return s;
    }

    // Counts one event, killing the process before or after it as asked.
    template <typename Op>
    static int event(const std::string& what, Op op) {
        State& s = state();
        const int n = ++s.count;
        if (s.reportFd >= 0) {
            const std::string line = what + "\n";
            (void)!::write(s.reportFd, line.data(), line.size());
        }
        if (s.kill == Kill::Before && n == s.atEvent) ::kill(::getpid(), SIGKILL);
        const int rc = op();
        if (s.kill == Kill::After && n == s.atEvent) ::kill(::getpid(), SIGKILL);
        return rc;
    }
    static const char* kindOf(const File* f) { return f->journal ? "journal" : "database"; }
    static sqlite3_file* real(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }

    static int open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags,
                    int* outFlags) {
        State& s = state();
        File* f = reinterpret_cast<File*>(file);
        f->real = reinterpret_cast<sqlite3_file*>(f + 1);
        f->journal = (flags & SQLITE_OPEN_MAIN_JOURNAL) != 0;
        const int rc = s.real->xOpen(s.real, name, f->real, flags, outFlags);
        if (rc != SQLITE_OK || !f->real->pMethods) {
            f->base.pMethods = nullptr;
            return rc;
        }
        s.methods = *f->real->pMethods;
        s.methods.iVersion = 1;  // no shared memory or memory maps: every write goes by us
        s.methods.xClose = [](sqlite3_file* x) {
            sqlite3_file* r = real(x);
            return r->pMethods->xClose(r);
        };
        s.methods.xRead = [](sqlite3_file* x, void* b, int n, sqlite3_int64 o) {
            return real(x)->pMethods->xRead(real(x), b, n, o);
        };
        s.methods.xWrite = [](sqlite3_file* x, const void* b, int n, sqlite3_int64 o) {
            const std::string what = std::string(kindOf(reinterpret_cast<File*>(x))) + " write";
            return event(what, [&] { return real(x)->pMethods->xWrite(real(x), b, n, o); });
        };
        s.methods.xTruncate = [](sqlite3_file* x, sqlite3_int64 size) {
            const std::string what = std::string(kindOf(reinterpret_cast<File*>(x))) + " truncate";
            return event(what, [&] { return real(x)->pMethods->xTruncate(real(x), size); });
        };
        s.methods.xSync = [](sqlite3_file* x, int flags) {
            const std::string what = std::string(kindOf(reinterpret_cast<File*>(x))) + " sync";
            return event(what, [&] { return real(x)->pMethods->xSync(real(x), flags); });
        };
        s.methods.xFileSize = [](sqlite3_file* x, sqlite3_int64* size) {
            return real(x)->pMethods->xFileSize(real(x), size);
        };
        s.methods.xLock = [](sqlite3_file* x, int l) {
            return real(x)->pMethods->xLock(real(x), l);
        };
        s.methods.xUnlock = [](sqlite3_file* x, int l) {
            return real(x)->pMethods->xUnlock(real(x), l);
        };
        s.methods.xCheckReservedLock = [](sqlite3_file* x, int* out) {
            return real(x)->pMethods->xCheckReservedLock(real(x), out);
        };
        s.methods.xFileControl = [](sqlite3_file* x, int op, void* arg) {
            return real(x)->pMethods->xFileControl(real(x), op, arg);
        };
        s.methods.xSectorSize = [](sqlite3_file* x) {
            return real(x)->pMethods->xSectorSize(real(x));
        };
        s.methods.xDeviceCharacteristics = [](sqlite3_file* x) {
            return real(x)->pMethods->xDeviceCharacteristics(real(x));
        };
        f->base.pMethods = &s.methods;
        return rc;
    }

    static int remove(sqlite3_vfs*, const char* name, int syncDir) {
        State& s = state();
        const bool journal = std::string(name).ends_with("-journal");
        return event(journal ? "journal delete" : "file delete",
                     [&] { return s.real->xDelete(s.real, name, syncDir); });
    }
};

}  // namespace testing_support
