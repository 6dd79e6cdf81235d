#pragma once
// Runs the built program on a script, as a player's session would run headless, and reads back
// what it printed, dumped and saved.

#include <sqlite3.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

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

// What a runner's `dump` wrote, as far as the scenario tests look at it.
struct ScenarioDump {
    struct Drawn {
        std::string file;
        double x = 0, y = 0, alpha = 0;
        bool tappable = false;
    };
    struct Channel {
        std::string state;  // stopped, playing or paused
        std::string sound;  // empty when none
    };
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

// Reads the runner's dump, one object or channel a line.
inline ScenarioDump readScenarioDump(const std::string& path) {
    static const std::regex object(
        R"re("image": "([^"]*)".*"x": ([-0-9.e]+), "y": ([-0-9.e]+).*"alpha": ([-0-9.e]+).*"tappable": (true|false))re");
    static const std::regex channel(
        R"re("channel": ([0-9]+), .*"state": "([a-z]+)", "sound": (?:"([^"]*)"|null))re");
    static const std::regex scene(R"re("scene": "([^"]*)")re");
    ScenarioDump d;
    std::istringstream in(readFile(path));
    for (std::string line; std::getline(in, line);) {
        std::smatch m;
        if (std::regex_search(line, m, object))
            d.objects.push_back(
                {m[1], std::stod(m[2]), std::stod(m[3]), std::stod(m[4]), m[5] == "true"});
        else if (std::regex_search(line, m, channel))
            d.channels[std::stoi(m[1])] = {m[2], m[3]};
        else if (d.scene.empty() && std::regex_search(line, m, scene))
            d.scene = m[1];
    }
    return d;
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
    const std::string command = std::string(DETECTIVE_BINARY) + " --headless --script '" +
                                scriptPath + "' --data-dir '" + dataDir + "' --assets '" +
                                DETECTIVE_ASSET_DIR + "' " + args + " >'" + outPath + "' 2>'" +
                                errPath + "'";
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

}  // namespace testing_support
