#pragma once

#include <map>
#include <memory>
#include <string>

#include "core/Callback.h"
#include "ui/framework/BasePanel.h"

namespace kit {
class Label;
}

namespace Tavrin {

class LevelStoryInfo;
class TypewriterEffect;

// The story lines before a battle and after a won one. With nothing to say it exits at once.
class DialogPanel : public BasePanel {
public:
    static engine::Ref<DialogPanel> Inst();
    // Called once the panel has closed. Whoever opens the dialogue sets it first.
    static Callback<>& onExit();

    void Describe(engine::Fields& fields) override;

protected:
    void OnWake() override;
    // [] before the battle, [result] after it.
    void onShow(const PanelArgs& args) override;

private:
    // One side of the stage.
    struct Speaker {
        void Enter(const std::string& avatarName, int stars);
        void SetSpeaking(bool speaking);
        void Leave();

        engine::Ref<kit::Label> name;
        engine::Ref<engine::SceneObject> holder;
        engine::Ref<engine::SceneObject> figure;
    };

    void setUI(bool start);
    void onClickNext();
    void Show(const LevelStoryInfo& line);
    void Exit();

    Speaker left_;
    Speaker right_;
    engine::Ref<TypewriterEffect> lblText_;
    engine::Ref<engine::SceneObject> btnSkip_;
    engine::Ref<engine::SceneObject> bg_;
    engine::Ref<engine::SceneObject> more_;
    std::map<int, std::shared_ptr<LevelStoryInfo>> lines_;
    int dialogId_ = 1;  // The next line.
};

}  // namespace Tavrin
