#include "engine/images.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <iostream>

namespace engine {

namespace {

SDL_Surface* placeholder() {
    const int n = ImageLibrary::kPlaceholderSize;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, n, n, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 200, 200, 200, 255));
    const SDL_Rect inner{4, 4, n - 8, n - 8};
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

}  // namespace

ImageLibrary::~ImageLibrary() {
    for (auto& [name, s] : surfaces_) SDL_FreeSurface(s);
}

SDL_Surface* ImageLibrary::surface(const std::string& file) {
    if (auto it = surfaces_.find(file); it != surfaces_.end()) return it->second;
    SDL_Surface* s = ours(file) ? IMG_Load((resourceDir_ + "/" + file).c_str()) : nullptr;
    if (!s) {
        std::cerr << "missing picture " << file << " in " << resourceDir_
                  << "; showing a placeholder\n";
        s = placeholder();
    }
    surfaces_[file] = s;
    return s;
}

// A name that climbs out of the resource folder is not a picture of ours.
bool ImageLibrary::ours(const std::string& file) const {
    return file.find("..") == std::string::npos && !file.empty() && file.front() != '/';
}

void ImageLibrary::releaseAllBut(const std::set<std::string>& inUse) {
    for (auto it = surfaces_.begin(); it != surfaces_.end();) {
        if (inUse.count(it->first)) {
            ++it;
            continue;
        }
        SDL_FreeSurface(it->second);
        it = surfaces_.erase(it);
    }
    std::erase_if(sizes_, [&inUse](const auto& entry) { return !inUse.count(entry.first); });
    ++generation_;
}

void ImageLibrary::sizeOf(const std::string& file, int& w, int& h) {
    if (auto it = surfaces_.find(file); it != surfaces_.end()) {
        w = it->second->w;
        h = it->second->h;
        return;
    }
    if (auto it = sizes_.find(file); it != sizes_.end()) {
        w = it->second.w;
        h = it->second.h;
        return;
    }
    if (ours(file) && readPngSize(resourceDir_ + "/" + file, w, h)) {
        sizes_[file] = {w, h};
        return;
    }
    // Not a readable PNG: decoding it says why and stands a placeholder in.
    SDL_Surface* s = surface(file);
    w = s->w;
    h = s->h;
}

}  // namespace engine
