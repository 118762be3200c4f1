#pragma once

#include <string>

#include "core/Callback.h"
#include "data/records/level/LevelStoryInfo.h"
#include "ui/framework/BasePanel.h"

namespace kit {
class Label;
}

namespace Tavrin {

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
        // An unknown name leaves the last figure standing, unnamed.
        void Enter(const std::string& avatarName, int stars);
        void ShowName(const std::string& text);
        void Light(bool speaking);

        engine::Ref<kit::Label> name;
        engine::Ref<engine::SceneObject> holder;
        engine::Ref<engine::SceneObject> figure;
    };

    // False when there is nothing to say.
    bool setUI(bool start);
    void onClickNext();
    void Show(const LevelStoryInfo& line);
    void Exit();

    Speaker left_;
    Speaker right_;
    engine::Ref<TypewriterEffect> lblText_;
    engine::Ref<engine::SceneObject> btnSkip_;
    engine::Ref<engine::SceneObject> bg_;
    engine::Ref<engine::SceneObject> more_;
    LevelStoryInfo::Lines lines_;
    int dialogId_ = 1;  // The next line.
};

}  // namespace Tavrin
