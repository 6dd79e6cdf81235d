#pragma once
// Pictures by file name from the resource folder. A picture's size is read from its PNG header
// alone, so a run that never draws it never decodes it. A picture the folder's frame table lists
// is stored trimmed to its content: its size is the full one the table gives, and only the
// content's pixels are decoded. Pictures the current screen no longer
// uses stay in a cache of a fixed budget, the most recently used first, so going back to a
// screen does not decode its pictures again. Once preparing (in a window), the pictures the next
// screens will show are decoded ahead on a worker thread and kept over older cached ones, within
// the same budget. A missing, unreadable or oversized picture is reported once on stderr and
// replaced by a plain placeholder of the size the frame table gives it, so the screen still works.

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/background_decoder.h"
#include "engine/picture_frames.h"

struct SDL_Surface;

namespace engine {

class ImageLibrary {
  public:
    // The size of a missing picture's placeholder where the frame table does not know it.
    static constexpr int kPlaceholderSize = 64;
    // Sixteen million pixels (64 MiB decoded), far beyond any picture of the game; a larger one
    // is not decoded but shown as a placeholder.
    static constexpr std::int64_t kMostPixels = std::int64_t{1} << 24;
    // About a dozen full-screen pictures.
    static constexpr std::int64_t kDefaultCacheBytes = 32ll << 20;

    explicit ImageLibrary(std::string resourceDir, std::int64_t cacheBytes = kDefaultCacheBytes);
    // Waits for a picture being decoded ahead, drops the ones waiting.
    ~ImageLibrary();
    ImageLibrary(const ImageLibrary&) = delete;
    ImageLibrary& operator=(const ImageLibrary&) = delete;

    // Never null; decodes the picture again if its pixels were let go. Holds the stored pixels,
    // which lie at `frameOf(file)`'s rectangle within the picture's full size.
    SDL_Surface* surface(const std::string& file);
    // The full size, as the screens place the picture; from the file's header and the frame table
    // when it has not been decoded.
    void sizeOf(const std::string& file, int& w, int& h);
    // The full size and where the stored pixels lie within it (all of it for a picture stored
    // whole, or one whose file does not match its table entry).
    PictureFrame frameOf(const std::string& file);
    // Which pixels of a picture are drawn: opacity, one byte a pixel, row by row over the stored
    // rectangle (x, y, w, h, in the picture's points), and the box around the pixels of at least
    // `threshold` opacity. Kept while the picture is in use, so taps on it decode it once.
    struct Opacity {
        int x = 0, y = 0, w = 0, h = 0;
        std::vector<unsigned char> alpha;
        int visibleX = 0, visibleY = 0, visibleW = 0, visibleH = 0;
        static constexpr unsigned char threshold = 24;  // fainter is anti-aliasing, not drawing
        bool drawn(int px, int py) const { return alpha[py * w + px] >= threshold; }
    };
    const Opacity& opacityOf(const std::string& file);
    // The pixels now live elsewhere (a texture): the surface is freed, the picture stays held.
    void letGoOfSurface(const std::string& file);

    // Keeps every picture named in `inUse`; of the others, first those of `ahead` (most wanted
    // first) while they fit the cache's budget, when preparing, then the most recently used
    // while they fit what is left; frees the rest. The pictures of `ahead` not yet decoded are
    // handed to the worker. Counts a new generation, by which renderers know to drop their
    // copies of what is no longer held.
    void releaseAllBut(const std::set<std::string>& inUse,
                       const std::vector<std::string>& ahead = {});

    // From now on pictures are decoded ahead on a worker thread, where the platform has threads.
    void startPreparing();
    bool preparing() const { return decoder_ != nullptr; }
    // Takes in what the worker has decoded since the last call and returns their names; a picture
    // no longer wanted, or one that would no longer fit, is freed instead.
    std::vector<std::string> collectPrepared();
    // Until the worker has nothing left to decode (tests and benchmarks).
    void waitForPreparation();
    // How many pictures were decoded on the caller's thread, and how many ahead on the worker.
    struct Decodes {
        int here = 0;
        int ahead = 0;
    };
    Decodes decodes() const { return {decodedHere_, decodedAhead_.load()}; }

    bool holds(const std::string& file) const { return pictures_.count(file) > 0; }
    bool decoded(const std::string& file) const;
    std::uint64_t generation() const { return generation_; }
    // Decoded bytes of the held pictures that the last `releaseAllBut` was not told are in use.
    std::int64_t cachedBytes() const;
    std::int64_t cacheBudget() const { return cacheBytes_; }

  private:
    struct Picture {
        SDL_Surface* surface = nullptr;
        PictureFrame frame;   // w == 0 until the size is known
        bool pixels = false;  // decoded once, whether the surface or a texture holds them now
        bool inUse = false;
        bool ahead = false;  // wanted by the next screens; its bytes are set aside in the budget
        std::uint64_t lastUse = 0;
        std::int64_t bytes() const { return pixels ? std::int64_t{frame.cw} * frame.ch * 4 : 0; }
    };
    bool ours(const std::string& file) const;
    Picture& entry(const std::string& file);
    // The frame from the file's header and the table; false when the file has no readable header.
    bool frameFromHeader(const std::string& file, Picture& p) const;
    // The one decode, on either thread: null when the file is missing or unreadable.
    SDL_Surface* load(const std::string& file) const;
    // True, with the header's size, for a PNG with more than kMostPixels pixels.
    bool tooLarge(const std::string& file, int& w, int& h) const;
    // The placeholder for a picture that could not be decoded, after saying why.
    SDL_Surface* standIn(const std::string& file) const;
    // Takes a decoded surface (or, for null, says so and stands the placeholder in).
    void adopt(Picture& p, const std::string& file, SDL_Surface* s);
    // The pictures of `ahead` that fit the budget, marked and their bytes set aside; returns
    // those not yet decoded, and the bytes set aside in `kept`.
    std::vector<std::string> setAside(const std::set<std::string>& inUse,
                                      const std::vector<std::string>& ahead, std::int64_t& kept);

    std::string resourceDir_;
    std::int64_t cacheBytes_;
    std::optional<PictureFrames> frames_;  // none when the folder has no table
    std::map<std::string, Picture> pictures_;
    std::map<std::string, Opacity> opacities_;
    std::uint64_t generation_ = 0;
    int decodedHere_ = 0;
    std::atomic<int> decodedAhead_{0};
    // Last, so that it goes first: its worker reads the resource folder.
    std::unique_ptr<BackgroundDecoder> decoder_;
};

}  // namespace engine
