/*
 * Checks, confirms, charges for and finally starts a level. A level screen calls Confirm with a
 * callback, and that callback calls Admit and then Enter; MayStart goes ahead of them where any
 * formation will do. The checks read the mode from SystemLevelInfo at each call, so it must not
 * change between the steps.
 */
#include "ui/battle/levels/LevelEntry.h"

#include "battle/scene/level/SystemLevel.h"
#include "core/GameManager.h"
#include "data/store/LocalizationInfo.h"
#include "player/records/LevelInstInfo.h"
#include "player/records/SystemLevelInfo.h"
#include "ui/framework/ClientMessage.h"
#include "ui/framework/MsgBoxOK.h"
#include "ui/framework/MsgBoxOkCancel.h"
#include "ui/framework/UIManager.h"

namespace Tavrin::LevelEntry {
namespace {

constexpr float kToastSeconds = 2;

eInstanceLevelType Mode() {
    return SystemLevelInfo::self().CurInstLevelType();
}

}  // namespace

void Refuse(const std::string& textKey) {
    ClientMessage::show(LocalizationInfo::getText(textKey), kToastSeconds, false);
}

bool MayStart(const std::shared_ptr<LevelInfo>& level) {
    if (!level) return false;
    if (!SystemLevelInfo::CanPlay(level, Mode())) {
        MsgBoxOK::show(LocalizationInfo::getText("UI.notice.lock"));
        return false;
    }
    // Asks only that some formation is chosen, not which camp it belongs to.
    const bool hasFormation = SystemLevelInfo::self().CurHeroGroup() != nullptr;
    if (!hasFormation) Refuse("UI.heroGroup.no");
    return hasFormation;
}

void Confirm(const std::shared_ptr<LevelInfo>& level, const base::Delegate<void()>& enter) {
    // Nothing is charged here. With a price to pay, the call returns while the box is still open,
    // and `enter` runs later or not at all.
    if (LevelInstInfo::GetCost(level, Mode()) <= 0) return enter();
    MsgBoxOkCancel::show(LocalizationInfo::getText("UI.notice.resetLevel"), enter);
}

bool Admit(const std::shared_ptr<LevelInfo>& level, bool directEnter) {
    // Checked before the payment, so a locked level costs the player nothing.
    if (!SystemLevelInfo::CanPlay(level, Mode())) {
        MsgBoxOK::show(LocalizationInfo::getText("UI.level.cantplay"));
        return false;
    }
    // A level with cost 0 skips ResetCooldown. With cost 5 it is called, and its failure keeps the
    // player out. With directEnter neither the cost nor the reset is looked at.
    const bool mustPay = !directEnter && LevelInstInfo::GetCost(level, Mode()) > 0;
    if (mustPay && !LevelInstInfo::ResetCooldown(level, Mode())) {
        MsgBoxOK::show(LocalizationInfo::getText("UI.Baozi.NotEnough"));
        return false;
    }
    return true;
}

void Enter(eInstanceLevelType mode, const std::string& levelName, PanelDef levelScreen) {
    UIManager::closePanel(PanelDef::Home);
    // Home is already closed by the line above, so a level screen that is Home itself is not
    // closed twice.
    if (levelScreen != PanelDef::Home) UIManager::closePanel(levelScreen);
    GameManager::LevelSys().Init();
    GameManager::LevelSys().EnterOfflineLevel(mode, levelName);
}

}  // namespace Tavrin::LevelEntry
