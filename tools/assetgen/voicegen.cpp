// voicegen: every line of story.txt and every help page's instruction read aloud, one MP3 a
// picture in the assets' voices/ folder. A line is synthesised again only when its spoken words
// or its speaker's voice change; the others keep their file.
//
//   voicegen --out DIR --cache FILE [--story FILE] [--spellings FILE] [--expect LIST] [--jobs N]

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <mutex>
#include <sstream>
#include <thread>
#include <vector>

#include "engine/audio/sound_length.h"
#include "help_words.h"
#include "mp3_writer.h"
#include "speech.h"
#include "spoken_words.h"
#include "story.h"
#include "voice_cast.h"

namespace fs = std::filesystem;
using namespace assetgen;

namespace {

// Raised when the way a line is turned into sound changes, so every voice is made again.
constexpr const char* kRecipe = "festival-slt-hts rubberband-formant sox-pitch 3";

struct Job {
    std::string file;  // "voices/game_1_intro_d1.mp3"
    std::string words;
    VoiceStyle style;
    std::string key;  // what the file was made from
};

// Cuts at the last dot; a name without one comes back whole, since substr then takes everything.
std::string stem(const std::string& picture) { return picture.substr(0, picture.rfind('.')); }

// Hashes the recipe, the three style numbers and the words into one text without spaces, which
// readCache can read back as a single word. For the hero the text goes on after the recipe as
// "|0|1|-2|" and then the words. A change to this layout or to the hash makes every voice again.
std::string keyOf(const std::string& words, const VoiceStyle& style) {
    std::ostringstream text;
    text << kRecipe << '|' << style.semitones << '|' << style.rate << '|' << style.formants << '|'
         << words;
    std::uint64_t h = 1469598103934665603ull;
    // Unsigned, so that a byte above 127 gives the same key whether or not the platform's char is
    // signed.
    for (unsigned char c : text.str()) h = (h ^ c) * 1099511628211ull;
    std::ostringstream hex;
    hex << std::hex << h;
    return hex.str();
}

// A cache that can't be opened gives an empty map, and so every voice is made. Pairs are split at
// white space, so a file name must hold no space.
std::map<std::string, std::string> readCache(const std::string& path) {
    std::map<std::string, std::string> made;
    std::ifstream in(path);
    std::string file, key;
    while (in >> file >> key) made[file] = key;
    return made;
}

// Stops at the first speaker without a voice, leaving the jobs so far without keys; main then
// gives up before using them.
bool collect(const Story& story, const SpokenWords& spoken, std::vector<Job>* jobs,
             std::string* error) {
    for (const auto& [picture, line] : story.lines()) {
        Job job{"voices/" + stem(picture) + ".mp3", spoken.spoken(line.words), {}, {}};
        if (!voiceStyleOf(line.speaker, &job.style)) {
            *error = picture + ": speaker '" + line.speaker + "' has no voice";
            return false;
        }
        jobs->push_back(job);
    }
    for (const HelpWords& page : helpPages()) {
        Job job{"voices/" + stem(page.picture) + ".mp3", spoken.spoken(page.instruction), {}, {}};
        voiceStyleOf("narrator", &job.style);
        jobs->push_back(job);
    }
    // Keys come last, when words and style are settled for story lines and help pages alike.
    for (Job& job : *jobs) job.key = keyOf(job.words, job.style);
    return true;
}

// Looks only at names in the list that start with "voices/", and gathers all that are missing so
// one run reports them together.
bool checkExpected(const std::string& list, const std::string& out, std::string* error) {
    std::ifstream in(list);
    if (!in) {
        *error = list + ": cannot be read";
        return false;
    }
    std::string name, missing;
    while (std::getline(in, name))
        if (name.rfind("voices/", 0) == 0 && !fs::exists(fs::path(out) / name))
            missing += "\n  " + name;
    if (missing.empty()) return true;
    *error = "expected voices were not written:" + missing;
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    std::string out, cache, expect, storyFile = ASSETGEN_STORY_FILE,
                                    spellings = ASSETGEN_SPELLINGS_FILE;
    // The value given for --jobs is held to 1 to 64; text that is no number reads as 0 and becomes
    // 1.
    unsigned jobs = 2;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string arg = argv[i], value = argv[i + 1];
        if (arg == "--out")
            out = value;
        else if (arg == "--cache")
            cache = value;
        else if (arg == "--story")
            storyFile = value;
        else if (arg == "--spellings")
            spellings = value;
        else if (arg == "--expect")
            expect = value;
        else if (arg == "--jobs")
            jobs = static_cast<unsigned>(std::clamp(std::atoi(value.c_str()), 1, 64));
    }
    // Flags come in pairs after the program's name, so a whole command has an odd argc: two flags
    // with values make 5. An even one means a flag lost its value.
    if (out.empty() || cache.empty() || argc % 2 == 0) {
        std::cerr << "usage: voicegen --out DIR --cache FILE [--story FILE] [--spellings FILE] "
                     "[--expect LIST] [--jobs N]\n";
        return 2;
    }
    std::string error;
    Story story;
    SpokenWords spoken;
    std::vector<Job> all;
    if (!story.load(storyFile, &error) || !spoken.load(spellings, &error) ||
        !collect(story, spoken, &all, &error)) {
        std::cerr << "voicegen: " << error << "\n";
        return 1;
    }

