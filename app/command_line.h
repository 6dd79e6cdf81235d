#pragma once
// The program's command line; see the README for what each option does.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
    bool help = false;
    bool version = false;
    bool headless = false;
    bool listScenes = false;
    std::string script;
    std::string dataDir;
    std::string assets;
    std::optional<std::int64_t> clock;
    std::string environment;
    std::string record;
    std::string scene;
    std::string firstPictures;  // write the table of first pictures there and exit
    std::string firstSounds;    // the same for the sounds each scene loads
    std::string packTable;      // write the table of which pack each file goes in there and exit
    // Packs of files not there at the start: a browser fetches them after it, a script's
    // `pack-arrives` line stands in for that.
    std::vector<std::string> laterPacks;
};

// Null, with the reason in `error`, for a command line that makes no sense.
std::optional<Options> parseCommandLine(const std::vector<std::string>& args, std::string& error);

extern const char* const kUsage;
extern const char* const kVersion;

// The exit status of a window session that found no display to open its window on.
inline constexpr int kStatusNoDisplay = 4;

}  // namespace app
