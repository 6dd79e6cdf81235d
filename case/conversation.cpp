#include "case/conversation.h"

#include <algorithm>
#include <memory>
#include <set>

#include "case/case_names.h"
#include "case/line_looks.h"
#include "case/speaker_bob.h"
#include "game/progress_owner.h"
#include "game/register_family.h"
#include "game/screen.h"
#include "game/tap_hint.h"

namespace cases {

ConversationScript introScript(const std::string& scene, const std::string& background,
                               std::vector<Who> cast, std::vector<Who> speakers) {
    ConversationScript script;
    script.scene = scene;
    script.background = background;
    script.linePrefix = scene + "_d";
    script.speakers = std::move(speakers);
    script.cast = std::move(cast);
    script.startCount = 0;
    script.music = kConversationStartMusic;
    return script;
}

namespace {

constexpr double kSkipY = 550;

std::string linePicture(const ConversationScript& script, int line) {
    return script.linePrefix + std::to_string(line) + ".png";
}

// The looks a character wears in the script other than its picture's own, each once.
std::set<Look> facesOf(const ConversationScript& script, Who who) {
    std::set<Look> looks;
    for (int k = 1; k <= static_cast<int>(script.speakers.size()); ++k) {
        if (script.speakers[k - 1] != who) continue;
        const Step step = lookedUp(script, {k, who});
        if (!facePicture(who, script.castSize, *step.look).empty()) looks.insert(*step.look);
    }
    return looks;
}

}  // namespace

std::vector<ConversationPicture> picturesOf(const ConversationScript& script) {
    std::vector<ConversationPicture> pictures;
    for (Layer layer : script.layers) {
        switch (layer) {
            case Layer::Background:
                pictures.push_back({layer, script.background});
                break;
            case Layer::Lines:
                for (int k = 1; k <= static_cast<int>(script.speakers.size()); ++k)
                    pictures.push_back({layer, linePicture(script, k), 0, 0, k});
                break;
            case Layer::Cast:
                for (Who who : script.cast) {
                    pictures.push_back({layer, castPicture(who, script.castSize), 0, 0, 0, who});
                    for (Look look : facesOf(script, who))
                        pictures.push_back(
                            {layer, facePicture(who, script.castSize, look), 0, 0, 0, who, look});
                }
                break;
            case Layer::Skip:
                pictures.push_back({layer, "skip_btn.png", 0, kSkipY});
                break;
            case Layer::Shade:
                pictures.push_back({layer, "main_bg_shadow.png"});
                break;
            case Layer::TapHint:
                pictures.push_back(
                    {layer, app::kTapHintPicture, app::kTapHintAt.x, app::kTapHintAt.y});
                break;
        }
    }
    return pictures;
}

// The order of the tests matters. A face also carries its character, so it must be tested before
// the plain character test, or all of a speaker's faces would show at once. The speaker's own
// picture stays visible together with the matching face; when no face matches, it shows alone.
bool shownAt(const ConversationPicture& picture, const Step& step) {
    if (picture.line != 0) return picture.line == step.line;
    if (picture.face) return picture.who == step.who && picture.face == step.look;
    if (picture.who != Who::Nobody) return picture.who == step.who;
    return true;
}

// A look set for the line's picture wins; a step without a line, or a line without an entry, falls
// back to the look of the character's own picture.
Step lookedUp(const ConversationScript& script, Step step) {
    const std::optional<LineLook> line =
        step.line ? lookOfLine(linePicture(script, step.line)) : std::nullopt;
    step.look = line ? line->speaker : pictureLook(step.who, script.castSize);
    return step;
}

std::vector<Step> stepsSeen(const ConversationScript& script) {
    std::vector<Step> steps;
    // Only an opening with a speaker but no line is added here; the loop below already gives a
    // step for each line.
    if (script.opening.line == 0 && script.opening.who != Who::Nobody)
        steps.push_back(lookedUp(script, script.opening));
    for (int k = 1; k <= static_cast<int>(script.speakers.size()); ++k)
        steps.push_back(lookedUp(script, {k, script.speakers[k - 1]}));
    return steps;
}

namespace {

class Conversation : public app::Screen {
  public:
    // The order counts: the audio is opened before a step speaks, and the pictures are built
    // before a step shows or hides them. build() also sets skip_, which is tested further down.
    Conversation(engine::Engine& engine, const ConversationScript& script)
        : app::Screen(engine), script_(script), count_(script.startCount) {
        app::AudioPlan plan;
        plan.music = script.music;
        for (int k = 1; k <= static_cast<int>(script.speakers.size()); ++k)
            plan.voices.push_back(voiceOf(k));
        if (!script.praise.empty()) {
            plan.voices.push_back(script.praise);
            app::withCheer(plan);
        }
        openAudio(plan);
        for (const ConversationPicture& picture : picturesOf(script)) build(picture);
        if (script.praise.empty())
            showStep(script.opening);
        else
            praiseTheWin();
        // The win is recorded as the screen opens, so it counts however the child leaves, by the
        // skip button or by tapping through.
        if (script.won)
            game::recordWin(progress(), script.won->caseNumber, script.won->level,
                            game::WinMoment::EndScreenOpened);

        // A conversation without a skip button is left only by its taps.
        if (skip_) enable(*skip_, [this](const engine::TapEvent&) { skip_btn_fn(); });
        onScreenTap([this](const engine::TapEvent&) { onScreenTouch_fn(); });
        if (script.consumesBackKey) consumeBackKey();
        // A tap anywhere goes on: a child who waits is shown a tap in the middle of the screen.
        pointWhenIdle([this] { return shown_.front().image.get(); });
        mayLeadTo({script.next});
    }

