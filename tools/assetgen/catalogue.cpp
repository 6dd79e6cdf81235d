#include "catalogue.h"

namespace assetgen {

bool buildCatalogue(const Story& story, Catalogue* out, std::string* error) {
    addMenuPictures(*out);
    addHelpPictures(*out);
    if (!addConversationPictures(*out, story, error)) return false;
    addPuzzlePictures(*out);
    addQuizPictures(*out);
    addActionPictures(*out);
    return true;
}

}  // namespace assetgen
