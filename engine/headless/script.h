#pragma once
// The runner's script: one command a line; blank lines and lines starting with # are ignored.
//   wait MS | tap X Y | tap-on IMAGE [N] | key NAME | shot FILE | dump FILE
//   advert-event error|ok TEXT   (TEXT: the rest of the line, the service's response)
//   pack-arrives NAME            (a pack of files that was coming later is there now)

#include <optional>
#include <string>
#include <vector>

namespace engine {

struct ScriptCommand {
    enum class Kind { Wait, Tap, TapOn, Key, Shot, Dump, AdvertEvent, PackArrives };
    Kind kind = Kind::Wait;
    int line = 0;
    long long ms = 0;
    double x = 0, y = 0;
    std::string text;  // image, key name, file, pack or the advert event's response
    int nth = 1;
    bool isError = false;  // of an advert event
};

// One wait line runs at most an hour of virtual time (seconds of wall time); a longer one is a
// typing slip, not a test.
inline constexpr long long kLongestWaitMs = 60LL * 60 * 1000;

struct ScriptError {
    int line = 0;
    std::string message;
};

// Parses the whole script; the first malformed line is reported in `error`.
std::optional<std::vector<ScriptCommand>> parseScript(const std::string& source,
                                                      ScriptError& error);

}  // namespace engine
