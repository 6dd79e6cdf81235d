/*
 * Turns the running engine into one ordered JSON object and that object into text. `dumpState`
 * asks the clock, director, stage, mixer, physics and advert client for their state, and small
 * helpers build the entries. Positions, sizes and volumes pass through `number`, so rounding noise
 * does not make two dumps differ. `dumpText` then does the line breaks itself and leaves only the
 * single values to the JSON library.
 */
#include "engine/headless/dump.h"

#include <cmath>
#include <sstream>

#include "engine/engine.h"
#include "engine/headless/session.h"

namespace engine {

namespace {

// Whole numbers are written without a fraction, so dumps read like the positions the game sets.
DumpJson number(double v) {
    // 479.9999999999 is within 1e-9 of 480 and is written as 480, while 0.5 stays as it is. The
    // limit of 1e15 keeps the conversion inside the range of long long. Infinities and NaN fall
    // through and come out as null in the text.
    if (std::isfinite(v) && std::fabs(v - std::round(v)) < 1e-9 && std::fabs(v) < 1e15)
        return static_cast<long long>(std::round(v));
    return v;
}

// A null pointer gives JSON null while an empty name stays "", so a reader can tell the two apart.
DumpJson nameOrNull(const std::string* name) { return name ? DumpJson(*name) : DumpJson(); }

const char* stateName(ChannelState s) {
    switch (s) {
        case ChannelState::Playing:
            return "playing";
        case ChannelState::Paused:
            return "paused";
        case ChannelState::Free:
            break;
    }
    return "stopped";
}

// One drawn object, and the physics body that follows it, if any.
DumpJson boxEntry(const Box& b) {
    return {{"x", number(b.x)}, {"y", number(b.y)}, {"w", number(b.w)}, {"h", number(b.h)}};
}

bool sameBox(const Box& a, const Box& b) {
    // Compared as they would be written, so 10 against 10.0000000001 counts as the same and adds
    // no "hit" entry.
    return number(a.x) == number(b.x) && number(a.y) == number(b.y) && number(a.w) == number(b.w) &&
           number(a.h) == number(b.h);
}

DumpJson objectEntry(const DisplayObject& o, const Physics& physics, const TapTargets& taps) {
    const Box b = o.bounds();
    const bool isImage = o.kind() == DisplayObject::Kind::Image;
    const bool isText = o.kind() == DisplayObject::Kind::Text;
    DumpJson e;
    // The casts hold only because the kind was checked first. Both keys are written for each
    // object, with null where the kind does not fit, whereas "hit" and "body" are left out when
    // there is nothing to tell.
    e["image"] = nameOrNull(isImage ? &static_cast<const Image&>(o).file() : nullptr);
    e["text"] = nameOrNull(isText ? &static_cast<const Text&>(o).text() : nullptr);
    e["x"] = number(b.x);
    e["y"] = number(b.y);
    e["w"] = number(b.w);
    e["h"] = number(b.h);
    e["alpha"] = number(o.effectiveAlpha());
    e["rotation"] = number(o.rotation);
    e["scale"] = {number(o.xScale), number(o.yScale)};
    e["tappable"] = o.hasTapHandler();
    if (const Box hit = taps.areaOf(o); !sameBox(hit, b)) e["hit"] = boxEntry(hit);
    if (const Body body = physics.bodyOf(o); body.alive())
        e["body"] = {{"name", body.name()}, {"type", typeName(body.type())}};
    return e;
}

DumpJson objectEntries(Engine& engine) {
    std::vector<DisplayObject*> all;
    engine.root()->collect(all);
    DumpJson list = DumpJson::array();
    // The order is that of `collect`, which `findShown` walks from the back to find the topmost
    // object, so the topmost entry comes last.
    for (const DisplayObject* o : all)
        list.push_back(objectEntry(*o, engine.physics(), engine.tapTargets()));
    return list;
}

DumpJson channelEntry(const Mixer& mixer, int c) {
    const SoundId s = mixer.soundOn(c);
    const std::string name = s ? mixer.nameOf(s) : "";
    DumpJson e;
    e["channel"] = c;
    e["volume"] = number(mixer.volume(c));
    // What is heard: the volume, lowered under a voice that speaks.
    e["heard"] = number(std::round(mixer.heard(c) * 1e4) / 1e4);
    e["state"] = stateName(mixer.state(c));
    e["sound"] = nameOrNull(s ? &name : nullptr);
    return e;
}

DumpJson channelEntries(const Mixer& mixer) {
    DumpJson list = DumpJson::array();
    for (int c = 1; c <= Mixer::kChannels; ++c) list.push_back(channelEntry(mixer, c));
    return list;
}

// The latest advert requests of the run, in order (the count of all stands beside them).
DumpJson advertEntries(const AdvertClient& client) {
    DumpJson list = DumpJson::array();
    for (const AdvertRequest& r : client.requests()) {
        DumpJson e;
        e["kind"] = advertKindName(r.kind);
        e["x"] = number(r.at.x);
        e["y"] = number(r.at.y);
        e["child_directed"] = r.childDirected;
        e["rating"] = r.contentRating;
        list.push_back(std::move(e));
    }
    return list;
}

// What the client was last initialised with and how often; null when never.
DumpJson advertClientEntry(const AdvertClient& client) {
    // Has to come first, as `back()` on an empty list is undefined.
    if (client.initialisations().empty()) return nullptr;
    const AdvertClient::Initialisation& last = client.initialisations().back();
    DumpJson e;
    e["provider"] = last.provider;
    e["publisher"] = last.publisherId;
    e["initialisations"] = client.initialisations().size();
    return e;
}

// A name that is not valid UTF-8 is written with replacement characters rather than failing the
// whole dump.
std::string compact(const DumpJson& value) {
    // The indent of -1 keeps the value on one line, which the layout in `dumpText` relies on;
    // `false` leaves letters outside ASCII unescaped.
    return value.dump(-1, ' ', false, DumpJson::error_handler_t::replace);
}

}  // namespace

DumpJson dumpState(Engine& engine) {
    DumpJson d;
    d["frame"] = engine.clock().frame();
    d["time_ms"] = engine.clock().ms();
    d["scene"] = engine.director().currentName();
    d["exited"] = engine.exited();
    d["waiting"] = engine.director().waiting();
    d["objects"] = objectEntries(engine);
    d["channels"] = channelEntries(engine.audio().mixer());
    // Apart from the screens' channels, so readers of those see them as before.
    d["voice"] = channelEntry(engine.audio().mixer(), Mixer::kVoiceChannel);
    d["timers"] = engine.timers().count();
    d["physics"] = stateName(engine.physics().state());
    d["adverts"] = advertEntries(engine.adverts());
    d["advert_count"] = engine.adverts().requestCount();
    d["advert_client"] = advertClientEntry(engine.adverts());
    return d;
}

std::string dumpText(const DumpJson& state) {
    std::ostringstream out;
    out << "{";
    bool firstField = true;
    for (const auto& [key, value] : state.items()) {
        // The comma goes before each field but the first, so none is left over at the end. The key
        // is turned into JSON as well, which quotes and escapes it.
        out << (firstField ? "\n  " : ",\n  ") << compact(DumpJson(key)) << ": ";
        firstField = false;
        // An empty list is written here too, as [] beside its key. A list of two entries goes on
        // to take four lines: the key with its bracket, one for each entry, and the closing
        // bracket.
        if (!value.is_array() || value.empty()) {
            out << compact(value);
            continue;
        }
        out << "[";
        bool firstEntry = true;
        for (const auto& entry : value) {
            out << (firstEntry ? "\n    " : ",\n    ") << compact(entry);
            firstEntry = false;
        }
        out << "\n  ]";
    }
    out << "\n}";
    return out.str();
}

std::string HeadlessSession::dumpJson() const { return dumpText(dumpState(engine_)); }

}  // namespace engine
