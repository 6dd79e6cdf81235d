#include "case/conversation.h"

#include <memory>

#include "case/case_names.h"
#include "game/screen.h"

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
constexpr double kTapHintY = 610;

std::string pictureOf(Who who, CastSize castSize) {
    const std::string size = castSize == CastSize::Big ? "big" : "small";
    switch (who) {
        case Who::Hero:
            return "murek_" + size + ".png";
        case Who::Mole:
            return "mole_" + size + ".png";
        case Who::Chief:
            return "chief_" + size + ".png";
        case Who::Fox:
            return "fox_" + size + ".png";
        case Who::Rat:
            return "rat_" + size + ".png";
        case Who::Raccoon:
            return "raccoon_" + size + ".png";
        case Who::Nobody:
            break;
    }
    return {};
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
                    pictures.push_back(
                        {layer, script.linePrefix + std::to_string(k) + ".png", 0, 0, k});
                break;
            case Layer::Cast:
                for (Who who : script.cast)
                    pictures.push_back({layer, pictureOf(who, script.castSize), 0, 0, 0, who});
                break;
            case Layer::Skip:
                pictures.push_back({layer, "skip_btn.png", 0, kSkipY});
                break;
            case Layer::Shade:
                pictures.push_back({layer, "main_bg_shadow.png"});
                break;
            case Layer::TapHint:
                pictures.push_back({layer, "tap.png", 0, kTapHintY});
                break;
        }
    }
    return pictures;
}

bool shownAt(const ConversationPicture& picture, const Step& step) {
    if (picture.line != 0) return picture.line == step.line;
    if (picture.who != Who::Nobody) return picture.who == step.who;
    return true;
}

std::vector<Step> stepsSeen(const ConversationScript& script) {
    std::vector<Step> steps;
    if (script.opening.line == 0 && script.opening.who != Who::Nobody)
        steps.push_back(script.opening);
    for (int k = 1; k <= static_cast<int>(script.speakers.size()); ++k)
        steps.push_back({k, script.speakers[k - 1]});
    return steps;
}

namespace {

class Conversation : public app::Screen {
  public:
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
        if (script.write) progress().set(script.write->table, script.write->row, 1);

        // A conversation without a skip button is left only by its taps.
        if (skip_) enable(*skip_, [this](const engine::TapEvent&) { skip_btn_fn(); });
        onScreenTap([this](const engine::TapEvent&) { onScreenTouch_fn(); });
        if (script.consumesBackKey) consumeBackKey();
        mayLeadTo({script.next});
    }

  private:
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
    // read aloud as it shows, and a step without one silences the line before.
    void showStep(const Step& step) {
        showPictures(step);
        if (step.line == 0)
            audio().stopVoice();
        else
            audio().speak(voiceOf(step.line));
    }

    void showPictures(const Step& step) {
        for (auto& [picture, image] : shown_) image->alpha = shownAt(picture, step) ? 1 : 0;
    }

    // The cheer, then the praise, then the opening's line, one after another; a tap goes on to
    // the next line at once as ever.
    void praiseTheWin() {
        showPictures(script_.opening);
        audio().cheer();
        audio().speakInTurn(script_.praise);
        if (script_.opening.line != 0) audio().speakInTurn(voiceOf(script_.opening.line));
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

    const ConversationScript script_;
    int count_;
    std::vector<Shown> shown_;
    std::shared_ptr<engine::Image> skip_;
};

}  // namespace

void registerConversations(engine::SceneRegistry& registry,
                           const std::vector<ConversationScript>& scripts) {
    for (const ConversationScript& script : scripts)
        app::registerScreen<Conversation>(registry, script.scene, nullptr, script);
}

}  // namespace cases
