#pragma once
// A conversation told in full-screen pictures: each tap on the screen shows the next line with
// the character who says it; the tap after the last line, or the skip button at any time, goes
// on to the next scene. Story intros, level-C intros and the end screens are all conversations;
// what differs between them is data.

#include <optional>
#include <string>
#include <vector>

#include "case/conversation_cast.h"
#include "engine/scene_registry.h"
#include "game/level_kind.h"

namespace cases {

// The parts of a conversation screen, to list them bottom to top.
enum class Layer { Background, Lines, Cast, Skip, Shade, TapHint };

struct Step {
    int line = 0;  // 0: no line shown
    Who who = Who::Nobody;
    // The speaker's look; unset until looked up for the script (see lookedUp).
    std::optional<Look> look = std::nullopt;
};

// The won level an end conversation follows; its entry tells the progress owner.
struct WonLevel {
    int caseNumber;
    game::LevelKind level;
};

struct ConversationScript {
    std::string scene;
    std::string background;
    std::string linePrefix;     // line k is the picture linePrefix + k + ".png"
    std::vector<Who> speakers;  // speakers[k - 1] says line k, which count k shows
    std::vector<Who> cast;      // in drawing order
    CastSize castSize = CastSize::Small;
    std::vector<Layer> layers;  // bottom to top
    int startCount = 0;
    Step opening;  // what shows before the first tap counts
    std::string music;
    // The voice of a won level's praise, said with the win's cheer before the first line's voice;
    // empty for a conversation that praises nothing.
    std::string praise;
    std::optional<WonLevel> won;  // told on entry, so skipping keeps what it opens
    std::string next;
    bool consumesBackKey = false;

    // The tap that makes this count leaves.
    int leaveCount() const { return static_cast<int>(speakers.size()) + 1; }
};

// One picture of a conversation screen and where it stands; a line or a character shows only at
// its own step, everything else all the time.
struct ConversationPicture {
    Layer layer;
    std::string file;
    double x = 0, y = 0;
    int line = 0;                             // the line it says, for a line picture
    Who who = Who::Nobody;                    // the character it shows, for a cast picture
    std::optional<Look> face = std::nullopt;  // for a face laid over the character's picture
};

// Every picture of the screen, bottom to top.
std::vector<ConversationPicture> picturesOf(const ConversationScript& script);
bool shownAt(const ConversationPicture& picture, const Step& step);
// The step with its speaker's look: the look of its line, or the one the speaker's picture wears
// when it stands there with no line.
Step lookedUp(const ConversationScript& script, Step step);
// Every step a player sees, looked up: the opening when someone stands there alone, then each
// line.
std::vector<Step> stepsSeen(const ConversationScript& script);

// What the story intros and level-C intros share: lines named after the scene, the opening
// music, and the tap that opened the screen counted as 1. The caller fills in the rest.
ConversationScript introScript(const std::string& scene, const std::string& background,
                               std::vector<Who> cast, std::vector<Who> speakers);

void registerConversations(engine::SceneRegistry& registry,
                           const std::vector<ConversationScript>& scripts);

// The members of each family, in case order.
std::vector<ConversationScript> storyIntros();
std::vector<ConversationScript> levelCIntros();
std::vector<ConversationScript> endScreens();
// All three families together.
std::vector<ConversationScript> allConversations();

}  // namespace cases
