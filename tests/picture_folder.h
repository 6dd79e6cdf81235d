/*
 * Makes a folder under the system's temporary directory, named after the caller and the process id
 * so that test processes running at once do not share one, writes PNG files of given sizes into
 * it, and deletes it with the object.
 */
#pragma once
// A folder of small pictures of known sizes for the picture tests, removed afterwards.

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <filesystem>
#include <string>

struct PictureFolder {
    explicit PictureFolder(const std::string& name)
        : path(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(getpid()))) {
        std::filesystem::create_directories(path);
    }
    ~PictureFolder() { std::filesystem::remove_all(path); }
    bool write(const std::string& file, int w, int h) const {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        const bool ok = IMG_SavePNG(s, (path / file).string().c_str()) == 0;
        SDL_FreeSurface(s);
        return ok;
    }
    std::filesystem::path path;
};
