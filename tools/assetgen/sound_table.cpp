// Writes a folder's table of sound lengths again from the files now in it, for a copy of the
// sounds encoded anew (the web page's), whose lengths differ a little from the originals'.
//   sound_table FOLDER...   each FOLDER holds the table naming its sounds
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/audio/sound_length.h"

namespace fs = std::filesystem;

namespace {

bool retable(const fs::path& folder) {
    const fs::path path = folder / engine::kSoundLengthTable;
    std::vector<std::string> comments, names;
    {
        std::ifstream in(path);
        if (!in) {
            std::cerr << "sound_table: " << path.string() << " cannot be read\n";
            return false;
        }
        for (std::string line; std::getline(in, line);) {
            std::istringstream fields(line);
            std::string name;
            if (line.empty() || line[0] == '#')
                comments.push_back(line);
            else if (fields >> name)
                names.push_back(name);
        }
    }
    std::ostringstream table;
    for (const std::string& comment : comments) table << comment << '\n';
    for (const std::string& name : names) {
        const std::int64_t ms = engine::decodedSoundLengthMs((folder / name).string());
        if (ms < 0) {
            std::cerr << "sound_table: " << (folder / name).string() << " cannot be decoded\n";
            return false;
        }
        table << name << ' ' << ms << '\n';
    }
    std::ofstream out(path);
    out << table.str();
    if (out.flush()) return true;
    std::cerr << "sound_table: " << path.string() << " cannot be written\n";
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: sound_table FOLDER...\n";
        return 2;
    }
    bool ok = true;
    for (int i = 1; i < argc; ++i) ok = retable(argv[i]) && ok;
    return ok ? 0 : 1;
}
