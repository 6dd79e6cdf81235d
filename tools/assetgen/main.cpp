// assetgen: draws every picture, composes every sound and writes the seed save file of the game.
//
//   assetgen --out DIR [--expect LIST] [--sheet FILE] [--story FILE] [--jobs N]
//   assetgen --sheet FILE [--story FILE]     (the contact sheet alone, nothing else written)
//   assetgen --storyboard FILE [--story FILE]   (every conversation line as the screen shows it)
//   assetgen --icons DIR --icon-id ID        (the desktop icons alone, DIR/hicolor/NxN/apps/ID.png)

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "catalogue.h"
#include "contact_sheet.h"
#include "engine/audio/sound_length.h"
#include "engine/picture_frames.h"
#include "game/save_rows.h"
#include "icon.h"
#include "mp3_writer.h"
#include "store/seed.h"
#include "storyboard.h"
#include "trim.h"
#include "tunes.h"

namespace fs = std::filesystem;
using namespace assetgen;

namespace {

// An empty string means the option was not given. hardware_concurrency may return 0 when the count
// is unknown, and the outer max turns that into one thread.
struct Options {
    std::string out, expect, sheet, storyboard, icons, iconId, story = ASSETGEN_STORY_FILE;
    unsigned jobs = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
};

// Returns 2 for a bad command line, which lets a calling script tell it from the 1 of a failed
// run.
int usage(const std::string& problem) {
    std::fprintf(
        stderr,
        "assetgen: %s\n"
        "usage: assetgen --out DIR [--expect LIST] [--sheet FILE] [--story FILE] [--jobs N]\n"
        "       assetgen --sheet FILE [--story FILE]\n"
        "       assetgen --storyboard FILE [--story FILE]\n"
        "       assetgen --icons DIR --icon-id ID\n",
        problem.c_str());
    return 2;
}

// Reads the arguments in pairs, an option and its value, so a lone last argument is an error. A
// repeated option keeps its last value. The checks on combinations come after the loop because
// options may stand in any order.
bool parse(int argc, char** argv, Options* o, std::string* problem) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (i + 1 >= argc) {
            *problem = arg.rfind("--", 0) == 0 ? arg + " needs a value" : "unknown argument " + arg;
            return false;
        }
        std::string value = argv[++i];
        if (arg == "--out")
            o->out = value;
        else if (arg == "--expect")
            o->expect = value;
        else if (arg == "--sheet")
            o->sheet = value;
        else if (arg == "--storyboard")
            o->storyboard = value;
        else if (arg == "--story")
            o->story = value;
        else if (arg == "--icons")
            o->icons = value;
        else if (arg == "--icon-id")
            o->iconId = value;
        else if (arg == "--jobs") {
            try {
                // stoi throws when there is no number at the start or it does not fit an int, and
                // both end in the message below. Values outside the range are pulled in: 0 becomes
                // 1 and 500 becomes 64.
                o->jobs = static_cast<unsigned>(std::clamp(std::stoi(value), 1, 64));
            } catch (...) {
                *problem = "--jobs needs a whole number";
                return false;
            }
        } else {
            *problem = "unknown argument " + arg;
            return false;
        }
    }
    // True when exactly one of the two is given.
    if (o->icons.empty() != o->iconId.empty()) {
        *problem = "--icons and --icon-id go together";
        return false;
    }
    // --expect, --story and --jobs only adjust other work, so they do not count as something to
    // do.
    if (o->out.empty() && o->sheet.empty() && o->storyboard.empty() && o->icons.empty()) {
        *problem = "nothing to do: give --out, --sheet, --storyboard or --icons";
        return false;
    }
    return true;
}

// Runs tasks 0..count-1 on `jobs` threads; the first error message wins.
template <typename Task>
bool runAll(size_t count, unsigned jobs, Task task, std::string* error) {
    // The shared counter hands each index to exactly one thread. Tasks run at the same time and in
    // no fixed order, so each must write only to its own slots.
    std::atomic<size_t> next{0};
    std::mutex lock;
    bool ok = true;
    auto worker = [&] {
        for (size_t i; (i = next++) < count;) {
            std::string message;
            // A failure does not stop the others: the remaining tasks still run, and later
            // messages are dropped.
            if (task(i, &message)) continue;
            std::lock_guard<std::mutex> guard(lock);
            if (ok) *error = message;
            ok = false;
        }
    };
    std::vector<std::thread> threads;
    // Starts at 1 because the calling thread works too; with one job no thread is created.
    for (unsigned t = 1; t < jobs; ++t) threads.emplace_back(worker);
    worker();
    // The workers use this function's locals by reference, so all must be joined before `ok` is
    // read and the locals go away.
    for (auto& t : threads) t.join();
    return ok;
}

// The decoded length of every sound, so that headless runs need no audio device to learn them.
bool writeSoundLengths(const std::string& out, const std::vector<std::string>& sounds,
                       const std::vector<std::int64_t>& lengths, std::string* error) {
    const std::string path = (fs::path(out) / engine::kSoundLengthTable).string();
    std::ofstream table(path);
    table << "# decoded length in ms of each sound, as SDL_mixer plays it\n";
    // Row i pairs sounds[i] with lengths[i], so both lists must keep the same order and length.
    for (size_t i = 0; i < sounds.size(); ++i) table << sounds[i] << " " << lengths[i] << "\n";
    // Flushing pushes out the buffered text first, so a failed open or a full disk shows up in
    // this test.
    if (table.flush()) return true;
    *error = path + ": cannot be written";
    return false;
}