    const fs::path work = fs::path(cache).parent_path() / "voicegen-work";
    std::error_code ec;
    fs::create_directories(fs::path(out) / "voices", ec);
    fs::create_directories(work, ec);
    std::map<std::string, std::string> made = readCache(cache);
    std::vector<const Job*> todo;
    // An unknown file gets an empty entry here, which never equals a key, so it is queued.
    for (const Job& job : all)
        if (made[job.file] != job.key || !fs::exists(fs::path(out) / job.file))
            todo.push_back(&job);

    std::atomic<size_t> next{0};
    std::mutex lock;
    // Each thread draws the next index from the atomic counter, so no job is done twice. A failed
    // job doesn't stop the others, and only the first message is kept.
    auto worker = [&] {
        for (size_t i; (i = next++) < todo.size();) {
            const Job& job = *todo[i];
            std::vector<float> samples;
            std::string message;
            // Speaking and writing stay outside the lock so they can overlap. For
            // "voices/game_1_intro_d1.mp3" speak is handed the name "game_1_intro_d1".
            const bool ok = speak(job.words, job.style, work.string(),
                                  stem(fs::path(job.file).filename()), &samples, &message) &&
                            writeMp3((fs::path(out) / job.file).string(), samples, &message);
            std::lock_guard<std::mutex> guard(lock);
            if (ok)
                made[job.file] = job.key;
            else if (error.empty())
                error = job.file + ": " + message;
        }
    };
    std::vector<std::thread> threads;
    // Counts from 1 because the main thread works too: with 2 jobs, one thread is started.
    for (unsigned t = 1; t < jobs; ++t) threads.emplace_back(worker);
    worker();
    // After the joins, made and error can be read without the lock.
    for (auto& t : threads) t.join();

    // What was made is remembered even when another line failed, so the next run redoes less.
    std::ofstream keep(cache);
    // Entries with an outdated key, and files no longer in the story, drop out of the cache here.
    for (const Job& job : all)
        if (made.count(job.file) && made[job.file] == job.key)
            keep << job.file << ' ' << job.key << '\n';
    keep.close();
    // Headless runs learn each voice's length from this table instead of decoding it.
    if (error.empty()) {
        const fs::path table = fs::path(out) / "voices" / engine::kSoundLengthTable;
        std::ofstream lengths(table);
        lengths << "# decoded length in ms of each voice, as SDL_mixer plays it\n";
        // Covers every voice, not just those made in this run, because the table is written
        // afresh.
        for (const Job& job : all)
            lengths << fs::path(job.file).filename().string() << ' '
                    << engine::decodedSoundLengthMs((fs::path(out) / job.file).string()) << '\n';
        if (!lengths.flush()) error = table.string() + ": cannot be written";
    }
    if (error.empty() && !expect.empty()) checkExpected(expect, out, &error);
    if (!error.empty()) {
        std::cerr << "voicegen: " << error << "\n";
        return 1;
    }
    std::cout << "voicegen: " << todo.size() << " of " << all.size() << " voices made\n";
    return 0;
}
