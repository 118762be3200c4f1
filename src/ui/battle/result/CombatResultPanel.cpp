/*
 * Shows how a battle ended and leads on to another try, the way back or the experience of the
 * cards. onShow resets what the last battle left, and OnLevelEnd then picks the view for an
 * endless battle, a win or a loss. A win passes through setWinUI, which asks the level component
 * whether the save holds it and shows stars and rewards only if so. The same question decides in
 * OnClickWinReturn whether Go2NextStage is set. Playing again and returning both close CombatPanel
 * first.
 */
#include "ui/battle/result/CombatResultPanel.h"

#include "base/FirstUse.h"
#include "battle/scene/level/BattleRewards.h"
#include "battle/scene/level/SystemLevel.h"
#include "core/AudioMgr.h"
#include "core/GameManager.h"
#include "data/records/unit/HeroInfo.h"
#include "data/store/LocalizationInfo.h"
#include "engine/Log.h"
#include "engine/resources/Fields.h"
#include "engine/time/Time.h"
#include "kit/input/EventListener.h"
#include "kit/widgets/Grid.h"
#include "kit/widgets/Label.h"
#include "player/records/ConfigInstInfo.h"
#include "player/records/HeroGroupInstInfo.h"
#include "player/records/HeroInstInfo.h"
#include "player/records/LevelInstInfo.h"
#include "player/records/SystemLevelInfo.h"
#include "ui/battle/combat/CombatPanel.h"
#include "ui/battle/combat/EndlessClock.h"
#include "ui/battle/levels/CooldownPrice.h"
#include "ui/battle/levels/EndlessLevelPanel.h"
#include "ui/battle/levels/LevelBriefing.h"
#include "ui/battle/levels/MonsterItemGridItem.h"
#include "ui/framework/MsgBoxOK.h"
#include "ui/framework/UIManager.h"
#include "ui/meta/items/CommonItemGridItem.h"

