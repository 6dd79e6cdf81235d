#pragma once
// Which pictures each scene shows in its first frame, so that they can be decoded before the scene
// is built. Read from a table in the resource folder (`first_pictures.txt`, "SCENE PICTURE" a
// line, written when the game is built) and added to by what this run saw on each scene's first
// frame. A folder without a table is said once on stderr; a malformed line is skipped with its
// number.

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace engine {

class FirstPictures {
  public:
    static constexpr const char* kFileName = "first_pictures.txt";

    explicit FirstPictures(std::string resourceDir) : resourceDir_(std::move(resourceDir)) {}

    // In the table's order, then in the order first seen; read from the folder on first use.
    const std::vector<std::string>& of(const std::string& scene);
    void learn(const std::string& scene, const std::vector<std::string>& pictures);

  private:
    struct Pictures {
        std::vector<std::string> ordered;
        std::set<std::string> known;
        void add(const std::string& picture);
    };
    void read();

    std::string resourceDir_;
    bool read_ = false;
    std::map<std::string, Pictures> scenes_;
};

}  // namespace engine
