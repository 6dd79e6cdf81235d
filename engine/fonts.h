#pragma once
// Text objects are drawn in the font the game names; sizes are measured with the same font so
// that hit tests and layout match what is drawn.

#include <map>
#include <string>

#include "engine/display.h"

typedef struct _TTF_Font TTF_Font;
struct SDL_Surface;

namespace engine {

// The font files of one family. Without them (or when they cannot be read) texts are measured by
// an estimate and not drawn.
struct FontFiles {
    std::string regular;
    std::string bold;
};

class FontLibrary {
  public:
    explicit FontLibrary(FontFiles files);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The size of the text as drawn: the style's box where it has one.
    void measure(const std::string& text, const TextStyle& style, int& w, int& h);
    // A new surface the caller frees; null when no font could be found.
    SDL_Surface* render(const std::string& text, const TextStyle& style);

  private:
    TTF_Font* font(const TextStyle& style);
    FontFiles files_;
    bool ready_ = false;
    std::map<std::pair<int, bool>, TTF_Font*> fonts_;
};

}  // namespace engine
