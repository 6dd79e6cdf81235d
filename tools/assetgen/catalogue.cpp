#include "catalogue.h"

#include <set>

namespace assetgen {

bool buildCatalogue(const Story& story, Catalogue* out, std::string* error) {
    addMenuPictures(*out);
    addHelpPictures(*out);
    if (!addConversationPictures(*out, story, error)) return false;
    addPuzzlePictures(*out);
    addQuizPictures(*out);
    addActionPictures(*out);
    addFeedbackPictures(*out);
    // Two families drawing one file would leave it to whichever thread wrote last.
    std::set<std::string> names;
    for (const Picture& p : out->pictures())
        if (!names.insert(p.name).second) {
            *error = p.name + " is drawn twice";
            return false;
        }
    return true;
}

}  // namespace assetgen
