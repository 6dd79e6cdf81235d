#include "engine/images.h"

#include <SDL.h>
#include <SDL_image.h>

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

}  // namespace

ImageLibrary::~ImageLibrary() {
    for (auto& [name, s] : surfaces_) SDL_FreeSurface(s);
}

SDL_Surface* ImageLibrary::surface(const std::string& file) {
    if (auto it = surfaces_.find(file); it != surfaces_.end()) return it->second;
    SDL_Surface* s = nullptr;
    // A name that climbs out of the resource folder is not a picture of ours.
    if (file.find("..") == std::string::npos && !file.empty() && file.front() != '/') {
        s = IMG_Load((resourceDir_ + "/" + file).c_str());
    }
    if (!s) {
        std::cerr << "missing picture " << file << " in " << resourceDir_
                  << "; showing a placeholder\n";
        s = placeholder();
    }
    surfaces_[file] = s;
    return s;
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
    ++generation_;
}

void ImageLibrary::sizeOf(const std::string& file, int& w, int& h) {
    SDL_Surface* s = surface(file);
    w = s->w;
    h = s->h;
}

}  // namespace engine
