#pragma once

#include "ui/framework/BasePanel.h"

namespace Tavrin {

// The banner that names the fight mode. The battle begins when it closes.
class CombatReady : public BasePanel {
public:
    static void Show();

    void Describe(engine::Fields& fields) override;

protected:
    void OnEnable() override;
    void onClose() override;

private:
    void LoadCombatPanel();

    engine::Ref<engine::SceneObject> gong_;
    engine::Ref<engine::SceneObject> shou_;
    engine::Ref<engine::SceneObject> duigong_;
    engine::Ref<engine::SceneObject> tuxi_;
};

}  // namespace Tavrin
