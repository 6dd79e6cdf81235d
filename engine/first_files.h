#pragma once
// Which files each scene needs in its first frame, so that they can be decoded before the scene
// is built: the pictures it shows at once, and the sounds it loads. Read from a table in the
// resource folder ("SCENE FILE" a line, written when the game is built: `first_pictures.txt`,
// `first_sounds.txt`) and added to by what this run saw on each scene's first frame. A folder
// without the table is said once on stderr; a malformed line is skipped with its number.

#include <map>
#include <set>
#include <string>
#include <vector>

namespace engine {

// Files in the order first met, each once.
struct FileList {
    std::vector<std::string> ordered;
    std::set<std::string> known;
    void add(const std::string& file) {
        if (known.insert(file).second) ordered.push_back(file);
    }
};

class FirstFiles {
  public:
    static constexpr const char* kPictures = "first_pictures.txt";
    static constexpr const char* kSounds = "first_sounds.txt";

    // `table` is one of the names above.
    FirstFiles(std::string resourceDir, std::string table)
        : resourceDir_(std::move(resourceDir)), table_(std::move(table)) {}

    // In the table's order, then in the order first seen; read from the folder on first use.
    const std::vector<std::string>& of(const std::string& scene);
    void learn(const std::string& scene, const std::vector<std::string>& files);

  private:
    void read();

    std::string resourceDir_;
    std::string table_;
    bool read_ = false;
    std::map<std::string, FileList> scenes_;
};

}  // namespace engine
