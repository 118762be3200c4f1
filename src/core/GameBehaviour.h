#pragma once

#include <array>
#include <map>
#include <string>

#include "data/records/attr/AttrEnums.h"
#include "engine/scene/Behaviour.h"

namespace Tavrin {

namespace UpdateUtility {
class UpdateChecker;
}

// The app root: the one object that lives for the whole run. It takes the game through start-up and sign-in
// and then drives everything that is ticked each frame.
class GameBehaviour : public engine::Behaviour {
public:
    static GameBehaviour& GetInstance();

    // The frame step of the battle. It is stored after the battle's tick, which so reads the last frame's.
    static float delt();
    static void SetDelt(float seconds);
    // Game time since the start, for cool-downs and the AI.
    static float pvpTime();
    static float frameCount();

    // Starts bringing the table files into the data folder; OnUpdateFinish follows when they are there.
    void StartLoad();
    void OnUpdateFinish() { dataLoaded_ = true; }
    bool DataLoaded() const { return dataLoaded_; }
    engine::Ref<UpdateUtility::UpdateChecker> Updater() const { return updater_; }

    // Opens the account's save and brings up everything that stands on it, ending at the home screen.
    void AfterLogin();

    static void PlatformSetting();
    static void setDesignContentScale();

    // Finds the environment objects of the level's map, which ShowScene then shows or hides.
    void SetSceneObjects();
    void ShowScene(bool show);
    bool HideScene() const { return hideScene_; }

    // Fills the maps below, once, in the language in force. Icons are sprite names.
    static void LoadLocalization();
    static const std::map<EAttrType, std::string>& dicEAttrType2AttrIcon();
    static const std::map<EAttackType, std::string>& AttackType2Icon();
    static const std::map<EAttackType, std::string>& AttackType2Tips();
    static const std::map<EDefenseType, std::string>& DefenseType2Icon();
    static const std::map<EDefenseType, std::string>& DefenseType2Tips();

protected:
    void OnUpdate() override;
    void OnAppPause(bool paused) override;
    void OnAppFocus(bool focused) override;
    void OnAppQuit() override;
    void OnDestroy() override;

private:
    void TellNotices();

    engine::Ref<UpdateUtility::UpdateChecker> updater_;
    std::array<engine::Ref<engine::SceneObject>, 2> sceneObjs_;
    bool hideScene_ = false;
    bool dataLoaded_ = false;
};

}  // namespace Tavrin
