/*
 * Brings up the game's shared parts from the start scene. Waking measures the stage, keeps the
 * node across scene changes and gives the text widgets their sources; starting then sets up the
 * platform on that node, and the sound.
 */
#include "app/GameMain.h"

#include "base/FirstUse.h"
#include "core/AudioMgr.h"
#include "core/GameBehaviour.h"
#include "data/records/unit/AvatarInfo.h"
#include "data/store/LocalizationInfo.h"
#include "engine/render/Camera.h"
#include "engine/resources/Fields.h"
#include "kit/widgets/Label.h"
#include "kit/widgets/text/TextLanguage.h"
#include "net/platform/PlatformManager.h"

namespace Tavrin {
namespace {

engine::Vec3& StageSize() {
    return base::FirstUse<engine::Vec3, GameMain>();
}

}  // namespace

ENGINE_COMPONENT(GameMain);

// Holds the real width only once OnWake has measured the stage.
float GameMain::StageWidth() {
    return StageSize().x;
}
float GameMain::StageHeight() {
    return StageSize().y;
}

void GameMain::Describe(engine::Fields& fields) {
    fields("uiCamera", uiCamera_);
}

void GameMain::OnWake() {
    // The difference of two opposite corners is the visible size: (8, 4.5) less (-8, -4.5) gives
    // 16 by 9.
    StageSize() = uiCamera_->ViewportToWorldPoint({1, 1, 0}) - uiCamera_->ViewportToWorldPoint({0, 0, 0});
    Node().MakePersistent();
    kit::Label::SetTextProvider(&LocalizationInfo::getText);
    kit::TextLanguage::SetNamesProvider(&AvatarInfo::PersonNames);
    GameBehaviour::GetInstance();
}

void GameMain::OnStart() {
    SDK::PlatformManager::Init(&Node());
    AudioMgr::init();
}

}  // namespace Tavrin
