#pragma once
// Pictures by file name from the resource folder, decoded once and kept for the run. A picture's
// size is read from its PNG header alone, so a run that never draws it never decodes it. A
// missing or unreadable picture is reported once on stderr and replaced by a plain placeholder,
// so the screen still works.

#include <cstdint>
#include <map>
#include <set>
#include <string>

struct SDL_Surface;

namespace engine {

class ImageLibrary {
  public:
    static constexpr int kPlaceholderSize = 64;

    explicit ImageLibrary(std::string resourceDir) : resourceDir_(std::move(resourceDir)) {}
    ~ImageLibrary();
    ImageLibrary(const ImageLibrary&) = delete;
    ImageLibrary& operator=(const ImageLibrary&) = delete;

    // Never null.
    SDL_Surface* surface(const std::string& file);
    // From the file's header when it has not been decoded.
    void sizeOf(const std::string& file, int& w, int& h);

    // Frees every picture not named in `inUse`, so a long session holds only what its current
    // screen shows. Counts a new generation, by which renderers know to drop their copies.
    void releaseAllBut(const std::set<std::string>& inUse);
    bool holds(const std::string& file) const {
        return surfaces_.count(file) > 0 || sizes_.count(file) > 0;
    }
    bool decoded(const std::string& file) const { return surfaces_.count(file) > 0; }
    std::uint64_t generation() const { return generation_; }

  private:
    std::string resourceDir_;
    struct Size {
        int w = 0;
        int h = 0;
    };
    bool ours(const std::string& file) const;

    std::map<std::string, SDL_Surface*> surfaces_;
    std::map<std::string, Size> sizes_;
    std::uint64_t generation_ = 0;
};

}  // namespace engine
