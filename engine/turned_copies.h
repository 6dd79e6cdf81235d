#pragma once
// Pictures turned once and kept, for SDL's software renderer, which turns a picture through
// scratch copies of it at every draw: for a burst of spinning stars that costs more than the
// rest of the frame. A kept copy is drawn after with a plain scaled copy. Only pictures drawn
// turned in steps (`DisplayObject::turnStep`) are kept so, so there are few of them each.

#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <tuple>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class TurnedCopies {
  public:
    explicit TurnedCopies(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~TurnedCopies() { clear(); }
    TurnedCopies(const TurnedCopies&) = delete;
    TurnedCopies& operator=(const TurnedCopies&) = delete;

    // `picture` (the texture of `file`), mirrored across its upright axis if asked, then turned
    // `degrees` clockwise about its centre, at its own size, over transparent room: the copy's
    // centre is the picture's. Made at the first ask, and so draws into a texture of its own:
    // never ask while drawing within a clipped area. Null where the renderer cannot.
    SDL_Texture* of(const std::string& file, SDL_Texture* picture, double degrees, bool mirrored);
    // The copy made before, or null.
    SDL_Texture* find(const std::string& file, double degrees, bool mirrored) const;
    // Lets go of the copies of the pictures that are not `held`.
    void keepOnly(const std::function<bool(const std::string& file)>& held);
    void clear();

  private:
    using Key = std::tuple<std::string, long, bool>;  // file, hundredths of a degree, mirrored
    static Key keyOf(const std::string& file, double degrees, bool mirrored);
    SDL_Texture* make(SDL_Texture* picture, double degrees, bool mirrored) const;
    void destroy(const Key& key);

    SDL_Renderer* renderer_;
    std::map<Key, SDL_Texture*> copies_;
    std::deque<Key> order_;  // oldest first
    std::size_t bytes_ = 0;
};

}  // namespace engine