  private:
    // Pictures tied to a line or a character start hidden; the first showPictures() reveals those
    // of the opening.
    void build(const ConversationPicture& picture) {
        const bool always = picture.line == 0 && picture.who == Who::Nobody;
        auto shown = image(picture.file, picture.x, picture.y, always);
        shown_.push_back({picture, shown});
        if (picture.layer == Layer::Skip) skip_ = shown;
    }

    std::string voiceOf(int line) const {
        return app::voiceFileOf(script_.linePrefix + std::to_string(line) + ".png");
    }

    // Shows the step's line and speaker, and hides every other line and character; the line is
    // read aloud as it shows, the speaker bobbing while it lasts, and a step without one
    // silences the line before.
    void showStep(const Step& step) {
        // Has to come before bob(), which picks the speaker's pictures by their alpha, and it also
        // stops the previous speaker's bobbing.
        showPictures(step);
        if (step.line == 0) {
            audio().stopVoice();
            return;
        }
        audio().speak(voiceOf(step.line));
        bob(step, lengthOf(voiceOf(step.line)));
    }

    // Shows the step with its speaker's look, everyone standing still.
    void showPictures(const Step& step) {
        const Step looked = lookedUp(script_, step);
        for (auto& [picture, image] : shown_) image->alpha = shownAt(picture, looked) ? 1 : 0;
        bob_.stop();
    }

    // A negative length counts as 0, so that it cannot shorten the sum in praiseTheWin().
    std::int64_t lengthOf(const std::string& voice) const {
        return std::max<std::int64_t>(engine().audio().lengthMs(voice), 0);
    }

    // The speaker's pictures shown at the step bob for `ms`.
    void bob(const Step& step, std::int64_t ms) {
        // Collects the speaker's own picture and the visible face, if there is one, so that both
        // move together.
        std::vector<std::shared_ptr<engine::DisplayObject>> speaker;
        for (const auto& [picture, image] : shown_)
            if (picture.layer == Layer::Cast && picture.who == step.who && image->alpha > 0)
                speaker.push_back(image);
        bob_.start(std::move(speaker), ms);
    }

    // The cheer, then the praise, then the opening's line, one after another; a tap goes on to
    // the next line at once as ever. The speaker bobs through the praise and its line.
    void praiseTheWin() {
        showPictures(script_.opening);
        celebrate(app::Celebration::Win);
        audio().cheer();
        audio().speakInTurn(script_.praise);
        // One bob covers both voices: a praise of 1200 ms and a line of 2000 ms give 3200 ms.
        // Without an opening line it is the praise's length alone.
        std::int64_t said = lengthOf(script_.praise);
        if (script_.opening.line != 0) {
            audio().speakInTurn(voiceOf(script_.opening.line));
            said += lengthOf(voiceOf(script_.opening.line));
        }
        bob(script_.opening, said);
    }

    void skip_btn_fn() { leave(script_.next); }

    void onScreenTouch_fn() {
        ++count_;
        if (count_ >= script_.leaveCount()) {
            leave(script_.next);
            return;
        }
        showStep({count_, script_.speakers[count_ - 1]});
    }

    struct Shown {
        ConversationPicture picture;
        std::shared_ptr<engine::Image> image;
    };

    // A copy, so the screen does not depend on how long the script passed in lives.
    const ConversationScript script_;
    // Starts at startCount and grows by one with each screen tap; after a tap that does not leave,
    // it is the number of the line on show.
    int count_;
    std::vector<Shown> shown_;
    std::shared_ptr<engine::Image> skip_;
    // The bob moves pictures through the screen's own tween(); the callback holds `this`, so it
    // must not be used after the screen is gone.
    SpeakerBob bob_{[this](std::shared_ptr<engine::DisplayObject> target, engine::TweenTo to) {
        return tween(std::move(target), std::move(to));
    }};
};

}  // namespace

std::vector<ConversationScript> allConversations() {
    std::vector<ConversationScript> all;
    // The braced list deduces a single pointer type, so the three functions must keep the same
    // signature.
    for (auto family : {storyIntros, levelCIntros, endScreens})
        for (auto& script : family()) all.push_back(std::move(script));
    return all;
}

// Each script's `scene` serves as the name for registration.
void registerConversations(engine::SceneRegistry& registry,
                           const std::vector<ConversationScript>& scripts) {
    app::registerFamily<Conversation>(
        registry, scripts, [](const ConversationScript& script) { return script.scene; });
}

}  // namespace cases
