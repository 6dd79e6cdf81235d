/*
 * Plays a parsed script against the engine, one command after another. `run` picks the method for
 * each command and turns a failure into a message and an exit status; tests can call the same
 * methods directly. Of the methods here, `wait` is the one that steps the engine through frames,
 * so what a tap sets going over time needs a wait before the next dump or shot.
 */
#include "engine/headless/session.h"

#include <fstream>
#include <ostream>

namespace engine {

// Counted in the whole milliseconds a dump shows, not in exact frame time: from 33 ms, `wait 67`
// ends at 100 ms, on the first frame whose time is due, with no fraction carried over.
void HeadlessSession::wait(long long ms) {
    // The end is fixed before the first step, so a wait of 0 runs no frame.
    const std::int64_t due = engine_.clock().ms() + ms;
    while (engine_.clock().ms() < due && !engine_.exited()) engine_.step();
}

DisplayObject* HeadlessSession::findShown(const std::string& image, int nth) const {
    std::vector<DisplayObject*> all;
    engine_.root()->collect(all);
    int seen = 0;
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        DisplayObject* o = *it;
        if (o->kind() != DisplayObject::Kind::Image || !o->shown()) continue;
        // `seen` goes up only when the name matches. With door, key, door on the stage, the walk
        // starts at the last one, so an `nth` of 2 gives the first door; an `nth` below 1 finds
        // nothing.
        if (static_cast<Image*>(o)->file() == image && ++seen == nth) return o;
    }
    return nullptr;
}

bool HeadlessSession::tapOn(const std::string& image, int nth) {
    DisplayObject* o = findShown(image, nth);
    if (!o) return false;
    // The engine is handed a point and not the object, so it decides what the tap reaches there.
    const Point c = o->bounds().centre();
    engine_.tap(c.x, c.y);
    return true;
}

bool HeadlessSession::dump(const std::string& path) const {
    std::ofstream out(path);
    out << dumpJson() << "\n";
    // The bytes reach the file only as it closes: a full disk shows there, not before.
    out.close();
    // The stream keeps an earlier failure, so a file that could not be opened is caught here as
    // well.
    return !out.fail();
}

int HeadlessSession::run(const std::vector<ScriptCommand>& commands, std::ostream& err) {
    for (const ScriptCommand& c : commands) {
        // Looked at before each command: whatever follows the app's own end is dropped, and the
        // script still counts as a success.
        if (engine_.exited()) return 0;
        bool ok = true;
        std::string why;
        switch (c.kind) {
            case ScriptCommand::Kind::Wait:
                wait(c.ms);
                break;
            case ScriptCommand::Kind::Tap:
                tap(c.x, c.y);
                break;
            case ScriptCommand::Kind::TapOn:
                ok = tapOn(c.text, c.nth);
                why = "no shown object shows " + c.text;
                break;
            case ScriptCommand::Kind::Key:
                key(c.text);
                break;
            case ScriptCommand::Kind::Shot:
                ok = shot(c.text);
                why = "cannot write the screenshot " + c.text;
                break;
            case ScriptCommand::Kind::Dump:
                ok = dump(c.text);
                why = "cannot write the dump " + c.text;
                break;
            case ScriptCommand::Kind::PackArrives:
                // Only a note: the arrival is passed on all the same and the script continues.
                if (engine_.packs().there(c.text))
                    err << "script line " << c.line << ": the pack " << c.text
                        << " was there already\n";
                engine_.packs().arrived(c.text);
                break;
            case ScriptCommand::Kind::AdvertEvent:
                if (engine_.adverts().initialisations().empty())
                    err << "script line " << c.line
                        << ": the advert client was never initialised (no publisher "
                           "identifier), so the event reaches no listener\n";
                advertEvent({c.text, c.isError});
                break;
        }
        if (!ok) {
            err << "script line " << c.line << ": " << why << "\n";
            return 3;
        }
    }
    return 0;
}

}  // namespace engine
