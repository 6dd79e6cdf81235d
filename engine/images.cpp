#include "engine/images.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <iostream>
#include <vector>

#include "engine/background_decoder.h"

namespace engine {

namespace {

// A plain grey frame of `w` x `h`, so a screen keeps its layout without the picture.
SDL_Surface* placeholder(int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 200, 200, 200, 255));
    const SDL_Rect inner{4, 4, w - 8, h - 8};
    SDL_FillRect(s, &inner, SDL_MapRGBA(s->format, 240, 240, 240, 255));
    return s;
}

// Width and height from the IHDR chunk that every PNG starts with; false when the file does not
// start like a PNG.
bool readPngSize(const std::string& path, int& w, int& h) {
    std::ifstream in(path, std::ios::binary);
    std::array<unsigned char, 24> head{};
    if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return false;
    static constexpr unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (!std::equal(std::begin(kSignature), std::end(kSignature), head.begin())) return false;
    if (head[12] != 'I' || head[13] != 'H' || head[14] != 'D' || head[15] != 'R') return false;
    auto bigEndian = [&head](int at) {
        return static_cast<std::uint32_t>(head[at]) << 24 | head[at + 1] << 16 | head[at + 2] << 8 |
               head[at + 3];
    };
    const std::uint32_t width = bigEndian(16), height = bigEndian(20);
    // The format allows 2^31 - 1; no picture of a 960 x 640 game comes near the limit kept here.
    constexpr std::uint32_t kLargest = 1 << 15;
    if (width == 0 || height == 0 || width > kLargest || height > kLargest) return false;
    w = static_cast<int>(width);
    h = static_cast<int>(height);
    return true;
}

// A picture stored whole: its rectangle is all of it.
PictureFrame whole(int w, int h) { return {w, h, 0, 0, w, h}; }

}  // namespace

ImageLibrary::ImageLibrary(std::string resourceDir, std::int64_t cacheBytes)
    : resourceDir_(std::move(resourceDir)),
      cacheBytes_(cacheBytes),
      frames_(readPictureFrames(resourceDir_)) {}

ImageLibrary::~ImageLibrary() {
    decoder_.reset();
    for (auto& [name, p] : pictures_)
        if (p.surface) SDL_FreeSurface(p.surface);
}

// A name that climbs out of the resource folder is not a picture of ours.
bool ImageLibrary::ours(const std::string& file) const {
    return file.find("..") == std::string::npos && !file.empty() && file.front() != '/';
}

ImageLibrary::Picture& ImageLibrary::entry(const std::string& file) {
    Picture& p = pictures_[file];
    p.lastUse = generation_;
    return p;
}

bool ImageLibrary::frameFromHeader(const std::string& file, Picture& p) const {
    int w = 0, h = 0;
    if (!ours(file) || !readPngSize(resourceDir_ + "/" + file, w, h)) return false;
    p.frame = whole(w, h);
    if (!frames_) return true;
    const auto listed = frames_->find(file);
    if (listed == frames_->end()) return true;
    const PictureFrame& f = listed->second;
    if (f.cw == w && f.ch == h) {
        p.frame = f;
    } else {
        // The file was replaced after the table was written: show it as it is stored.
        std::cerr << kPictureFrameTable << " in " << resourceDir_ << " gives " << file << " as "
                  << f.cw << " x " << f.ch << ", but the file holds " << w << " x " << h
                  << "; showing it untrimmed\n";
    }
    return true;
}

bool ImageLibrary::tooLarge(const std::string& file, int& w, int& h) const {
    return readPngSize(resourceDir_ + "/" + file, w, h) &&
           std::int64_t{w} * h > ImageLibrary::kMostPixels;
}

SDL_Surface* ImageLibrary::load(const std::string& file) const {
    int w = 0, h = 0;
    // The PNG decoder's own sums overflow on pictures this large and crash the game.
    if (!ours(file) || tooLarge(file, w, h)) return nullptr;
    return IMG_Load((resourceDir_ + "/" + file).c_str());
}

