/*
 * Turns the program's arguments into an Options value, or into a reason for refusing them, and
 * holds the help and version texts. The arguments are walked once from left to right, and only
 * then are the options checked against one another. Defaults are not chosen here: an empty string
 * or a null clock means not given, and the launcher settles the folders and the environment from
 * that.
 */
#include "app/command_line.h"

#include <algorithm>

#include "game/scene_packs.h"

namespace app {

// Nothing ties this text to the parser: a new option needs a line here as well as a branch in
// parseCommandLine, and the status 4 at the end has to agree with kStatusNoDisplay.
const char* const kUsage =
    "usage: detective [options]\n"
    "  (no options)          play in a window\n"
    "  --headless --script FILE   run FILE on a virtual clock: no window, no sound device\n"
    "  --data-dir DIR        documents folder, where the save file lives\n"
    "                        (window default: ~/.local/share/brennik/detective/;\n"
    "                        headless default: a fresh temporary folder)\n"
    "  --assets DIR          resource folder (default: the assets installed with the program)\n"
    "  --clock SECONDS       wall clock at start, whole seconds since the epoch\n"
    "  --environment E       device (default) or simulator\n"
    "  --record FILE         in a window: write the player's input as a replayable script\n"
    "  --list-scenes         print the names of all scenes and exit\n"
    "  --scene NAME          start at NAME instead of the splash screen\n"
    "  --first-pictures FILE write the pictures each scene shows at once to FILE and exit\n"
    "  --first-sounds FILE   write the sounds each scene loads at once to FILE and exit\n"
    "                        (steps of the build, together or alone; a window decodes them\n"
    "                        ahead)\n"
    "  --pack-table FILE     write which pack each of the assets goes in to FILE and exit\n"
    "                        (a step of the web build, which fetches most packs later)\n"
    "  --pack-later NAME     the pack of files NAME arrives later (menus, shared, case_1 to\n"
    "                        case_6):"
    " a scene that needs it waits, with a bar, until it has arrived\n"
    "                        (in a script: pack-arrives NAME); may be given again\n"
    "  --help                print this help and exit\n"
    "  --version             print the version and exit\n"
    "script commands, one a line:\n"
    "  wait MS | tap X Y | tap-on IMAGE [N] | key NAME | shot FILE | dump FILE\n"
    "  advert-event error|ok TEXT   the advert client hands its listener one event with the\n"
    "                               response TEXT, as the advertising service would\n"
    "  pack-arrives NAME            a pack given with --pack-later is there now\n"
    "a dump's \"adverts\" lists every advert request of the run in order: kind, x, y\n"
    "exit status: 0 the game or the script ended, 2 bad usage, 3 a script line failed,\n"
    "  4 no display to open the window on\n";

const char* const kVersion = "Detective Murek " DETECTIVE_VERSION "\n";

std::optional<Options> parseCommandLine(const std::vector<std::string>& args, std::string& error) {
    Options o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Moves i onto the value, so that the loop's own ++i then passes over it. The next
        // argument is taken as it stands: "--script --headless" names a script "--headless". With
        // nothing left, it sets the error and the caller returns null.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--version") {
            o.version = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--list-scenes") {
            o.listScenes = true;
        } else if (a == "--script") {
            if (!value(o.script)) return std::nullopt;
        } else if (a == "--data-dir") {
            if (!value(o.dataDir)) return std::nullopt;
        } else if (a == "--assets") {
            if (!value(o.assets)) return std::nullopt;
        } else if (a == "--record") {
            if (!value(o.record)) return std::nullopt;
        } else if (a == "--first-pictures") {
            if (!value(o.firstPictures)) return std::nullopt;
        } else if (a == "--first-sounds") {
            if (!value(o.firstSounds)) return std::nullopt;
        } else if (a == "--pack-table") {
            if (!value(o.packTable)) return std::nullopt;
        } else if (a == "--pack-later") {
            if (!value(v)) return std::nullopt;
            // Only names from this list are stored, so the launcher passes no other to comesLater.
            // A repeated --pack-later adds to the list, where other options keep the last value
            // given.
            const auto packs = game::latePacks();
            if (std::find(packs.begin(), packs.end(), v) == packs.end()) {
                error = "--pack-later takes menus, shared or case_N, not " + v;
                return std::nullopt;
            }
            o.laterPacks.push_back(v);
        } else if (a == "--scene") {
            if (!value(o.scene)) return std::nullopt;
        } else if (a == "--environment") {
            if (!value(o.environment)) return std::nullopt;
            // An empty value is refused too, so an empty environment in the result means the
            // option was absent, and the launcher then consults DETECTIVE_ENVIRONMENT.
            if (o.environment != "device" && o.environment != "simulator") {
                error = "--environment is device or simulator";
                return std::nullopt;
            }
        } else if (a == "--clock") {
            if (!value(v)) return std::nullopt;
            // At most eighteen digits, so the largest value, 999999999999999999, stays below the
            // 64-bit limit of about 9.22e18 and stoll cannot throw. A sign is no digit, so "-5" is
            // refused.
            if (v.empty() || v.size() > 18 ||
                v.find_first_not_of("0123456789") != std::string::npos) {
                error = "--clock takes whole seconds since the epoch";
                return std::nullopt;
            }
            o.clock = std::stoll(v);
        } else {
            // A bare word ends here too. The parse stops at once, so "--help --nosuch" is an
            // error, not a request for help.
            error = "unknown option " + a;
            return std::nullopt;
        }
    }
    // Returns ahead of the checks below, so "--headless --help" gives the help without asking for
    // a script.
    if (o.help || o.version) return o;
    // Listing needs no script, because runGame prints the names and returns before runHeadless
    // would open one.
    if (o.headless && o.script.empty() && !o.listScenes) {
        error = "--headless needs --script FILE";
        return std::nullopt;
    }
    // runWindow never reads the script, so without this check it would be ignored in silence.
    if (!o.headless && !o.script.empty()) {
        error = "--script goes with --headless";
        return std::nullopt;
    }
    if (o.headless && !o.record.empty()) {
        error = "--record is for a window session";
        return std::nullopt;
    }
    return o;
}

}  // namespace app
