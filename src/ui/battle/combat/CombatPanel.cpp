/*
 * Runs the battle screen: it links the hand of cards, the gauges, the health bars and the
 * background to battle events, and turns clicks into pause, speed, automatic play or leaving.
 * OnWake connects everything once, and onLoadingEnd resets the state for each battle. At the end,
 * OnLevelEnd stores the result and stars, then a dialogue, perhaps a new card and finally the
 * result panel follow, each step started by the one before. ended_ blocks a second end, and
 * result_ stays decided until the result is shown.
 */
#include "ui/battle/combat/CombatPanel.h"

#include "base/FirstUse.h"
#include "battle/scene/level/SystemLevel.h"
#include "battle/units/AttributeChangedInfo.h"
#include "battle/units/AvatarManager.h"
#include "battle/units/CacheManager.h"
#include "battle/units/CombatInstInfo.h"
#include "core/AudioMgr.h"
#include "core/GameManager.h"
#include "core/Messenger.h"
#include "core/util/CTools.h"
#include "core/util/Utility.h"
#include "data/records/level/LevelInfo.h"
#include "data/records/unit/HeroInfo.h"
#include "data/store/Tables.h"
#include "engine/resources/Fields.h"
#include "engine/time/Time.h"
#include "kit/input/EventListener.h"
#include "kit/tween/PropertyTweens.h"
#include "kit/widgets/ProgressBar.h"
#include "kit/widgets/Sprite.h"
#include "player/records/ConfigInstInfo.h"
#include "player/records/HeroInstInfo.h"
#include "ui/battle/combat/BattleHud.h"
#include "ui/battle/combat/GlobalBuffUI.h"
#include "ui/battle/dialog/DialogPanel.h"
#include "ui/battle/field/CombatBGPanel.h"
#include "ui/battle/field/CombatBackground.h"
#include "ui/battle/field/FieldView.h"
#include "ui/battle/field/HpBarBoard.h"
#include "ui/battle/hand/AutoCombatBehaviour.h"
#include "ui/battle/hand/BattleHand.h"
#include "ui/battle/hand/HeroGridItem.h"
#include "ui/battle/result/CombatResultPanel.h"
#include "ui/framework/UIManager.h"
#include "ui/meta/cards/NewCardPanel.h"

