#pragma once
// Holds back what the libraries under SDL write to standard error while a device is opened (a
// missing Wayland runtime folder, ALSA finding no sound card), so that the player's terminal
// shows the game's one line about it instead. Set DETECTIVE_LIBRARY_CHATTER=1 to let it through.

#include <string>

namespace engine {

class LibraryChatter {
  public:
    LibraryChatter();
    ~LibraryChatter();
    LibraryChatter(const LibraryChatter&) = delete;
    LibraryChatter& operator=(const LibraryChatter&) = delete;

    // Gives standard error back and returns what was written to it meanwhile.
    std::string end();

  private:
    int saved_ = -1;
    int held_ = -1;
};

}  // namespace engine
