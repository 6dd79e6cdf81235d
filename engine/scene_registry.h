#pragma once
// Scenes by name: a load step that runs on every entry, then the constructor.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Engine;
class Scene;

struct SceneEntry {
    std::function<void(Engine&)> load;  // may be empty
    std::function<std::unique_ptr<Scene>(Engine&)> create;
    // The packs of files the scene needs; the switch to it waits until they are there.
    std::vector<std::string> packs = {};
};

class SceneRegistry {
  public:
    void add(const std::string& name, SceneEntry entry) { entries_[name] = std::move(entry); }
    const SceneEntry* find(const std::string& name) const {
        auto it = entries_.find(name);
        return it == entries_.end() ? nullptr : &it->second;
    }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& [name, entry] : entries_) out.push_back(name);
        return out;
    }

  private:
    std::map<std::string, SceneEntry> entries_;
};

}  // namespace engine
