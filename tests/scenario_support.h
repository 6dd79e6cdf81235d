#pragma once
// Runs the built program on a script, as a player's session would run headless, and reads back
// what it printed, dumped and saved.

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "game/save_rows.h"
#include "game_harness.h"
#include "store/progress_store.h"
#include "store/seed.h"

namespace testing_support {

struct ScenarioResult {
    int status = -1;
    std::vector<std::string> out;  // standard output, one console line each
    std::string err;
};

inline std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// What a runner's `dump` wrote, as far as the scenario tests look at it; `json` holds all of it.
struct ScenarioDump {
    struct Drawn {
        std::string file;  // empty for a text
        std::string text;  // empty for a picture
        double x = 0, y = 0, alpha = 0;
        bool tappable = false;
        double w = 0, h = 0;
        std::string body;  // the name of the physics body that follows it ("" when unnamed)
        bool hasBody = false;
    };
    struct Channel {
        std::string state;  // stopped, playing or paused
        std::string sound;  // empty when none
    };
    nlohmann::json json;
    std::string scene;
    std::vector<Drawn> objects;  // bottom to top
    std::map<int, Channel> channels;

    // The topmost shown object showing `file`, or null.
    const Drawn* shown(const std::string& file) const {
        for (auto it = objects.rbegin(); it != objects.rend(); ++it)
            if (it->file == file && it->alpha > 0) return &*it;
        return nullptr;
    }
    // Every shown object showing `file`, bottom to top.
    std::vector<Drawn> shownAll(const std::string& file) const {
        std::vector<Drawn> out;
        for (const auto& o : objects)
            if (o.file == file && o.alpha > 0) out.push_back(o);
        return out;
    }
    // The sound playing on `channel`, or empty.
    std::string playing(int channel) const {
        auto it = channels.find(channel);
        return it != channels.end() && it->second.state == "playing" ? it->second.sound : "";
    }
    // The channel's state, and the sound on it if any: "stopped", "paused main_menu_Case_1_2.mp3".
    std::string channel(int channel) const {
        auto it = channels.find(channel);
        if (it == channels.end()) return "";
        return it->second.sound.empty() ? it->second.state
                                        : it->second.state + " " + it->second.sound;
    }
};

// A string field, or empty where it is null or missing.
inline std::string textOf(const nlohmann::json& object, const char* key) {
    auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Reads the dump as the runner wrote it; a dump that is not JSON fails the test and reads empty.
inline ScenarioDump readDumpText(const std::string& text, const std::string& where) {
    ScenarioDump d;
    d.json = nlohmann::json::parse(text, nullptr, false);
    if (!d.json.is_object()) {
        ADD_FAILURE() << where << " is not a JSON object:\n" << text;
        d.json = nlohmann::json::object();
        return d;
    }
    d.scene = textOf(d.json, "scene");
    for (const auto& o : d.json.value("objects", nlohmann::json::array())) {
        const auto body = o.find("body");
        const bool hasBody = body != o.end() && body->is_object();
        d.objects.push_back({textOf(o, "image"), textOf(o, "text"), o.value("x", 0.0),
                             o.value("y", 0.0), o.value("alpha", 0.0), o.value("tappable", false),
                             o.value("w", 0.0), o.value("h", 0.0),
                             hasBody ? textOf(*body, "name") : "", hasBody});
    }
    for (const auto& c : d.json.value("channels", nlohmann::json::array()))
        d.channels[c.value("channel", 0)] = {textOf(c, "state"), textOf(c, "sound")};
    return d;
}

inline ScenarioDump readScenarioDump(const std::string& path) {
    return readDumpText(readFile(path), path);
}

// Runs `detective --headless --script` on `script` with the documents folder `dataDir` and the
// further `args`; the script file and the captured streams live in `dataDir`'s parent.
inline ScenarioResult runScenario(const std::string& script, const std::string& dataDir,
                                  const std::string& args = "") {
    namespace fs = std::filesystem;
    const fs::path work = fs::path(dataDir).parent_path();
    const std::string scriptPath = (work / "scenario.script").string();
    std::ofstream(scriptPath) << script;
    const std::string outPath = (work / "scenario.out").string();
    const std::string errPath = (work / "scenario.err").string();
    // Strict, so that a screen leaving anything behind stops the run loudly, however the tests
    // are started.
    const std::string command = std::string("DETECTIVE_STRICT_TEARDOWN=1 ") + DETECTIVE_BINARY +
                                " --headless --script '" + scriptPath + "' --data-dir '" + dataDir +
                                "' --assets '" + DETECTIVE_ASSET_DIR + "' " + args + " >'" +
                                outPath + "' 2>'" + errPath + "'";
    ScenarioResult r;
    const int raw = std::system(command.c_str());
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::istringstream lines(readFile(outPath));
    for (std::string line; std::getline(lines, line);) r.out.push_back(line);
    r.err = readFile(errPath);
    return r;
}

// The flag of one row of the save file, or -1; `type` gets SQLite's type of the stored value.
inline int savedFlag(const std::string& file, store::Table table, const std::string& row,
                     int* type = nullptr) {
    sqlite3* db = nullptr;
    int value = -1;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        const std::string sql = std::string("SELECT flag, typeof(flag) FROM ") +
                                store::tableName(table) + " WHERE name = ?";
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK) {
            sqlite3_bind_text(stmt, 1, row.c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(stmt) == SQLITE_ROW) {
                value = sqlite3_column_int(stmt, 0);
                if (type) *type = sqlite3_column_type(stmt, 0);
            }
        }
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return value;
}

struct SavedRow {
    store::Table table;
    const char* row;
    int flag;
};

// The scratch folder of a scenario test: dumps written there are read back by name, and documents
// folders made there carry saves set up for the test.
struct ScenarioFolder : ::testing::Test {
    std::string work = freshFolder();
    void TearDown() override { std::filesystem::remove_all(work); }

    // The script line that dumps the stage under `name`.
    std::string dump(const std::string& name) const {
        return "dump " + work + "/" + name + ".json\n";
    }
    ScenarioDump dumped(const std::string& name) const {
        return readScenarioDump(work + "/" + name + ".json");
    }
    // A documents folder `name` whose save is the seed with `rows` set.
    std::string saveWith(const std::string& name, const std::vector<SavedRow>& rows) const {
        const std::string data = work + "/" + name;
        std::filesystem::create_directories(data);
        store::ProgressStore save(data, DETECTIVE_ASSET_DIR, rows::seed(),
                                  [](const std::string&) {});
        save.makeSureOfWorkingCopy();
        for (const SavedRow& r : rows) save.set(r.table, r.row, r.flag);
        return data;
    }
};

}  // namespace testing_support
