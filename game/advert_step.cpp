#include "game/advert_step.h"

#include <memory>

#include "game/scene_names.h"

namespace app {

namespace {

using engine::AdvertKind;

// The kind each family of scenes asks for; the families left out have no step.
struct AdvertRow {
    scenes::Family family;
    AdvertKind kind;
};
constexpr AdvertRow kAdvertTable[] = {
    {scenes::Family::CaseBoard, AdvertKind::Interstitial},
    {scenes::Family::MainMenu, AdvertKind::Banner},
    {scenes::Family::CaseMenu, AdvertKind::Banner},
    {scenes::Family::StoryIntro, AdvertKind::Banner},
    {scenes::Family::Level, AdvertKind::Banner},
    {scenes::Family::EndScreen, AdvertKind::Banner},
};

void request(engine::Engine& engine, AdvertKind kind) {
    engine::AdvertRequest r;
    r.kind = kind;
    r.at = engine.device().screenOrigin();
    engine.adverts().show(r);
}

// Every event is written to the console, and an error is answered by a banner request. The
// error that answers that banner is written but not answered again: a service that keeps failing
// would otherwise be asked without end. Each step gets a fresh listener, so each screen's
// request starts a chain of its own.
engine::AdvertListener listener(engine::Engine& engine) {
    auto answered = std::make_shared<bool>(false);
    return [&engine, answered](const engine::AdvertEvent& event) {
        engine.console().line(kAdvertListenerLine + event.response);
        if (!event.isError || *answered) return;
        *answered = true;
        request(engine, AdvertKind::Banner);
    };
}

// Made once and kept on top of the overlays, so it stays over every screen; a later entry only
// lifts it above anything laid over the screens since.
void showSimulatorNotice(engine::Engine& engine) {
    const auto& overlays = engine.overlays();
    for (const auto& child : overlays->children()) {
        if (child->kind() == engine::DisplayObject::Kind::Text &&
            static_cast<const engine::Text&>(*child).text() == kSimulatorNotice) {
            overlays->insert(child);
            return;
        }
    }
    engine::TextStyle style;
    style.size = 22;
    style.bold = true;
    style.boxWidth = 290;
    style.boxHeight = 300;
    style.r = style.g = style.b = 255;
    auto notice = engine.newText(kSimulatorNotice, style, 0);
    notice->x = (960 - style.boxWidth) / 2.0;
    notice->y = (640 - style.boxHeight) / 2.0;
    overlays->insert(notice);
}

}  // namespace

std::optional<AdvertKind> advertKindOf(const std::string& scene) {
    const auto known = scenes::find(scene);
    if (!known) return std::nullopt;
    for (const AdvertRow& row : kAdvertTable)
        if (known->family == row.family) return row.kind;
    return std::nullopt;
}

void advertStep(engine::Engine& engine, AdvertKind kind) {
    const std::string& publisher = engine.device().advertPublisherId();
    if (!publisher.empty())
        engine.adverts().initialise(kAdvertProvider, publisher, listener(engine));
    if (engine.device().environment() == "simulator")
        showSimulatorNotice(engine);
    else
        request(engine, kind);
}

std::function<void(engine::Engine&)> withAdvertStep(const std::string& scene,
                                                    std::function<void(engine::Engine&)> load) {
    const auto kind = advertKindOf(scene);
    if (!kind) return load;
    return [kind = *kind, load = std::move(load)](engine::Engine& engine) {
        advertStep(engine, kind);
        if (load) load(engine);
    };
}

}  // namespace app
