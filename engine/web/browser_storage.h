#pragma once
// The documents folder in a browser lives in memory over the page's persistent storage
// (IndexedDB); the page mounts and loads it before the game starts.

namespace engine {

// Copies the documents folder to the browser's storage, in the background. A write during a copy
// asks for one more copy after it; a failed copy is said on the console and the next write tries
// again, with nothing lost from the folder in memory. Where the page counts the copies its tabs
// store (Module.documentsGeneration), a tab whose copy is out of date stores nothing and tells the
// page (Module.onDocumentsTakenElsewhere). The first copy after the player's first touch asks the
// browser to keep the storage for good.
void saveDocumentsInBrowser();

}  // namespace engine
