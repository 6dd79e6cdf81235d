#include <cmath>
#include <sstream>

#include "engine/headless/session.h"

namespace engine {

namespace {

std::string quoted(const std::string& s) {
    std::string out = "\"";
    for (char ch : s) {
        const unsigned char c = static_cast<unsigned char>(ch);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += ch;
        } else if (c < 0x20) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", c);
            out += buf;
        } else {
            out += ch;
        }
    }
    return out + "\"";
}

// Whole numbers print without a fraction, so dumps read like the positions the game sets.
std::string num(double v) {
    if (std::fabs(v - std::round(v)) < 1e-9)
        return std::to_string(static_cast<long long>(std::round(v)));
    std::ostringstream out;
    out.precision(6);
    out << v;
    return out.str();
}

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

}  // namespace

std::string HeadlessSession::dumpJson() const {
    std::ostringstream out;
    out << "{ \"frame\": " << engine_.clock().frame() << ", \"time_ms\": " << engine_.clock().ms()
        << ", \"scene\": " << quoted(engine_.director().currentName())
        << ", \"exited\": " << (engine_.exited() ? "true" : "false") << ",\n  \"objects\": [";
    std::vector<DisplayObject*> all;
    engine_.root()->collect(all);
    bool first = true;
    for (DisplayObject* o : all) {
        const Box b = o->bounds();
        const bool isImage = o->kind() == DisplayObject::Kind::Image;
        out << (first ? "\n    " : ",\n    ")
            << "{ \"image\": " << (isImage ? quoted(static_cast<Image*>(o)->file()) : "null")
            << ", \"text\": " << (isImage ? "null" : quoted(static_cast<Text*>(o)->text()))
            << ", \"x\": " << num(b.x) << ", \"y\": " << num(b.y) << ", \"w\": " << num(b.w)
            << ", \"h\": " << num(b.h) << ", \"alpha\": " << num(o->effectiveAlpha())
            << ", \"rotation\": " << num(o->rotation) << ", \"scale\": [" << num(o->xScale) << ", "
            << num(o->yScale) << "], \"tappable\": " << (o->hasTapHandler() ? "true" : "false")
            << " }";
        first = false;
    }
    out << "\n  ],\n  \"channels\": [";
    const Mixer& mixer = engine_.audio().mixer();
    for (int c = 1; c <= Mixer::kChannels; ++c) {
        const SoundId s = mixer.soundOn(c);
        out << (c == 1 ? "\n    " : ",\n    ") << "{ \"channel\": " << c
            << ", \"volume\": " << num(mixer.volume(c)) << ", \"state\": \""
            << stateName(mixer.state(c))
            << "\", \"sound\": " << (s ? quoted(mixer.nameOf(s)) : "null") << " }";
    }
    out << "\n  ],\n  \"timers\": " << engine_.timers().count() << ", \"physics\": \"none\" }";
    return out.str();
}

}  // namespace engine
