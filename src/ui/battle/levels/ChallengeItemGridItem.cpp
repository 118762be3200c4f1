/*
 * Draws the cell of one challenge level and reports clicks on it through a callback common to the
 * cells. set reads the player's progress once and keeps whether the level can be played; after
 * that only the cooldown text is renewed, by calls to RefreshCooldown from outside. The table of
 * looks serves both the cells' frames and the screen's titles and tabs.
 */
#include "ui/battle/levels/ChallengeItemGridItem.h"

#include <algorithm>

#include "base/FirstUse.h"
#include "core/util/Utility.h"
#include "kit/input/EventListener.h"
#include "kit/widgets/Label.h"
#include "kit/widgets/Sprite.h"
#include "player/records/LevelInstInfo.h"
#include "player/records/SystemLevelInfo.h"
#include "ui/framework/Fill.h"
#include "ui/framework/widgets/Stars.h"
#include "ui/framework/widgets/UIGrayTool.h"

namespace Tavrin {
namespace {

using eFightMode = LevelInfo::eFightMode;

constexpr eInstanceLevelType kMode = eInstanceLevelType::challenge;

// The first row also serves unknown modes, so duigong has to stay on top. The last column spaces
// the tabs 150 apart around the middle, from -225 to 225.
constexpr FightModeLook kLooks[] = {
    {eFightMode::duigong, "UI.title.challenge.dg", "tz_duigong", "o1", -225},
    {eFightMode::shou, "UI.title.challenge.sc", "tz_shoucheng", "o3", -75},
    {eFightMode::gong, "UI.title.challenge.gc", "tz_gongcheng", "o2", 75},
    {eFightMode::tuxi, "UI.title.challenge.tx", "tz_tuxi", "o4", 225},
};

}  // namespace

const FightModeLook& FightModeLook::Of(eFightMode mode) {
    const FightModeLook* look = std::ranges::find(kLooks, mode, &FightModeLook::mode);
    return look == std::end(kLooks) ? kLooks[0] : *look;
}

ChallengeItemGridItem::ClickCallback& ChallengeItemGridItem::OnClick() {
    return base::FirstUse<ClickCallback, ChallengeItemGridItem>();
}

void ChallengeItemGridItem::init(engine::SceneObject* cell) {
    ExItem::init(cell);
    sprIcon_ = findComponent<kit::Sprite>("sprIcon");
    sprFrame_ = findComponent<kit::Sprite>("BG");
    lblName_ = findComponent<kit::Label>("lblName");
    cost_ = cell->Find("Cost");
    lblCDTime_ = findComponent<kit::Label>("Cost/LabTime");
    lockObj_ = cell->Find("Lock");
    stars_ = findComponent<Stars>("stars");
    // Icon and frame lead to the same handler, so a click on either one opens the level.
    kit::BindClick(sprIcon_, this, &ChallengeItemGridItem::OnClickItem);
    kit::BindClick(sprFrame_, this, &ChallengeItemGridItem::OnClickItem);
}

void ChallengeItemGridItem::set(std::shared_ptr<LevelInfo> level) {
    // Without a level the cell keeps what it showed before.
    if (!level) return;
    levelInfo_ = std::move(level);
    canPlay_ = SystemLevelInfo::CanPlay(levelInfo_, kMode);
    Fill::SetSprite(sprFrame_, FightModeLook::Of(levelInfo_->fightMode()).frameSprite);
    Fill::SetSprite(sprIcon_, levelInfo_->icon());
    UIGrayTool::setSprite(sprIcon_, !canPlay_);
    Fill::SetText(lblName_, levelInfo_->locNameDone());
    Fill::Show(lockObj_, !canPlay_);
    Fill::Show(stars_, canPlay_);
    // A negative star count is drawn as no stars.
    stars_->SetCount(std::max(LevelInstInfo::GetLevelStar(levelInfo_, kMode), 0));
    // Must be settled before RefreshCooldown, which takes the visible mark as the sign that there
    // is a cooldown to write.
    cost_->SetActive(LevelInstInfo::GetCost(levelInfo_, kMode) > 0);
    RefreshCooldown();
}

void ChallengeItemGridItem::RefreshCooldown() {
    if (!levelInfo_ || !cost_->ActiveSelf()) return;
    const auto left = base::TimeSpan::FromSeconds(LevelInstInfo::GetCooldownLeftTime(levelInfo_, kMode));
    Fill::SetText(lblCDTime_, Utility::TimeSpan2String(left));
}

void ChallengeItemGridItem::OnClickItem() {
    // A click on a locked level is dropped without a message.
    if (canPlay_) OnClick()(levelInfo_);
}

}  // namespace Tavrin
