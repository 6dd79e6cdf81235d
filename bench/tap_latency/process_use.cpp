#include "process_use.h"

#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

namespace bench {

double cpuSeconds(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(in, line);
    // The command may hold spaces; the fields are counted after its closing parenthesis.
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string skip;
    for (int i = 3; i < 14; ++i) fields >> skip;
    long user = 0, system = 0;
    fields >> user >> system;
    return static_cast<double>(user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

namespace {

// Mesa's drivers and the compiler llvmpipe brings along.
bool driverLibrary(const std::string& path) {
    for (const char* part : {"/dri/", "libLLVM", "libgallium", "libGLX_mesa", "libglapi",
                             "libEGL_mesa", "libvulkan", "libdrm", "libelf", "libz3", "libsensors"})
        if (path.find(part) != std::string::npos) return true;
    return false;
}

}  // namespace

Memory memoryOf(pid_t pid) {
    Memory m;
    std::ifstream in("/proc/" + std::to_string(pid) + "/smaps");
    std::string line, path;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string first;
        words >> first;
        if (first.find('-') != std::string::npos && first.back() != ':') {
            // A mapping's header: range, permissions, offset, device, inode, then its path.
            std::string skip;
            for (int i = 0; i < 4; ++i) words >> skip;
            path.clear();
            words >> path;
            continue;
        }
        std::int64_t kib = 0;
        words >> kib;
        if (first == "Rss:") {
            m.residentKiB += kib;
            if (driverLibrary(path)) m.driverFileKiB += kib;
        } else if (first == "Anonymous:") {
            m.anonymousKiB += kib;
            // A library's written pages are its user's own.
            if (driverLibrary(path)) m.driverFileKiB -= kib;
        }
    }
    return m;
}

}  // namespace bench
