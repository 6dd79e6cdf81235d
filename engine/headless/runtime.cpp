/*
 * Prepares the device settings for a run, making a temporary documents folder when none is given
 * and deleting it when the runtime goes.
 */
#include "engine/headless/runtime.h"

#include <stdlib.h>

#include <filesystem>
#include <iostream>

namespace engine {

namespace fs = std::filesystem;

TemporaryFolder::TemporaryFolder() {
    std::error_code ec;
    std::string pattern = (fs::temp_directory_path(ec) / "detective-XXXXXX").string();
    // mkdtemp writes the real name over the six X's in place, so it needs a buffer it may change;
    // on failure `path_` stays empty and the destructor removes nothing.
    if (mkdtemp(pattern.data()))
        path_ = pattern;
    else
        std::cerr << "cannot make a temporary folder from " << pattern << "\n";
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    if (!path_.empty()) fs::remove_all(path_, ignored);
}

DeviceSettings HeadlessRuntime::deviceSettings(HeadlessSettings& settings,
                                               std::optional<TemporaryFolder>& temporary) {
    std::string documents = std::move(settings.documentsDir);
    if (documents.empty()) documents = temporary.emplace().path();
    Device::makeSureOfFolder(documents);
    return {documents,
            std::move(settings.resourceDir),
            std::move(settings.environment),
            settings.clockSeconds,
            true,
            std::move(settings.advertPublisherId)};
}

// `temporary_` and `mixer_` are declared before `engine_`, so they are ready when it is built and
// outlive it; keep that order.
HeadlessRuntime::HeadlessRuntime(const SceneRegistry& registry, HeadlessSettings settings)
    : engine_(registry, mixer_, deviceSettings(settings, temporary_), std::move(settings.engine)) {}

}  // namespace engine
