/*
 * Keeps the run's settings and wall clock, passes on word of written documents, and finds or makes
 * the folders a program uses. The wall clock is not ticked: it is a base reading plus the time
 * passed since on either the real clock or the frame clock.
 */
#include "engine/device.h"

#include <SDL.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <iostream>

namespace engine {

namespace {

// An SDL string taken over and freed.
std::string taken(char* text) {
    if (!text) return {};
    std::string out = text;
    SDL_free(text);
    return out;
}

}  // namespace

Device::Device(DeviceSettings settings, const FrameClock& frames)
    : settings_(std::move(settings)), frames_(frames) {
    setWallClock(settings_.clockSeconds.value_or(realSeconds()));
}

std::int64_t Device::realSeconds() { return static_cast<std::int64_t>(std::time(nullptr)); }

std::int64_t Device::wallClockSeconds() const {
    // With a base of 1000 s taken at 500 ms, a frame clock at 2600 ms reads 1000 + 2100 / 1000 =
    // 1002.
    if (settings_.virtualClock) return baseSeconds_ + (frames_.ms() - baseMs_) / 1000;
    return baseSeconds_ + (realSeconds() - baseReal_);
}

void Device::setWallClock(std::int64_t seconds) {
    // The three bases are taken together; a new reading with an old base would count the time
    // before the call again.
    baseSeconds_ = seconds;
    baseReal_ = realSeconds();
    baseMs_ = frames_.ms();
}

void Device::onDocumentsWritten(std::function<void()> hook) {
    documentsWritten_ = std::move(hook);
    if (documentsWritten_ && writtenBeforeHook_) {
        // Cleared before the call, so the early writes are handed over once, however many there
        // were.
        writtenBeforeHook_ = false;
        documentsWritten_();
    }
}

void Device::documentsWritten() {
    if (documentsWritten_)
        documentsWritten_();
    else
        writtenBeforeHook_ = true;
}

std::string Device::programFolder() { return taken(SDL_GetBasePath()); }

std::string Device::dataHome(const char* xdgDataHome, const char* home, const char* accountHome) {
    // An empty variable fails this test like an unset one, as its first character is the
    // terminator.
    auto absolute = [](const char* path) { return path && path[0] == '/'; };
    if (absolute(xdgDataHome)) return xdgDataHome;
    if (absolute(home)) return std::string(home) + "/.local/share";
    if (absolute(accountHome)) return std::string(accountHome) + "/.local/share";
    return "";
}

std::string Device::userDataFolder(const std::string& organisation, const std::string& app) {
#ifdef __EMSCRIPTEN__
    return taken(SDL_GetPrefPath(organisation.c_str(), app.c_str()));
#else
    // SDL's own lookup takes a relative XDG_DATA_HOME and, failing, leaves the caller the
    // current folder.
    const struct passwd* account = ::getpwuid(::geteuid());
    // getpwuid gives null for a user without an entry, so the account is checked before its folder
    // is read.
    const std::string base = dataHome(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"),
                                      account ? account->pw_dir : nullptr);
    // Going on with an empty base would give a path starting at the root of the file system.
    if (base.empty()) return "";
    return base + "/" + organisation + "/" + app + "/";
#endif
}

bool Device::makeSureOfFolder(const std::string& dir) {
    std::error_code ec;
    // A folder that already exists is no error here, and the error code form reports failure
    // without throwing.
    std::filesystem::create_directories(dir, ec);
    if (ec) std::cerr << "cannot create the folder " << dir << ": " << ec.message() << "\n";
    return !ec;
}

void Device::shutDown() { SDL_Quit(); }

}  // namespace engine
