/*
 * Holds the game's tunes as short texts and turns one of them into samples on request.
 * `composeSound` looks up the score by file name, has `parseLine` read the melody into notes and
 * measure its beats, and lets `addBacking` append bass, chords and drums to the same list.
 * `render` from the synthesiser then mixes it all. Times are counted in beats and multiplied by
 * the seconds per beat only when a note is made, so a change of `bpm` moves melody and backing
 * together.
 */
#include "tunes.h"

#include <cctype>
#include <map>
#include <sstream>

#include "synth.h"

namespace assetgen {

namespace {

// Reads a melody such as "E5:1 G5:.5 r:1": note name with octave, then its length in beats.
std::vector<Note> parseLine(const std::string& text, double secondsPerBeat, Voice voice,
                            double volume, double* beats = nullptr) {
    // Semitones above C within one octave; sharps, flats and the octave are added further down.
    static const std::map<char, int> steps = {{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5},
                                              {'G', 7}, {'A', 9}, {'B', 11}};
    std::vector<Note> notes;
    std::istringstream in(text);
    std::string token;
    double at = 0;
    while (in >> token) {
        size_t colon = token.find(':');
        double length = std::stod(token.substr(colon + 1));
        std::string name = token.substr(0, colon);
        // A rest makes no note but still moves `at` forward, so it counts in the total of beats
        // too.
        if (name != "r") {
            int pitch = steps.at(name[0]);
            size_t i = 1;
            if (name[i] == '#') ++pitch, ++i;
            if (name[i] == 'b') --pitch, ++i;
            // MIDI puts C4 at 60, so octave 0 begins at 12, hence the + 1. "F#5" gives 5 + 1 + 12
            // * 6 = 78.
            pitch += 12 * (std::stoi(name.substr(i)) + 1);
            // The key is let go after nine tenths of the length, so that repeated notes are heard
            // apart.
            notes.push_back(
                {at * secondsPerBeat, length * secondsPerBeat * 0.9, pitch, voice, volume});
        }
        at += length;
    }
    if (beats) *beats = at;
    return notes;
}

// Chord symbols to MIDI roots and their thirds (major or minor).
void chordNotes(const std::string& chord, int* root, bool* minor) {
    // Roots lie in the octave from C3 to B3, leaving room for the bass an octave below. Only the
    // letter and an 'm' are read here; `addBacking` handles the flat.
    static const std::map<char, int> roots = {{'C', 48}, {'D', 50}, {'E', 52}, {'F', 53},
                                              {'G', 55}, {'A', 57}, {'B', 59}};
    *root = roots.at(chord[0]);
    *minor = chord.size() > 1 && chord[1] == 'm';
}

enum class Backing { OomPah, Arpeggio, Pad, Gallop };

// One tune as text. The melody alone sets the length, so in a loop the chords must fill the same
// number of beats, four to a chord: 16 chords go with a melody of 64 beats. Chords running past
// the end of a loop would sound over its start.
struct Score {
    const char* name;
    double bpm;
    const char* melody;
    Voice lead;
    const char* chords;  // one chord a bar, four beats each
    Backing backing;
    bool drums;
    bool loop;
    double tail;  // beats of ringing added after the last bar of a sound that does not loop
};

const Score kScores[] = {
    // Cheerful and bouncy: the main menu, the puzzles and the quizzes.
    {"main_menu_Case_1_2.mp3", 116,
     "E5:1 G5:1 C6:1 G5:1 D5:.5 E5:.5 F5:1 G5:2 A5:1 G5:1 E5:1 C5:1 F5:1 A5:1 G5:2 "
     "E5:.5 F5:.5 G5:1 C6:1 B5:.5 A5:.5 G5:1 D5:1 G5:2 A5:1 F5:1 D5:.5 E5:.5 F5:.5 B4:.5 "
     "C5:2 E5:1 G5:1 "
     "A5:1 A5:.5 G5:.5 F5:1 A5:1 G5:1.5 F5:.5 D5:2 E5:1 G5:1 B5:1 G5:1 A5:2 E5:2 "
     "F5:1 E5:.5 D5:.5 A5:1 F5:1 G5:1 B5:1 D6:1 B5:1 C6:1.5 B5:.5 A5:.5 G5:.5 E5:1 "
     "D5:1 E5:1 F5:1 B4:1",
     Voice::Marimba, "C G Am F C G F C F G Em Am Dm G C G", Backing::OomPah, true, true, 0},
    // Calm and warm: the case board and the conversations.
    {"game_menu_conv_start.mp3", 84,
     "A4:2 C5:1 F5:1 E5:2 C5:2 D5:1.5 C5:.5 A4:1 G4:1 A4:4 F4:1 A4:1 C5:1 F5:1 "
     "G5:2 E5:2 F5:1 E5:1 D5:1 C5:1 F5:4",
     Voice::Flute, "F C Dm Bb F C Bb F", Backing::Pad, false, true, 0},
    // Gentle, a music box: the case menus and the endings.
    {"game_in_conv_end.mp3", 92,
     "B5:1 D6:1 G5:2 A5:1 B5:1 A5:2 G5:1 E5:1 D5:1 G5:1 A5:4 B5:1 D6:1 E6:2 "
     "D6:1 B5:1 G5:2 A5:1 B5:1 A5:1 F#5:1 G5:4",
     Voice::Bell, "G D Em C G Em Am G", Backing::Arpeggio, false, true, 0},
    // Lively and quick: every action level.
    {"case_3.mp3", 150,
     "A4:.5 C5:.5 E5:.5 A5:.5 G5:1 E5:1 F5:.5 E5:.5 D5:.5 C5:.5 D5:2 "
     "G4:.5 B4:.5 D5:.5 G5:.5 F5:1 D5:1 E5:.5 D5:.5 C5:.5 B4:.5 C5:2 "
     "A4:.5 C5:.5 E5:.5 A5:.5 B5:1 A5:1 G5:.5 F5:.5 E5:.5 D5:.5 E5:2 "
     "F5:.5 E5:.5 D5:.5 C5:.5 B4:1 G4:1 A4:4 "
     "C6:.5 A5:.5 F5:.5 A5:.5 C6:1 A5:1 B5:.5 G5:.5 D5:.5 G5:.5 B5:2 "
     "G5:.5 E5:.5 B4:.5 E5:.5 G5:1 B5:1 A5:1 E5:1 C5:2 "
     "F5:.5 G5:.5 A5:.5 C6:.5 A5:1 F5:1 G5:.5 A5:.5 B5:.5 D6:.5 B5:1 G5:1 "
     "G#5:1 B5:1 E6:1 D6:.5 B5:.5 G#5:1 E5:1 B4:2",
     Voice::Pluck, "Am G F E Am G F E F G Em Am F G E E", Backing::Gallop, true, true, 0},
    // A bright rising jingle.
    {"splash_sd.mp3", 132, "C5:.5 E5:.5 G5:.5 C6:1.5 D6:.5 E6:2", Voice::Bell, "C C", Backing::Pad,
     false, false, 1.5},
    // A cheer for a won level: a quick run up to a held high chord, brighter than the jingle.
    {"cheer.mp3", 168, "G5:.25 C6:.25 E6:.25 G6:.25 E6:.25 G6:1.75", Voice::Marimba, "C",
     Backing::Pad, false, false, 1.5},
    // A soft "oops": two notes sliding down.
    {"game_over_life.mp3", 240, "E5:1 A4:1", Voice::Marimba, "", Backing::Pad, false, false, 0},
};

// Appends the accompaniment one bar per chord, starting at time zero with the melody. An empty
// chord text adds nothing, drums included, and leaves the melody on its own.
void addBacking(const Score& score, double spb, std::vector<Note>& notes) {
    std::istringstream in(score.chords);
    std::string chord;
    for (int bar = 0; in >> chord; ++bar) {
        int root;
        bool minor;
        chordNotes(chord, &root, &minor);
        // The root came from the letter alone, so "Bb" arrives as 59 and becomes 58. This has to
        // come before the third and fifth are worked out from it.
        if (chord.size() > 1 && chord[1] == 'b') root -= 1;  // Bb
        // A minor third is 3 semitones and a major third 4, while the fifth is 7 in both: "Am"
        // gives 57, 60 and 64.
        int third = root + (minor ? 3 : 4), fifth = root + 7;
        double t0 = bar * 4 * spb;
        // The bass plays the root on the first beat and the fifth on the third, both an octave
        // down. Each is held a little short of two beats, so the two stay apart.
        notes.push_back({t0, 1.8 * spb, root - 12, Voice::Bass, 0.55});
        notes.push_back({t0 + 2 * spb, 1.8 * spb, fifth - 12, Voice::Bass, 0.5});
        switch (score.backing) {
            case Backing::OomPah:
                // Counted from 0, these are the second and fourth beats, the ones the bass leaves
                // free.
                for (int b : {1, 3})
                    for (int p : {third, fifth, root + 12})
                        notes.push_back({t0 + b * spb, 0.4 * spb, p, Voice::Pluck, 0.14});
                break;
            case Backing::Arpeggio: {
                // Up the chord and down again in eight half-beat steps, sounded an octave higher
                // than written here.
                const int pattern[8] = {root, third, fifth, root + 12, fifth, third, root, third};
                for (int i = 0; i < 8; ++i)
                    notes.push_back(
                        {t0 + i * 0.5 * spb, 0.45 * spb, pattern[i] + 12, Voice::Pluck, 0.12});
                break;
            }
            case Backing::Pad:
                for (int p : {root, third, fifth})
                    notes.push_back({t0, 3.8 * spb, p, Voice::Pad, 0.12});
                break;
            case Backing::Gallop:
                // Eight short half-beat notes switch between third and fifth; the root is left to
                // the bass.
                for (int i = 0; i < 8; ++i)
                    notes.push_back({t0 + i * 0.5 * spb, 0.25 * spb, i % 2 ? fifth : third,
                                     Voice::Pluck, 0.12});
                break;
        }
        if (score.drums)
            for (int b = 0; b < 4; ++b) {
                // Kick on the first and third beats, snare on the second and fourth. The pitch is
                // 0 because the drum voices do not use it.
                notes.push_back(
                    {t0 + b * spb, 0.1, 0, b % 2 ? Voice::Snare : Voice::Kick, b % 2 ? 0.25 : 0.5});
                // The hat falls halfway between the beats.
                notes.push_back({t0 + (b + 0.5) * spb, 0.05, 0, Voice::Hat, 0.2});
            }
    }
}

}  // namespace

std::vector<std::string> soundNames() {
    std::vector<std::string> names;
    // Names come in the order of the table, and each is one that `composeSound` finds.
    for (const Score& s : kScores) names.push_back(s.name);
    return names;
}

Sound composeSound(const std::string& name) {
    for (const Score& score : kScores) {
        if (name != score.name) continue;
        // At 116 beats a minute, for example, one beat lasts 60 / 116, about 0.52 seconds.
        double spb = 60.0 / score.bpm, beats = 0;
        std::vector<Note> notes = parseLine(score.melody, spb, score.lead, 0.5, &beats);
        // The backing goes in after the melody. Since `render` seeds its noise by a note's place
        // in the list, adding a melody note changes the exact sound of the drums.
        addBacking(score, spb, notes);
        // A loop must last exactly its beats to repeat in time, so `tail` counts only for the
        // others. The splash jingle has 5.5 beats and a tail of 1.5: 7 beats at 132 a minute,
        // about 3.2 seconds. Backing notes beyond that are cut off.
        double seconds = (score.loop ? beats : beats + score.tail) * spb;
        return {name, render(notes, seconds, score.loop)};
    }
    // An unknown name is no error here; the caller can tell it by the empty samples.
    return {name, {}};
}

}  // namespace assetgen
