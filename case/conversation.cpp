#include "case/conversation.h"

#include <memory>

#include "app/scene_catalogue.h"
#include "app/screen.h"
#include "case/case_names.h"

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

std::string pictureOf(Who who, const std::string& size) {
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

class Conversation : public app::Screen {
  public:
    Conversation(engine::Engine& engine, const ConversationScript& script)
        : app::Screen(engine, script.scene), script_(script), count_(script.startCount) {
        app::AudioPlan plan;
        plan.music = script.music;
        openAudio(plan);
        for (Layer layer : script.layers) build(layer);
        showStep(script.opening);
        if (script.write) progress().set(script.write->table, script.write->row, 1);

        enable(*skip_, [this](const engine::TapEvent&) { skip_btn_fn(); });
        onScreenTap([this](const engine::TapEvent&) { onScreenTouch_fn(); });
        if (script.consumesBackKey) consumeBackKey();
    }

  private:
    void build(Layer layer) {
        switch (layer) {
            case Layer::Background:
                image(script_.background, 0, 0);
                break;
            case Layer::Lines:
                for (int k = 1; k <= static_cast<int>(script_.speakers.size()); ++k)
                    lines_.push_back(
                        image(script_.linePrefix + std::to_string(k) + ".png", 0, 0, false));
                break;
            case Layer::Cast:
                for (Who who : script_.cast)
                    cast_.push_back({who, image(pictureOf(who, script_.castSize), 0, 0, false)});
                break;
            case Layer::Skip:
                skip_ = image("skip_btn.png", 0, kSkipY);
                break;
            case Layer::Shade:
                image("main_bg_shadow.png", 0, 0);
                break;
            case Layer::TapHint:
                image("tap.png", 0, kTapHintY);
                break;
        }
    }

    // Shows the step's line and speaker, and hides every other line and character.
    void showStep(const Step& step) {
        for (std::size_t i = 0; i < lines_.size(); ++i)
            lines_[i]->alpha = static_cast<int>(i) + 1 == step.line ? 1 : 0;
        for (auto& member : cast_) member.picture->alpha = member.who == step.who ? 1 : 0;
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

    struct CastMember {
        Who who;
        std::shared_ptr<engine::Image> picture;
    };

    const ConversationScript script_;
    int count_;
    std::vector<std::shared_ptr<engine::Image>> lines_;
    std::vector<CastMember> cast_;
    std::shared_ptr<engine::Image> skip_;
};

}  // namespace

void registerConversations(engine::SceneRegistry& registry,
                           const std::vector<ConversationScript>& scripts) {
    for (const ConversationScript& script : scripts)
        app::registerScreen<Conversation>(registry, script.scene, nullptr, script);
}

}  // namespace cases