// Looks up each non-empty line of the list as a path under the output folder and gathers all the
// missing names, so one run reports the whole gap.
bool checkExpected(const Options& o, std::string* error) {
    std::ifstream list(o.expect);
    if (!list) {
        *error = o.expect + ": cannot be read";
        return false;
    }
    std::string name, missing;
    int count = 0;
    while (std::getline(list, name)) {
        if (name.empty()) continue;
        if (!fs::exists(fs::path(o.out) / name)) {
            missing += "\n  " + name;
            ++count;
        }
    }
    if (count == 0) return true;
    *error = std::to_string(count) + " expected files were not written:" + missing;
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    std::string problem;
    if (!parse(argc, argv, &o, &problem)) return usage(problem);

    std::string error;
    // Icons come before the story is loaded, so a run for icons alone works without a story file.
    if (!o.icons.empty()) {
        if (!labelFontInstalled(&error) || !writeIcons(o.icons, o.iconId, &error)) {
            std::fprintf(stderr, "assetgen: %s\n", error.c_str());
            return 1;
        }
        if (o.out.empty() && o.sheet.empty() && o.storyboard.empty()) return 0;
    }
    Story story;
    Catalogue catalogue;
    // The steps run left to right and stop at the first failure: the catalogue is built only from
    // a story that has loaded. The font is checked again because the icon branch may have been
    // skipped.
    if (!labelFontInstalled(&error) || !story.load(o.story, &error) ||
        !buildCatalogue(story, &catalogue, &error)) {
        std::fprintf(stderr, "assetgen: %s\n", error.c_str());
        return 1;
    }
    if (!o.storyboard.empty() && !writeStoryboard(o.storyboard, catalogue, story, &error)) {
        std::fprintf(stderr, "assetgen: %s\n", error.c_str());
        return 1;
    }
    if (o.out.empty() && o.sheet.empty()) return 0;
    if (!o.out.empty()) {
        std::error_code ec;
        fs::create_directories(o.out, ec);
        if (ec) {
            std::fprintf(stderr, "assetgen: %s: %s\n", o.out.c_str(), ec.message().c_str());
            return 1;
        }
    }

    const auto& pictures = catalogue.pictures();
    // Without --out the list is empty, so a run for the contact sheet alone composes no sound.
    const std::vector<std::string> sounds =
        o.out.empty() ? std::vector<std::string>{} : soundNames();
    // These are sized before any thread starts. Each task then fills its own element without a
    // lock, and no vector moves its storage meanwhile.
    std::vector<Thumbnail> thumbs(pictures.size());
    std::vector<StoredPicture> stored(pictures.size());
    std::vector<std::int64_t> lengths(sounds.size(), -1);
    // Sounds first: they take longest, so the threads finish together.
    auto task = [&](size_t i, std::string* message) {
        // Indices run through the sounds, then the pictures, then one last task for the save file.
        // With 40 sounds and 100 pictures, 0 to 39 are sounds, 40 to 139 pictures and 140 the save
        // file.
        if (i < sounds.size()) {
            Sound sound = composeSound(sounds[i]);
            const std::string path = (fs::path(o.out) / sound.name).string();
            if (!writeMp3(path, sound.samples, message)) return false;
            // Measured by decoding the file just written, so the table tells what a decoder yields
            // and not how many samples were composed.
            lengths[i] = engine::decodedSoundLengthMs(path);
            if (lengths[i] >= 0) return true;
            *message = path + ": written but cannot be decoded";
            return false;
        }
        i -= sounds.size();
        if (i == pictures.size()) {
            return o.out.empty() ||
                   store::writeSeedFile((fs::path(o.out) / "brennik.sqlite").string(), rows::seed(),
                                        message);
        }
        const Picture& p = pictures[i];
        Canvas canvas(p.size.w, p.size.h);
        p.draw(canvas);
        if (!canvas.healthy(message)) {
            *message = p.name + ": drawing failed: " + *message;
            return false;
        }
        // The thumbnail is made from the full canvas, before anything is trimmed.
        if (!o.sheet.empty()) thumbs[i] = {p.name, p.size, makeThumbnail(canvas)};
        if (o.out.empty()) return true;
        // The same box goes into the frame table and cuts the PNG. They must agree, because the
        // table is what records where the trimmed part belongs in the full picture.
        stored[i] = {p.name, p.size, contentBox(canvas)};
        return writeTrimmedPng(canvas, stored[i].stored, (fs::path(o.out) / p.name).string(),
                               message);
    };
    // The order matters: the tables and the sheet need the results of all tasks, and the expected
    // list is checked last so that it can also name the tables. The first failure skips the rest.
    if (!runAll(sounds.size() + pictures.size() + 1, o.jobs, task, &error) ||
        (!o.out.empty() && !writeSoundLengths(o.out, sounds, lengths, &error)) ||
        (!o.out.empty() && !writeFrameTable((fs::path(o.out) / engine::kPictureFrameTable).string(),
                                            stored, &error)) ||
        (!o.sheet.empty() && !writeContactSheet(o.sheet, thumbs, &error)) ||
        (!o.expect.empty() && !checkExpected(o, &error))) {
        std::fprintf(stderr, "assetgen: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
