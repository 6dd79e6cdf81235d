#include "engine/web/browser_storage.h"

#include <emscripten.h>

// clang-format off
EM_JS(void, syncDocumentsToBrowserStorage, (), {
    var sync = Module.documentsSync || (Module.documentsSync = {busy: false, again: false});
    if (sync.stopped) return;
    if (sync.busy) {
        sync.again = true;
        return;
    }
    // The page keeps count of the copies any tab of the game has stored: a copy read before
    // another tab's change must not overwrite that change.
    var generation = Module.documentsGeneration;
    if (generation && !generation.mayStore()) {
        sync.stopped = true;
        console.error("the save was changed in another tab of the game; this tab stores nothing more");
        if (Module.onDocumentsTakenElsewhere) Module.onDocumentsTakenElsewhere();
        return;
    }
    // A browser may clear storage it was not asked to keep. Asked once the player has touched the
    // page, so the seed's copy at the first start asks nothing and a browser that prompts has a
    // tap to answer.
    var touched = !navigator.userActivation || navigator.userActivation.hasBeenActive;
    if (!sync.keepAsked && touched && navigator.storage && navigator.storage.persist) {
        sync.keepAsked = true;
        navigator.storage.persist().then(function(kept) {
            if (!kept) console.warn("the browser did not agree to keep the save for good; it may clear it when space runs short");
        }, function() {});
    }
    sync.busy = true;
    FS.syncfs(false, function(error) {
        sync.busy = false;
        if (error) {
            console.error("the save could not be stored in the browser (" + error +
                          "); it is kept and stored again at the next change");
        } else if (generation) {
            generation.stored();
        }
        if (sync.again) {
            sync.again = false;
            _detective_save_documents();
        }
    });
});
// clang-format on

// For the copy that follows a copy, called back from the page's side.
extern "C" EMSCRIPTEN_KEEPALIVE void detective_save_documents() { syncDocumentsToBrowserStorage(); }

namespace engine {

void saveDocumentsInBrowser() { syncDocumentsToBrowserStorage(); }

}  // namespace engine