SDL_Surface* ImageLibrary::standIn(const std::string& file) const {
    int w = 0, h = 0;
    if (ours(file) && tooLarge(file, w, h)) {
        std::cerr << "picture " << file << " in " << resourceDir_ << " is " << w << " x " << h
                  << ", more than the " << kMostPixels
                  << " pixels a picture may have; showing a placeholder\n";
    } else {
        std::cerr << "missing picture " << file << " in " << resourceDir_
                  << "; showing a placeholder\n";
    }
    // At the size the generator drew it, where the frame table knows it, so a button keeps its
    // size and its hit area.
    w = h = kPlaceholderSize;
    if (frames_)
        if (const auto listed = frames_->find(file); listed != frames_->end())
            w = listed->second.w, h = listed->second.h;
    return placeholder(w, h);
}

void ImageLibrary::adopt(Picture& p, const std::string& file, SDL_Surface* s) {
    if (p.frame.w == 0) frameFromHeader(file, p);
    if (!s) s = standIn(file);
    p.surface = s;
    p.pixels = true;
    // The decoded size is the one drawn; a header that promised another no longer counts.
    if (s->w != p.frame.cw || s->h != p.frame.ch) p.frame = whole(s->w, s->h);
}

SDL_Surface* ImageLibrary::surface(const std::string& file) {
    Picture& p = entry(file);
    if (p.surface) return p.surface;
    SDL_Surface* s = nullptr;
    if (!decoder_ || decoder_->claim(file, s) != BackgroundDecoder::Claim::Decoded) {
        s = load(file);
        ++decodedHere_;
    }
    adopt(p, file, s);
    return p.surface;
}

PictureFrame ImageLibrary::frameOf(const std::string& file) {
    Picture& p = entry(file);
    // Not a readable PNG: decoding it says why and stands a placeholder in.
    if (p.frame.w == 0 && !frameFromHeader(file, p)) surface(file);
    return p.frame;
}

void ImageLibrary::sizeOf(const std::string& file, int& w, int& h) {
    const PictureFrame f = frameOf(file);
    w = f.w;
    h = f.h;
}

const ImageLibrary::Opacity& ImageLibrary::opacityOf(const std::string& file) {
    auto known = opacities_.find(file);
    if (known != opacities_.end()) return known->second;
    Opacity& o = opacities_[file];
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface(file), SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return o;
    const PictureFrame f = frameOf(file);
    o.x = f.x, o.y = f.y, o.w = rgba->w, o.h = rgba->h;
    o.alpha.resize(static_cast<std::size_t>(o.w) * o.h);
    SDL_LockSurface(rgba);
    int minX = o.w, minY = o.h, maxX = -1, maxY = -1;
    for (int y = 0; y < o.h; ++y) {
        const auto* row = static_cast<const unsigned char*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < o.w; ++x) {
            o.alpha[y * o.w + x] = row[x * 4 + 3];
            if (!o.drawn(x, y)) continue;
            minX = std::min(minX, x), maxX = std::max(maxX, x);
            minY = std::min(minY, y), maxY = std::max(maxY, y);
        }
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    if (maxX >= 0) {
        o.visibleX = o.x + minX, o.visibleY = o.y + minY;
        o.visibleW = maxX - minX + 1, o.visibleH = maxY - minY + 1;
    }
    return o;
}

void ImageLibrary::letGoOfSurface(const std::string& file) {
    auto it = pictures_.find(file);
    if (it == pictures_.end() || !it->second.surface) return;
    SDL_FreeSurface(it->second.surface);
    it->second.surface = nullptr;
}

bool ImageLibrary::decoded(const std::string& file) const {
    auto it = pictures_.find(file);
    return it != pictures_.end() && it->second.pixels;
}