namespace Tavrin {
namespace {

using Event = Messenger::eEvent;

constexpr engine::Vec3 kBackgroundPosition{0, 0, 90};
constexpr engine::Vec3 kWarnOverModel{0, 1.5f, 0};
constexpr float kRedWarnSeconds = 0.35f;
constexpr float kResultDelay = 0.5f;

// Returns a reference, so OnWake can store the panel here and Inst can read it back.
engine::Ref<CombatPanel>& Live() {
    return base::FirstUse<engine::Ref<CombatPanel>>();
}

void RunAtBattleSpeed() {
    engine::Time::SetScale(static_cast<float>(CombatInstInfo::GetTimeScale()));
}

// The card that the win just gave, when it was new to the player and the save holds it; otherwise none.
std::shared_ptr<HeroInstInfo> NewCardOfTheWin() {
    const LevelComponentBase* level = LevelComponentBase::ActiveComponent();
    if (!level || !level->WonRewards() || level->WonRewards()->newCard.empty()) return nullptr;
    return HeroInstInfo::byName(level->WonRewards()->newCard);
}

}  // namespace

ENGINE_COMPONENT(CombatPanel);

engine::Ref<CombatPanel> CombatPanel::Inst() {
    return Live();
}

void CombatPanel::Show() {
    CombatBGPanel::Show();
    UIManager::showPanel(PanelDef::Combat);
}

void CombatPanel::Close() {
    // The time scale applies to the whole game, so a sped-up battle must set it back to 1 or the
    // next screens would run fast too.
    engine::Time::SetScale(1);
    for (const PanelDef panel : {PanelDef::CombatBG, PanelDef::Combat, PanelDef::CombatResult}) {
        UIManager::closePanel(panel);
    }
}

void CombatPanel::Describe(engine::Fields& fields) {
    fields("MainPanel", mainPanel_);
    fields("LoadingPanel", loadingPanel_);
    fields("loadingBar", loadingBar_);
    fields("hpBars", hpBars_);
    fields("Buffs", buffs_);
    fields("coll", coll_);
    fields("RedWarn", redWarn_);
    fields("DragIcon", dragIcon_);
    // The hint may be missing from the layout, so ShowFeiNotEnough tests it before use.
    fields.Optional("feiNotEnough", feiNotEnough_);
    fields("Pause", pause_);
    fields("PauseBtn", pauseBtn_);
    fields("PauseBG", pauseBG_);
    fields("EndBtn", endBtn_);
    fields("ContinueBtn", continueBtn_);
    fields("WinBtn", winBtn_);
    fields("SpeedupBtn", speedupBtn_);
    fields("AutoBtn", autoBtn_);
    fields.Method("OnClickWin", this, &CombatPanel::OnClickWin);
    fields.Method("OnClickHideHP", this, &CombatPanel::OnClickHideHP);
}

void CombatPanel::OnWake() {
    Live() = this;
    hand_ = GetComponent<BattleHand>();
    hud_ = GetComponent<BattleHud>();
    // Automatic play is added in code, unlike the hand and the gauges, which must already sit on
    // the same object.
    autoCombat_ = Node().AddComponent<AutoCombatBehaviour>();
    background_ = CTools::loadPrefab("UI/Combat/Background")->GetComponent<CombatBackground>();
    background_->Node().SetPosition(kBackgroundPosition);
    BindControls();

    Tables::registNotify(CombatInstInfo::tableName, CombatInstInfo::kRecordId,
                         {this, &CombatPanel::OnInfoChanged});
    Messenger::AddListener(Event::levelend, this, &CombatPanel::OnLevelEnd);
    Messenger::AddListener(Event::levelstart, this, &CombatPanel::OnLevelStart);
    Messenger::AddListener(Event::globalEffectAdd, this, &CombatPanel::OnGlobalSkillAdd);
    // The health bar board listens for itself here; units that come, go or change do not pass
    // through the panel.
    Messenger::AddListener(Event::AvatarAdd, hpBars_.Get(), &HpBarBoard::onAvatarAdd);
    Messenger::AddListener(Event::AvatarDelete, hpBars_.Get(), &HpBarBoard::onAvatarDelete);
    Messenger::AddListener(Event::attrchanged, hpBars_.Get(), &HpBarBoard::OnAttrChanged);
}

// The listeners go quiet with their owners; only the two objects outside the panel's tree need ending.
void CombatPanel::OnDestroy() {
    engine::Destroy(showPrefab_);
    if (background_) engine::Destroy(&background_->Node());
}

void CombatPanel::BindControls() {
    kit::BindClick(autoBtn_, this, &CombatPanel::OnClickAuto);
    kit::BindClick(speedupBtn_, this, &CombatPanel::OnClickSpeedup);
    kit::BindClick(pauseBtn_, this, &CombatPanel::OnClickPause);
    // A click on the pause screen's background resumes the battle, just as the continue button
    // does.
    kit::BindClick(pauseBG_, this, &CombatPanel::OnClickContinue);
    kit::BindClick(continueBtn_, this, &CombatPanel::OnClickContinue);
    kit::BindClick(endBtn_, this, &CombatPanel::OnClickEnd);
    kit::BindClick(coll_, this, &CombatPanel::OnClick);
    kit::EventListener::Get(coll_).onDrop = {this, &CombatPanel::OnDrop};
    winBtn_->SetActive(false);
}

void CombatPanel::onShow(const PanelArgs&) {
    mainPanel_->SetActive(false);
    loadingPanel_->SetActive(true);
    engine::Time::SetScale(1);
    onLoadingEnd();
}

void CombatPanel::onClose() {
    StopAllRoutines();
    // A result that waits for its delay would otherwise still open after the panel has closed.
    CancelInvoke(&CombatPanel::ShowCombatResult);
    hand_->clearData();
    AvatarManager::GetInstance().Reset();
}

// Lists the prefab path of each monster in the level and of each card in the battle. A card
// without a table row adds nothing, so the list can be shorter than the two sources together.
std::vector<std::string> CombatPanel::UnitTemplates() const {
    std::vector<std::string> paths;
    for (const auto& monster : LevelComponentBase::CurrentLevelInfo()->GetMonsters().Values()) {
        paths.push_back(monster->path);
    }
    for (const auto& card : CombatHeroInfo::datas().All()) {
        if (const auto row = card->info()) paths.push_back(Utility::sPrefabsPath + row->path());
    }
    return paths;
}

engine::Routine CombatPanel::startLoading() {
    const std::vector<std::string> paths = UnitTemplates();
    loadingBar_->SetValue(0);
    for (float done = 0; const std::string& path : paths) {
        CacheManager::GetInstance().AddCache(path);
        // With four paths the bar goes to 0.25, 0.5, 0.75 and 1. Waiting for the end of the frame
        // after each one lets the bar be drawn between loads. An empty list never enters the loop,
        // so there is no division by zero.
        loadingBar_->SetValue(++done / static_cast<float>(paths.size()));
        co_await engine::EndOfFrame();
    }
    onLoadingEnd();
}

void CombatPanel::onLoadingEnd() {
    loadingPanel_->SetActive(false);
    mainPanel_->SetActive(true);
    info_ = LevelComponentBase::CurrentLevelInfo();
    // Both must be cleared for each battle: a leftover ended_ would make OnLevelEnd return at
    // once, and a leftover result_ would block pausing and the switch to automatic play.
    ended_ = false;
    result_ = kUndecided;

    // The level may be null; speed and automatic play are then both hidden, and the gauges accept
    // a null level as well.
    const bool canSpeedup = info_ && info_->CanSpeedup();
    speedupBtn_->Node().SetActive(canSpeedup);
    autoBtn_->Node().SetActive(canSpeedup);
    RunAtBattleSpeed();
    ShowSpeed();
    ShowAuto();

    for (const auto& buff : buffs_) buff->Reset();
    pause_->SetActive(false);
    HideRedWarn();
    background_->Node().SetActive(true);
    hud_->Prepare(info_);
}

void CombatPanel::ShowSpeed() {
    speedupBtn_->SetSpriteName("jsx" + std::to_string(CombatInstInfo::GetTimeScale()));
}

void CombatPanel::ShowAuto() {
    autoBtn_->SetSpriteName(AutoCombatBehaviour::AutoCombat() ? "autocombat" : "manualcombat");
}

void CombatPanel::OnLevelStart(const std::shared_ptr<LevelInfo>& level) {
    autoCombat_->Reset(level.get());
    // The track is chosen by the fight mode's name, so gong plays Audio/m_gong.
    AudioMgr::playMusic("Audio/m_" + base::EnumName(level->fightMode()));
    hud_->Refresh(*CombatInstInfo::self());
    RunAtBattleSpeed();
}

void CombatPanel::OnInfoChangedWithForceUpdate(bool force) {
    const LevelComponentBase* component = LevelComponentBase::ActiveComponent();
    // Without force, changes are drawn only while the level is active. OnLevelEnd passes true so
    // that the last numbers still reach the screen, but even then a level component has to exist.
    if (!component || (!force && !component->IsActive())) return;
    hand_->UpdateCards();
    hud_->Refresh(*CombatInstInfo::self());
}

void CombatPanel::OnGlobalSkillAdd(const std::shared_ptr<GlobalEffectInfo>& effect) {
    // When all slots are taken, the effect gets no icon.
    if (const auto slot = GlobalBuffUI::getFreeBuffUI()) {
        slot->EnableBuff(effect, FieldView::WorldToUI(GameManager::LevelSys().getWayOrginEnd(effect->wayId)));
    }
}

void CombatPanel::resetData() {
    hand_->resetData();
}

void CombatPanel::onStateChanged(const std::shared_ptr<CombatHeroInfo>& hero,
                                 CombatHeroInfo::State oldState) {
    if (hero) hand_->onStateChanged(*hero, oldState);
}

void CombatPanel::ResetSpawnTip() {
    hud_->ResetSpawnTip();
}

void CombatPanel::SetSpawnTipIcon(int wayId, bool boss) {
    hud_->SetSpawnTipIcon(wayId, boss);
}

void CombatPanel::SetSpawnTip(const std::vector<int>& wayIds, float percent) {
    hud_->SetSpawnTip(wayIds, percent);
}

void CombatPanel::ShowFeiNotEnough(const HeroGridItem& card) {
    if (!feiNotEnough_) return;
    feiNotEnough_->Node().SetPosition(card.root->Position());
    feiNotEnough_->Node().SetActive(true);
    // The restart replays the hint from its beginning when it is asked for again while still
    // showing.
    feiNotEnough_->Restart();
}

void CombatPanel::SetShowPrefab(Object model) {
    // The new model takes the old one's place and the old one is destroyed at once. Null just ends
    // the drag. Passing the model that is already held would destroy it and leave it stored.
    engine::DestroyImmediate(std::exchange(showPrefab_, model));
    // A tactic's model draws nothing, so its picture goes with the pointer.
    const HeroGridItem* card = HeroGridItem::ClickedItem();
    dragIcon_->Node().SetActive(model && card && card->IsTactic());
    // The card is read only when the icon was switched on, which implies that a card is selected.
    if (dragIcon_->Node().ActiveSelf()) dragIcon_->SetSpriteName(card->Row()->icon());
}

void CombatPanel::OnLateUpdate() {
    if (showPrefab_) MoveDragModel();
}

void CombatPanel::MoveDragModel() {
    const engine::Vec3 point = FieldView::PointerPoint();
    showPrefab_->SetPosition(point);
    dragIcon_->Node().SetPosition(FieldView::WorldToUI(point));
    const HeroGridItem* card = HeroGridItem::ClickedItem();
    // The warning floats 1.5 above the model, so a model at height 0 gets it at 1.5. With no card
    // selected there is no area to test, and the warning is hidden.
    card && !card->IsInValidArea(point) ? ShowRedWarn(point + kWarnOverModel) : HideRedWarn();
}

void CombatPanel::OnClick() {
    HeroGridItem* card = HeroGridItem::ClickedItem();
    if (!card) return;
    // Read before OnCombatPanelClicked, so that it tells the card's state as the click arrived.
    const bool dragged = card->Draging();
    const engine::Vec3 point = FieldView::PointerPoint();
    // The call must stand first: with the operands swapped, a dragged card would skip it and never
    // be offered the point. A dragged card gets no timed warning, even when the point is refused.
    if (card->OnCombatPanelClicked(point) || dragged) {
        HideRedWarn();
        return;
    }
    // Each tap's mark goes its own time after that tap, whatever was tapped since.
    ShowRedWarn(point);
    Invoke(&CombatPanel::HideRedWarn, kRedWarnSeconds);
}

void CombatPanel::ShowRedWarn(engine::Vec3 point) {
    redWarn_->SetPosition(FieldView::WorldToUI(point));
    redWarn_->SetActive(true);
}

void CombatPanel::HideRedWarn() {
    redWarn_->SetActive(false);
}

void CombatPanel::OnClickPause() {
    // Once a result is stored the battle is over, and pausing would hold up the dialogue and the
    // result that follow.
    if (result_ != kUndecided) return;
    pause_->SetActive(true);
    GameManager::GetInstance().SetPause(true);
}

// Also called by OnClickWin and OnLevelEnd, to clear a pause that may still be on.
void CombatPanel::OnClickContinue() {
    pause_->SetActive(false);
    GameManager::GetInstance().SetPause(false);
}

void CombatPanel::OnClickEnd() {
    GameManager::GetInstance().SetPause(false);
    // Marked first, so that the level's end brings neither dialogue nor result.
    ended_ = true;
    GameManager::LevelSys().LeaveLevel(LevelComponentBase::kLost);
    Close();
    UIManager::back2Home();
}

void CombatPanel::OnClickSpeedup() {
    CombatInstInfo::SwitchTimeScale();
    ShowSpeed();
}

void CombatPanel::OnClickAuto() {
    if (result_ != kUndecided) return;
    autoCombat_->SwitchAuto();
    ShowAuto();
}

void CombatPanel::OnClickHideHP() {
    // The setting is stored as text, where 1 means that health bars are hidden; each click writes
    // the opposite of the present state.
    ConfigInstInfo::setConfig(ConfigInstInfo::eConfig::hideHP, ConfigInstInfo::IsHideHP() ? "0" : "1");
}

void CombatPanel::OnClickWin() {
    OnClickContinue();
    // ended_ is left false here, unlike in OnClickEnd, so OnLevelEnd still goes through to the
    // result.
    GameManager::LevelSys().LeaveLevel(LevelComponentBase::kWon);
}

void CombatPanel::OnLevelEnd(int result) {
    // Turns away a repeated end event, and also the end that OnClickEnd causes when the player
    // quits.
    if (ended_) return;
    OnInfoChangedWithForceUpdate(true);
    autoCombat_->Reset();
    ended_ = true;
    result_ = result;
    // The battle's record does not outlive the next write to its table.
    starsAtEnd_ = CombatInstInfo::self()->star();
    OnClickContinue();

    // The next step is set before the dialogue opens, so it is in place however soon the dialogue
    // ends.
    DialogPanel::onExit() = {this, &CombatPanel::ShowCombatResultStart};
    UIManager::showPanel(PanelDef::Dialog, {result});
    // The dialogue and what follows it run at normal speed, whatever speed the battle had.
    engine::Time::SetScale(1);
    hpBars_->ClearHPBar();
}

// The win and its card are in the save already; here they are shown.
void CombatPanel::ShowCombatResultStart() {
    // A loss goes straight to the delayed result. With a new card, closing the card's panel brings
    // the result instead, without the half-second delay.
    const auto card = result_ == LevelComponentBase::kWon ? NewCardOfTheWin() : nullptr;
    if (!card) {
        Invoke(&CombatPanel::ShowCombatResult, kResultDelay);
        return;
    }
    NewCardPanel::onExit() = {this, &CombatPanel::ShowCombatResult};
    NewCardPanel::show(card);
}

void CombatPanel::ShowCombatResult() {
    // A card that is won later must not bring the result back.
    const int result = std::exchange(result_, kUndecided);
    if (result == kUndecided) return;
    UIManager::showPanel(PanelDef::CombatResult);
    // The result panel is used through Inst(), so it has to be shown first. The stars come from
    // the copy made at the level's end, not from the battle record.
    CombatResultPanel::Inst()->OnLevelEnd(result, starsAtEnd_);
}

}  // namespace Tavrin
