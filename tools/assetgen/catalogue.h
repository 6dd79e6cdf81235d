#pragma once
// The list of every picture the game names: its file name, its size and how it is drawn.

#include <functional>
#include <string>
#include <vector>

#include "canvas.h"
#include "sizes.h"
#include "story.h"

namespace assetgen {

struct Picture {
    std::string name;
    Size size;
    std::function<void(Canvas&)> draw;
};

class Catalogue {
  public:
    void add(std::string name, Size size, std::function<void(Canvas&)> draw) {
        pictures_.push_back({std::move(name), size, std::move(draw)});
    }
    const std::vector<Picture>& pictures() const { return pictures_; }

  private:
    std::vector<Picture> pictures_;
};

// Each family adds its pictures; a family that needs story words reports a missing line.
void addMenuPictures(Catalogue& out);
void addHelpPictures(Catalogue& out);
bool addConversationPictures(Catalogue& out, const Story& story, std::string* error);
void addPuzzlePictures(Catalogue& out);
void addQuizPictures(Catalogue& out);
void addActionPictures(Catalogue& out);
void addFeedbackPictures(Catalogue& out);

// The animal each level A thanks the player with, and the case's conversation background it is
// told on (also level A's and B's).
std::string thanksPicture(int caseNumber);
std::string caseConversationBackground(int caseNumber);

// All families together, in a fixed order.
bool buildCatalogue(const Story& story, Catalogue* out, std::string* error);

}  // namespace assetgen
