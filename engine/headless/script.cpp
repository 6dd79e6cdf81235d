/*
 * Turns the script's text into a list of commands, or into an error and no commands at the first
 * malformed line. Each line is split into words; the first picks the command, and the others are
 * checked before the command joins the list. Nothing is run here, so a slip in the last line shows
 * before any command has had an effect.
 */
#include "engine/headless/script.h"

#include <climits>
#include <cmath>
#include <sstream>
#include <string>

namespace engine {

namespace {

// The most a tap-on line may count, so its N fits the int it is kept in.
constexpr long long kMostNth = INT_MAX;

// Digits alone, from `least` to `most`; anything longer than `most` is refused before it is
// converted, so no number wraps.
bool wholeNumber(const std::string& word, long long least, long long most, long long& out) {
    // With a `most` of 3600000, seven digits long, "99999999" is refused here for its length and
    // "3600001" further down for its value. Leading zeros count towards the length, so "00000001"
    // is refused too.
    if (word.empty() || word.size() > std::to_string(most).size()) return false;
    for (char c : word)
        if (c < '0' || c > '9') return false;
    const long long value = std::stoll(word);
    if (value < least || value > most) return false;
    out = value;
    return true;
}

bool number(const std::string& word, double& out) {
    std::istringstream in(word);
    in >> out;
    // The whole word must be used up: "1.5" passes, but "12px" does not, because "px" is left
    // over.
    return in && in.eof() && std::isfinite(out);
}

}  // namespace

std::optional<std::vector<ScriptCommand>> parseScript(const std::string& source,
                                                      ScriptError& error) {
    std::vector<ScriptCommand> commands;
    std::istringstream lines(source);
    std::string raw;
    int lineNo = 0;
    // Holds `raw` and `lineNo` by reference, so it reports the line being read at the time of the
    // call; its nullopt is what `parseScript` returns.
    auto fail = [&](const std::string& message) {
        error = {lineNo, message + ": \"" + raw + "\""};
        return std::nullopt;
    };
    while (std::getline(lines, raw)) {
        ++lineNo;
        // In a file with Windows line ends the carriage return would otherwise end up in error
        // messages and in the advert event's response.
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        std::istringstream in(raw);
        std::vector<std::string> words;
        for (std::string w; in >> w;) words.push_back(w);
        if (words.empty() || words[0][0] == '#') continue;
        ScriptCommand c;
        c.line = lineNo;
        const std::string& verb = words[0];
        const std::size_t args = words.size() - 1;
        if (verb == "wait") {
            c.kind = ScriptCommand::Kind::Wait;
            // The count is tested first and `||` stops there, so `words[1]` is not read when it is
            // missing. The commands below keep the same order.
            if (args != 1 || !wholeNumber(words[1], 0, kLongestWaitMs, c.ms))
                return fail("wait takes milliseconds, at most " + std::to_string(kLongestWaitMs));
        } else if (verb == "tap") {
            c.kind = ScriptCommand::Kind::Tap;
            if (args != 2 || !number(words[1], c.x) || !number(words[2], c.y))
                return fail("tap takes X and Y");
        } else if (verb == "tap-on") {
            c.kind = ScriptCommand::Kind::TapOn;
            long long nth = 1;
            if (args < 1 || args > 2 || (args == 2 && !wholeNumber(words[2], 1, kMostNth, nth)))
                return fail("tap-on takes an image name and an optional N from 1 to " +
                            std::to_string(kMostNth));
            c.text = words[1];
            c.nth = static_cast<int>(nth);
        } else if (verb == "key") {
            c.kind = ScriptCommand::Kind::Key;
            if (args != 1) return fail("key takes a key name");
            c.text = words[1];
        } else if (verb == "pack-arrives") {
            c.kind = ScriptCommand::Kind::PackArrives;
            if (args != 1) return fail("pack-arrives takes a pack name");
            c.text = words[1];
        } else if (verb == "shot" || verb == "dump") {
            c.kind = verb == "shot" ? ScriptCommand::Kind::Shot : ScriptCommand::Kind::Dump;
            if (args != 1) return fail(verb + " takes a file name");
            c.text = words[1];
        } else if (verb == "advert-event") {
            c.kind = ScriptCommand::Kind::AdvertEvent;
            if (args < 1 || (words[1] != "error" && words[1] != "ok"))
                return fail("advert-event takes error or ok, then the response text");
            c.isError = words[1] == "error";
            // The response is the rest of the line as written, inner spaces and all.
            const std::size_t kindAt = raw.find(words[1], raw.find(verb) + verb.size());
            // From "advert-event error   No  fill " this keeps "No  fill". With nothing after the
            // kind the search finds no text, and the response stays empty.
            const std::size_t textAt = raw.find_first_not_of(" \t", kindAt + words[1].size());
            if (textAt != std::string::npos) c.text = raw.substr(textAt);
            while (!c.text.empty() && (c.text.back() == ' ' || c.text.back() == '\t'))
                c.text.pop_back();
        } else {
            return fail("unknown command");
        }
        commands.push_back(c);
    }
    // A script of blank lines and remarks gives an empty list, which is not an error.
    return commands;
}

}  // namespace engine