std::vector<std::string> ImageLibrary::setAside(const std::set<std::string>& inUse,
                                                const std::vector<std::string>& ahead,
                                                std::int64_t& kept) {
    std::vector<std::string> toDecode;
    for (const std::string& file : ahead) {
        if (inUse.count(file)) continue;
        const bool known = pictures_.count(file) > 0;
        Picture& p = pictures_[file];
        // A file with no readable header is left to be decoded, and reported, when it is drawn.
        if (p.frame.w == 0 && !frameFromHeader(file, p)) {
            if (!known) pictures_.erase(file);
            continue;
        }
        if (p.ahead) continue;  // named twice
        // What decoding it costs: the stored pixels, which for a trimmed picture are its content.
        const std::int64_t bytes = std::int64_t{p.frame.cw} * p.frame.ch * 4;
        if (kept + bytes > cacheBytes_) continue;
        kept += bytes;
        p.ahead = true;
        p.lastUse = generation_;
        if (!p.pixels) toDecode.push_back(file);
    }
    return toDecode;
}

void ImageLibrary::releaseAllBut(const std::set<std::string>& inUse,
                                 const std::vector<std::string>& ahead) {
    for (auto& [name, p] : pictures_) {
        p.inUse = inUse.count(name) > 0;
        p.ahead = false;
        if (p.inUse) p.lastUse = generation_;
    }
    std::erase_if(opacities_, [&inUse](const auto& named) { return !inUse.count(named.first); });
    std::int64_t kept = 0;
    const std::vector<std::string> toDecode =
        decoder_ ? setAside(inUse, ahead, kept) : std::vector<std::string>{};
    std::vector<std::map<std::string, Picture>::iterator> cached;
    for (auto it = pictures_.begin(); it != pictures_.end(); ++it)
        if (!it->second.inUse && !it->second.ahead) cached.push_back(it);
    std::sort(cached.begin(), cached.end(),
              [](auto a, auto b) { return a->second.lastUse > b->second.lastUse; });
    for (auto named : cached) {
        Picture& p = named->second;
        // A picture never decoded costs nothing to keep; neither does one that fits.
        if (p.bytes() == 0 || kept + p.bytes() <= cacheBytes_) {
            kept += p.bytes();
            continue;
        }
        if (p.surface) SDL_FreeSurface(p.surface);
        pictures_.erase(named);
    }
    if (decoder_) decoder_->request(toDecode);
    ++generation_;
}

void ImageLibrary::startPreparing() {
    if (decoder_ || !BackgroundDecoder::supported()) return;
    // SDL_image sets its PNG decoder up on first use, which is not safe from two threads at once.
    IMG_Init(IMG_INIT_PNG);
    decoder_ = std::make_unique<BackgroundDecoder>([this](const std::string& file) {
        ++decodedAhead_;
        return load(file);
    });
}

std::vector<std::string> ImageLibrary::collectPrepared() {
    std::vector<std::string> names;
    if (!decoder_) return names;
    for (BackgroundDecoder::Finished& f : decoder_->takeFinished()) {
        auto it = pictures_.find(f.file);
        const std::int64_t bytes = f.product ? std::int64_t{f.product->w} * f.product->h * 4 : 0;
        const bool wanted = it != pictures_.end() && it->second.ahead && !it->second.pixels &&
                            (it->second.inUse || cachedBytes() + bytes <= cacheBytes_);
        if (!wanted) {
            if (f.product) SDL_FreeSurface(f.product);
            continue;
        }
        adopt(it->second, f.file, f.product);
        names.push_back(f.file);
    }
    return names;
}

void ImageLibrary::waitForPreparation() {
    if (decoder_) decoder_->waitUntilIdle();
}

std::int64_t ImageLibrary::cachedBytes() const {
    std::int64_t bytes = 0;
    for (const auto& [name, p] : pictures_)
        if (!p.inUse) bytes += p.bytes();
    return bytes;
}

}  // namespace engine
