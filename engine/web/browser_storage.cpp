#include "engine/web/browser_storage.h"

#include <emscripten.h>

// clang-format off
EM_JS(void, syncDocumentsToBrowserStorage, (), {
    var sync = Module.documentsSync || (Module.documentsSync = {busy: false, again: false});
    if (sync.busy) {
        sync.again = true;
        return;
    }
    sync.busy = true;
    FS.syncfs(false, function(error) {
        sync.busy = false;
        if (error) {
            console.error("the save could not be stored in the browser (" + error +
                          "); it is kept and stored again at the next change");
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
