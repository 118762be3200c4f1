/*
 * Runs the challenge screen, which switches between a list of levels for one fight mode and the
 * page that starts a chosen level. A tab or onShow leads to ShowBattles, a click on a cell leads
 * through OnClickItem to ShowBattle, and the start button goes through LevelEntry's checks before
 * the level is entered. curFightMode_ and curLevelInfo_ carry the choice between these steps.
 * OnWake connects the callbacks, so it has to run before the panel is first shown.
 */
#include "ui/battle/levels/ChallengeLevelPanel.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/FirstUse.h"
#include "battle/scene/level/LevelComponentBase.h"
#include "engine/resources/Fields.h"
#include "engine/time/Time.h"
#include "kit/input/EventListener.h"
#include "kit/widgets/Grid.h"
#include "kit/widgets/Label.h"
#include "kit/widgets/Sprite.h"
#include "player/records/LevelInstInfo.h"
#include "player/records/SystemLevelInfo.h"
#include "ui/battle/levels/BattlePage.h"
#include "ui/battle/levels/ChapterButton.h"
#include "ui/battle/levels/LevelBriefing.h"
#include "ui/battle/levels/LevelEntry.h"
#include "ui/framework/UIManager.h"

namespace Tavrin {
namespace {

constexpr eInstanceLevelType kMode = eInstanceLevelType::challenge;
constexpr float kCurrentModeLift = 50;
constexpr float kCooldownRefreshSeconds = 1;

}  // namespace

ENGINE_COMPONENT(ChallengeLevelPanel);

engine::Ref<ChallengeLevelPanel> ChallengeLevelPanel::Inst() {
    return base::FirstUse<engine::Ref<ChallengeLevelPanel>>();
}

void ChallengeLevelPanel::Show(std::shared_ptr<LevelInfo> info) {
    UIManager::showPanel(PanelDef::ChallengeLevel, {std::move(info)});
}

void ChallengeLevelPanel::Describe(engine::Fields& fields) {
    fields("map", map_);
    fields("battle", battle_);
    fields("back", back_);
    fields("title", title_);
    fields("labType", labType_);
    // The names bind by position, so they must follow the order of the tabs in modes_, or a button
    // would be given to the wrong mode.
    auto& [gong, duigong, shou, tuxi] = modes_;
    fields("gong", gong.button);
    fields("duigong", duigong.button);
    fields("shou", shou.button);
    fields("tuxi", tuxi.button);
    fields("labStar", labStar_);
    fields("levelGrid", levelGrid_);
    fields("lblTitle", lblTitle_);
    fields("Page", page_);
}

void ChallengeLevelPanel::OnWake() {
    base::FirstUse<engine::Ref<ChallengeLevelPanel>>() = this;
    // The mode is captured by value, since the loop variable is gone when the click comes.
    for (const ModeTab& tab : modes_)
        kit::BindClick(tab.button, this, [this, mode = tab.mode] { ShowBattles(mode); });
    kit::BindClick(back_, this, &ChallengeLevelPanel::OnClickBack);
    page_->onStart = {this, &ChallengeLevelPanel::OnClickStartLevel};
    ChallengeItemGridItem::OnClick() = {this, &ChallengeLevelPanel::OnClickItem};
    levelGridMgr_.init(levelGrid_, ChallengeItemGridItem::kTemplate);
}

void ChallengeLevelPanel::onShow(const PanelArgs& args) {
    SystemLevelInfo::self().SetCurInstLevelType(kMode);
    LevelComponentBase::OpenPanel(kMode, -1, -1);
    const auto level = args.Empty() ? nullptr : args.Get<std::shared_ptr<LevelInfo>>(0);
    // The list is set up even when a level is given, so that going back from its page leads to the
    // list of its own mode. Without a level the mode shown last is used again.
    ShowBattles(level ? level->fightMode() : curFightMode_);
    if (level) OnClickItem(level);
}

void ChallengeLevelPanel::OnFixedUpdate() {
    deltaTime_ += engine::Time::kFixedStep;
    // Adds up fixed steps and renews the cells' times once more than a second has passed, which
    // spares rewriting the texts at every step.
    if (deltaTime_ <= kCooldownRefreshSeconds) return;
    deltaTime_ = 0;
    for (int i = 0; i < levelGridMgr_.Count(); ++i) levelGridMgr_.Item(i).RefreshCooldown();
}

void ChallengeLevelPanel::ShowBattles(eFightMode mode) {
    curFightMode_ = mode;
    map_->SetActive(true);
    battle_->SetActive(false);
    labType_->SetKey(FightModeLook::Of(mode).titleKey);
    title_->SetSpriteName(FightModeLook::Of(mode).titleSprite);
    for (const ModeTab& tab : modes_) {
        // Only the current tab is raised by 50; the others are put back to 0, which also lowers
        // the one chosen before.
        const float lift = tab.mode == mode ? kCurrentModeLift : 0;
        tab.button->SetLocalPosition({FightModeLook::Of(tab.mode).buttonX, lift, 0});
    }

    const LevelInfo::List& levels = LevelInfo::GetChallengeLevels(mode);
    // The number of cells must match the levels before the loop, which uses one index for both.
    levelGridMgr_.setCount(static_cast<int>(levels.size()));
    for (int i = 0; i < levelGridMgr_.Count(); ++i) levelGridMgr_.Item(i).set(levels[i]);
    RewindList(*levelGrid_);
    SetStars(levels);
}

void ChallengeLevelPanel::SetStars(const LevelInfo::List& levels) {
    int stars = 0;
    // A negative count adds nothing, so levels with 3, -1 and 2 stars give 5. All three still
    // count towards the maximum.
    for (const auto& level : levels) stars += std::max(LevelInstInfo::GetLevelStar(level, kMode), 0);
    labStar_->SetText(fmt::format("{}/{}", stars, kStarsPerSection * levels.size()));
}

void ChallengeLevelPanel::OnClickItem(std::shared_ptr<LevelInfo> level) {
    curLevelInfo_ = std::move(level);
    ShowBattle();
}

// Needs curLevelInfo_ to be set, as its title is read at once. Exactly one of map_ and battle_ is
// active afterwards, and OnClickBack relies on that to know which view is open.
void ChallengeLevelPanel::ShowBattle() {
    lblTitle_->SetText(curLevelInfo_->locNameDone());
    map_->SetActive(false);
    battle_->SetActive(true);
    page_->Show(curLevelInfo_);
    OnChooseFormation();
}

void ChallengeLevelPanel::OnChooseFormation() {
    // Challenge levels are not tied to one camp, so the default formation is asked for with
    // ECampType::all.
    page_->TakeUpFormation(ECampType::all);
}

void ChallengeLevelPanel::OnClickStartLevel() {
    // Entry is checked in two stages: MayStart decides whether the confirmation is opened at all,
    // and doEnter asks Admit once it has been given.
    if (LevelEntry::MayStart(curLevelInfo_))
        LevelEntry::Confirm(curLevelInfo_, {this, &ChallengeLevelPanel::doEnter});
}

void ChallengeLevelPanel::doEnter() {
    if (LevelEntry::Admit(curLevelInfo_, false))
        LevelEntry::Enter(kMode, curLevelInfo_->name(), PanelDef::ChallengeLevel);
}

void ChallengeLevelPanel::OnClickBack() {
    // From the battle page, back returns to the list with the same mode; only from the list does
    // it forget the level and go to the home panel.
    if (battle_->ActiveSelf()) return ShowBattles(curFightMode_);
    curLevelInfo_ = nullptr;
    UIManager::showPanel(PanelDef::Home);
}

}  // namespace Tavrin
