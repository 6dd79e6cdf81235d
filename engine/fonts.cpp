/*
 * Opens a font once per size and weight and uses it both to measure and to draw, with an estimate
 * for the size and no surface where there is no font.
 */
#include "engine/fonts.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <iostream>

namespace engine {

FontLibrary::FontLibrary(FontFiles files) : files_(std::move(files)) {
    if (files_.regular.empty() && files_.bold.empty()) return;
    ready_ = TTF_WasInit() || TTF_Init() == 0;
    if (!ready_) std::cerr << "cannot start the font renderer: " << TTF_GetError() << "\n";
}

FontLibrary::~FontLibrary() {
    for (auto& [key, f] : fonts_)
        if (f) TTF_CloseFont(f);
}

TTF_Font* FontLibrary::font(const TextStyle& style) {
    const auto key = std::make_pair(style.size, style.bold);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    const std::string& file = style.bold ? files_.bold : files_.regular;
    TTF_Font* f = ready_ && !file.empty() ? TTF_OpenFont(file.c_str(), style.size) : nullptr;
    if (!f && ready_ && !file.empty()) std::cerr << "cannot open font " << file << "\n";
    // A failed open is kept as null too, so a bad file is tried and reported once per size and
    // weight.
    fonts_[key] = f;
    return f;
}

void FontLibrary::measure(const std::string& text, const TextStyle& style, int& w, int& h) {
    w = style.boxWidth;
    h = style.boxHeight;
    // A box with both sides set needs no font, so none is opened for it.
    if (w > 0 && h > 0) return;
    // The estimate is half the font size per byte: "door" at size 20 gives 4 * 20 / 2 = 40 wide
    // and 20 high. It stands when there is no font.
    int tw = static_cast<int>(text.size()) * style.size / 2, th = style.size;
    if (TTF_Font* f = font(style)) TTF_SizeUTF8(f, text.c_str(), &tw, &th);
    if (w <= 0) w = tw;
    if (h <= 0) h = th;
}

SDL_Surface* FontLibrary::render(const std::string& text, const TextStyle& style) {
    TTF_Font* f = font(style);
    if (!f || text.empty()) return nullptr;
    const SDL_Color colour{style.r, style.g, style.b, 255};
    const Uint32 wrap = style.boxWidth > 0 ? static_cast<Uint32>(style.boxWidth) : 0;
    return wrap ? TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), colour, wrap)
                : TTF_RenderUTF8_Blended(f, text.c_str(), colour);
}

}  // namespace engine
