#pragma once

#include "data/store/LocalizationInfo.h"
#include "engine/scene/Behaviour.h"

namespace kit {
class Button;
class Label;
class Sprite;
}  // namespace kit

namespace Tavrin {

// The handbook's page of settings: music and sound, the cloud save, the language, the debug log, and the
// deletion of the account.
class SettingsPage : public engine::Behaviour {
public:
    void Describe(engine::Fields& fields) override;

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnUpdate() override { UpdateSaveLoadTime(); }

private:
    using Object = engine::Ref<engine::SceneObject>;

    void BindSwitches();
    void BindTransfers();
    void BindLanguages();
    void ShowSwitches();
    void ShowAccountName();
    void UpdateSaveLoadTime();
    void ChooseLanguage(eLocalLanguage language);
    void onDeleteAccountBtn1();

    engine::Ref<kit::Sprite> musicBtn_;
    engine::Ref<kit::Sprite> soundBtn_;
    engine::Ref<kit::Button> debugBtn_;
    engine::Ref<kit::Button> transferSaveBtn_;
    engine::Ref<kit::Button> transferLoadBtn_;
    engine::Ref<kit::Label> uploadLabel_;
    engine::Ref<kit::Label> downloadLabel_;
    engine::Ref<kit::Label> bindBtn_;
    Object accountBtn_;  // Uncovers deleteBtn1, so that no stray click comes near deleting.
    Object deleteBtn1_;
    Object languageBtn_;
    Object language_;
};

}  // namespace Tavrin