namespace Tavrin {
namespace {

constexpr float kFirstStarDelay = 0.5f;
constexpr float kStarInterval = 0.3f;

// One slot serves both sides: OnWake writes the panel through this reference and Inst reads it.
engine::Ref<CombatResultPanel>& Live() {
    return base::FirstUse<engine::Ref<CombatResultPanel>>();
}

eInstanceLevelType PlayedMode() {
    return SystemLevelInfo::self().CurInstLevelType();
}

// The cards of the formation that gain experience.
std::vector<std::shared_ptr<HeroInstInfo>> FormationHeroes() {
    std::vector<std::shared_ptr<HeroInstInfo>> heroes;
    const auto& formation = SystemLevelInfo::self().CurHeroGroup();
    if (!formation) return heroes;
    for (const std::string& name : formation->listCardNames()) {
        const auto card = HeroInstInfo::byName(name);
        // Names without a card record or hero row are passed over, and so are cards of any subtype
        // but yx, so the list can be shorter than the deck.
        const auto row = card ? card->heroInfo() : nullptr;
        if (row && row->subType() == base::EnumName(eHeroType::yx)) heroes.push_back(card);
    }
    return heroes;
}

}  // namespace

ENGINE_COMPONENT(CombatResultPanel);

engine::Ref<CombatResultPanel> CombatResultPanel::Inst() {
    return Live();
}

CombatResultPanel::CombatResultPanel() = default;
CombatResultPanel::~CombatResultPanel() = default;

void CombatResultPanel::Describe(engine::Fields& fields) {
    fields("ResultWin", resultWin_);
    fields("ResultLose", resultLose_);
    fields("ResultEndless", resultEndless_);
    fields("ResultDetail", resultDetail_);
    fields("DetailBG", detailBG_);
    fields("DetailBtn", detailBtn_);
    fields("WinAgainBtn", winAgainBtn_);
    fields("LoseAgainBtn", loseAgainBtn_);
    fields("EndlessAgainBtn", endlessAgainBtn_);
    fields("WinReturnBtn", winReturnBtn_);
    fields("LoseReturnBtn", loseReturnBtn_);
    fields("EndlessReturnBtn", endlessReturnBtn_);
    fields("MoneyX2", moneyX2_);
    fields("spoils", spoils_);
    fields("unsavedWin", unsavedWin_);
    fields("stars", stars_);
    fields("endlessVal", endlessVal_);
    fields("endlessTip", endlessTip_);
    fields("cooldownPrice", cooldownPrice_);
    fields("lblExp", lblExp_);
    fields("lblMoney", lblMoney_);
    fields("awardGrid", awardGrid_);
    fields("heroGrid", heroGrid_);
}

void CombatResultPanel::OnWake() {
    Live() = this;
    // One handler serves all three, as it takes the level from LevelComponentBase and not from the
    // view that was clicked.
    for (const Object& button : {winAgainBtn_, loseAgainBtn_, endlessAgainBtn_}) {
        kit::BindClick(button, this, &CombatResultPanel::OnClickWinAgain);
    }
    kit::BindClick(winReturnBtn_, this, &CombatResultPanel::OnClickWinReturn);
    // An endless battle returns the way a win does, so it too can set Go2NextStage.
    kit::BindClick(endlessReturnBtn_, this, &CombatResultPanel::OnClickWinReturn);
    kit::BindClick(loseReturnBtn_, this, &CombatResultPanel::OnClickLoseReturn);
    kit::BindClick(detailBtn_, this, &CombatResultPanel::OnClickDetail);
    kit::BindClick(detailBG_, this, &CombatResultPanel::OnClickCloseDetail);
    awardGridMgr_.init(awardGrid_, "Prefab/UI/CommonItem");
    heroGridMgr_.init(heroGrid_, MonsterItemGridItem::kNamedTemplate);
}

void CombatResultPanel::onShow(const PanelArgs&) {
    // Cleared at each showing, so that a return after a loss cannot carry over the flag of an
    // earlier win.
    GameManager::LevelSys().Go2NextStage = false;
    resultDetail_->SetActive(false);
    resultEndless_->SetActive(false);
    // Puts time back to its normal scale, whatever speed the battle ran at.
    engine::Time::SetScale(1);
}

void CombatResultPanel::OnLevelEnd(int result, int stars) {
    const bool endless = EndlessClock::IsEndless();
    const bool won = result == LevelComponentBase::kWon;
    resultWin_->SetActive(!endless && won);
    // Tested on its own and not as "not won": a result that is neither leaves both views hidden.
    resultLose_->SetActive(!endless && result == LevelComponentBase::kLost);
    resultEndless_->SetActive(endless);
    if (endless) {
        setEndlessUI();
    } else if (const auto level = CombatPanel::Inst()->Info(); won && level) {
        // Reached only with a level at hand; without one the win view still shows, but nothing
        // fills it.
        setWinUI(*level, stars);
    }
    // The sound follows the result even in endless mode, so any result but a win plays the losing
    // one.
    AudioMgr::playSound(won ? "Audio/e_result_win" : "Audio/e_result_lose");
}

void CombatResultPanel::setWinUI(const LevelInfo& level, int stars) {
    // A cleared unify stage takes no click in UnifyLevelPanel, and so it offers no second try here
    // either.
    winAgainBtn_->SetActive(level.levelType() != base::EnumName(eInstanceLevelType::unify));
    const LevelComponentBase* played = LevelComponentBase::ActiveComponent();
    // An empty text means that the save holds the win; with no component there is no reason to
    // report, and it counts as saved.
    const std::string unsaved = played ? played->UnsavedWin() : "";
    ShowUnsavedWin(unsaved);
    if (unsaved.empty()) {
        // Without a record of the level in the played mode no star lights up, whatever the battle
        // counted.
        StartRoutine(ShowStars(LevelInstInfo::getInstInfo(level.name(), PlayedMode()) ? stars : 0));
        // Empty rewards still go through ShowRewards, which leaves the grid with no cells instead
        // of those of an earlier win.
        ShowRewards(played && played->WonRewards() ? *played->WonRewards() : BattleRewards{});
        moneyX2_->SetActive(GameManager::LevelSys().MoneyRate() != 0);
        lblMoney_->SetText(std::to_string(level.money()));
        lblExp_->SetText(std::to_string(level.exp()));
    }
    // Set for an unsaved win as well, since OnClickWinAgain charges for this same level in either
    // case.
    cooldownPrice_->SetCost(LevelComponentBase::CurrentLevelInfo());
}

// Of a win that the save does not hold, nothing shows as won: no star, gold, experience or drop.
void CombatResultPanel::ShowUnsavedWin(const std::string& why) {
    const bool saved = why.empty();
    unsavedWin_->Node().SetActive(!saved);
    unsavedWin_->SetText(saved ? "" : LocalizationInfo::getTextWithParam("UI.result.unsaved", {why}));
    // Switched both ways, so the spoils come back when a saved win follows an unsaved one. The
    // stars of a saved win are left to ShowStars.
    for (const Object& spoil : spoils_) spoil->SetActive(saved);
    detailBtn_->SetActive(saved);
    if (!saved) {
        for (const Object& star : stars_) star->SetActive(false);
    }
}

void CombatResultPanel::ShowRewards(const BattleRewards& rewards) {
    // The cells must exist before Item reaches for them. With 1 treasure, 2 exclusives and 3 items
    // there are 6: cell 0, cells 1 to 2 and cells 3 to 5.
    awardGridMgr_.setCount(
        static_cast<int>(rewards.treasures.size() + rewards.exclusives.size() + rewards.items.size()));
    int cell = 0;
    // Treasures pass 0 in place of their count, because each is given once however often it was
    // rolled.
    for (const std::string& name : rewards.treasures.Keys()) awardGridMgr_.Item(cell++).set(name, 0, false);
    for (const auto& [name, count] : rewards.exclusives) awardGridMgr_.Item(cell++).set(name, count, false);
    for (const auto& [name, count] : rewards.items) awardGridMgr_.Item(cell++).set(name, count, false);
    awardGrid_->Reposition();
    RewindList(*awardGrid_);
}

engine::Routine CombatResultPanel::ShowStars(int count) {
    // All go dark before the first wait, so stars of an earlier result do not linger.
    for (const Object& star : stars_) star->SetActive(false);
    co_await engine::Seconds(kFirstStarDelay);
    for (int i = 0; i < std::ssize(stars_); ++i) {
        // With a count of 2, the first star lights after 0.5 seconds and the second after 0.8;
        // later ones stay dark, though their waits still run.
        stars_[i]->SetActive(i < count);
        co_await engine::Seconds(kStarInterval);
    }
}

void CombatResultPanel::setEndlessUI() {
    endlessVal_->SetText(EndlessClock::Text());
    // Drawing this view is also what hands the time in for the camp's record, and the answer picks
    // the tip.
    const bool record =
        ConfigInstInfo::UpdateEndlessRecord(EndlessLevelPanel::curCamp(), EndlessClock::Seconds());
    endlessTip_->SetText(LocalizationInfo::getText(record ? "UI.endless.tip.newrecord" : "UI.endless.tip"));
}

void CombatResultPanel::OnClickWinAgain() {
    const auto level = LevelComponentBase::CurrentLevelInfo();
    if (!level) return engine::Log::Warning("No level to play again");
    // A cost of 0 skips the payment. If paying fails, the message appears and the panel stays,
    // since nothing has been closed yet.
    if (LevelInstInfo::GetCost(level, PlayedMode()) > 0 &&
        !LevelInstInfo::ResetCooldown(level, PlayedMode())) {
        MsgBoxOK::show(LocalizationInfo::getText("UI.Baozi.NotEnough"));
        return;
    }
    // Entering opens the battle screens anew.
    CombatPanel::Close();
    // A type text that matches no mode does not stop the entry; it goes on as invalid.
    const auto type = base::ParseEnum<eInstanceLevelType>(level->levelType());
    GameManager::LevelSys().EnterOfflineLevel(type.value_or(eInstanceLevelType::invalid), level->name());
}

void CombatResultPanel::OnClickWinReturn() {
    // The next section opens only with a win that the save holds.
    const LevelComponentBase* played = LevelComponentBase::ActiveComponent();
    // Set before leaving. With no level component there is no unsaved win to hold it back, so the
    // flag is true.
    GameManager::LevelSys().Go2NextStage = !played || played->UnsavedWin().empty();
    OnClickLoseReturn();
}

void CombatResultPanel::OnClickLoseReturn() {
    CombatPanel::Close();
    UIManager::back2Home();
}

void CombatResultPanel::OnClickDetail() {
    resultDetail_->SetActive(true);
    // Gathered at each click, so the list shows the cards as they stand now.
    const auto heroes = FormationHeroes();
    heroGridMgr_.setCount(static_cast<int>(heroes.size()));
    for (int i = 0; const auto& hero : heroes) heroGridMgr_.Item(i++).set(hero);
}

void CombatResultPanel::OnClickCloseDetail() {
    resultDetail_->SetActive(false);
}

}  // namespace Tavrin
