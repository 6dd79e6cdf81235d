#pragma once
// Pictures by file name from the resource folder. A picture's size is read from its PNG header
// alone, so a run that never draws it never decodes it. Pictures the current screen no longer
// uses stay in a cache of a fixed budget, the most recently used first, so going back to a
// screen does not decode its pictures again. A missing or unreadable picture is reported once on
// stderr and replaced by a plain placeholder, so the screen still works.

#include <cstdint>
#include <map>
#include <set>
#include <string>

struct SDL_Surface;

namespace engine {

class ImageLibrary {
  public:
    static constexpr int kPlaceholderSize = 64;
    // About a dozen full-screen pictures.
    static constexpr std::int64_t kDefaultCacheBytes = 32ll << 20;

    explicit ImageLibrary(std::string resourceDir, std::int64_t cacheBytes = kDefaultCacheBytes)
        : resourceDir_(std::move(resourceDir)), cacheBytes_(cacheBytes) {}
    ~ImageLibrary();
    ImageLibrary(const ImageLibrary&) = delete;
    ImageLibrary& operator=(const ImageLibrary&) = delete;

    // Never null; decodes the picture again if its pixels were let go.
    SDL_Surface* surface(const std::string& file);
    // From the file's header when it has not been decoded.
    void sizeOf(const std::string& file, int& w, int& h);
    // The pixels now live elsewhere (a texture): the surface is freed, the picture stays held.
    void letGoOfSurface(const std::string& file);

    // Keeps every picture named in `inUse`, and of the others the most recently used while they
    // fit the cache's budget; frees the rest. Counts a new generation, by which renderers know to
    // drop their copies of what is no longer held.
    void releaseAllBut(const std::set<std::string>& inUse);
    bool holds(const std::string& file) const { return pictures_.count(file) > 0; }
    bool decoded(const std::string& file) const;
    std::uint64_t generation() const { return generation_; }
    // Decoded bytes of the held pictures that the last `releaseAllBut` was not told are in use.
    std::int64_t cachedBytes() const;
    std::int64_t cacheBudget() const { return cacheBytes_; }

  private:
    struct Picture {
        SDL_Surface* surface = nullptr;
        int w = 0;
        int h = 0;
        bool pixels = false;  // decoded once, whether the surface or a texture holds them now
        bool inUse = false;
        std::uint64_t lastUse = 0;
        std::int64_t bytes() const { return pixels ? std::int64_t{w} * h * 4 : 0; }
    };
    bool ours(const std::string& file) const;
    Picture& entry(const std::string& file);

    std::string resourceDir_;
    std::int64_t cacheBytes_;
    std::map<std::string, Picture> pictures_;
    std::uint64_t generation_ = 0;
};

}  // namespace engine
