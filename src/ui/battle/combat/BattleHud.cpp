/*
 * Draws the battle's gauges from the battle record and the level. Prepare comes first for each
 * level: it stores the level, picks the endless or normal block, places the lane marks and binds
 * the score bars and stars of the block that fits the fight mode. Refresh then copies the battle's
 * numbers into those widgets, while OnUpdate keeps the clock running by itself. Lanes are numbered
 * from 1 outside and from 0 in the sprite arrays.
 */
#include "ui/battle/combat/BattleHud.h"

#include <algorithm>

#include "base/Numbers.h"
#include "base/Text.h"
#include "battle/scene/level/SystemLevel.h"
#include "battle/units/AvatarBase.h"
#include "battle/units/CombatInstInfo.h"
#include "core/GameManager.h"
#include "core/util/Utility.h"
#include "data/records/level/LevelInfo.h"
#include "engine/render/Camera.h"
#include "engine/resources/Fields.h"
#include "engine/scene/Layers.h"
#include "kit/widgets/Label.h"
#include "kit/widgets/ProgressBar.h"
#include "kit/widgets/Sprite.h"
#include "ui/battle/combat/EndlessClock.h"
#include "ui/battle/field/FieldView.h"

namespace Tavrin {
namespace {

using FightMode = LevelInfo::eFightMode;

constexpr int kLanes = SystemLevel::wayCount;
constexpr int kCountDownSeconds = 10;
constexpr float kPercent = 100;

// Any other building shows as a lesser town.
std::string BuidingIcon(const std::string& subType) {
    // Text that names no known building type is read as normal and so reaches the default case.
    switch (base::ParseEnum<eBuildingType>(subType).value_or(eBuildingType::normal)) {
        case eBuildingType::zhucheng: return "对攻城池显示-主城";
        case eBuildingType::dazhang: return "对攻城池显示-大帐";
        case eBuildingType::majiu: return "对攻城池显示-马厩";
        case eBuildingType::liangcang: return "对攻城池显示-粮仓";
        case eBuildingType::bingqiku: return "对攻城池显示-武器库";
        case eBuildingType::fangjuku: return "对攻城池显示-防具";
        case eBuildingType::cangbaoge: return "对攻城池显示-藏宝阁";
        default: return "对攻城池显示-副城";
    }
}

}  // namespace

ENGINE_COMPONENT(BattleHud);

void BattleHud::ScoreBar::Bind(const engine::SceneObject* block, const std::string& name) {
    const Object node = block ? block->Find(name + "/Bar") : nullptr;
    bar = node ? node->GetComponent<kit::ProgressBar>() : nullptr;
    const Object labelNode = node ? node->Find("Label") : nullptr;
    label = labelNode ? labelNode->GetComponent<kit::Label>() : nullptr;
    // Show tests only the label before it uses both parts, so a label must never be kept without
    // its bar.
    if (!bar) label = nullptr;
    if (label) label->SetText("");
}

void BattleHud::ScoreBar::Show(int score, int maxScore) const {
    // Without a goal the bar reads full for any score and empty for none.
    if (!label) return;
    label->SetText(base::Format("{0}/{1}", score, maxScore));
    // Both numbers are cast before the division, since whole numbers would lose the fraction: 30
    // of 120 must give 0.25, not 0.
    bar->SetValue(static_cast<float>(score) / static_cast<float>(maxScore));
}

void BattleHud::Describe(engine::Fields& fields) {
    fields("NormalInfo", normalInfo_);
    fields("EndlessInfo", endlessInfo_);
    fields("EndlessTime", endlessTime_);
    // This label may be missing from the layout; OnUpdate then leaves out the remaining time and
    // its countdown.
    fields.Optional("TimeUsedLab", timeUsedLab_);
    fields("countDown", countDown_);
    fields("countDownText", countDownText_);
    fields("FeiProgress", feiProgress_);
    fields("FeiLab", feiLab_);
    fields("FeiFx", feiFx_);
    fields("ForGong", forGong_);
    fields("ForShou", forShou_);
    fields("ForDuiGong", forDuiGong_);
    fields("ForTuxi", forTuxi_);
    fields("GongProgress", gongProgress_);
    fields("ShouProgress", shouProgress_);
    fields("ShouProgress/Label", shouLabel_);
    fields("Homes", homes_);
    fields("HomesBroken", homesBroken_);
    fields("SpawnTips", spawnTips_);
}

void BattleHud::Prepare(std::shared_ptr<LevelInfo> level) {
    level_ = std::move(level);
    normalInfo_->SetActive(!EndlessClock::IsEndless());
    endlessInfo_->SetActive(EndlessClock::IsEndless());
    feiFx_->SetActive(false);
    countDown_->SetActive(false);
    ResetSpawnTip();
    // A null level is allowed. The marks and flashes are hidden by now, and Refresh and OnUpdate
    // skip what depends on the level.
    if (!level_) return;
    PlaceSpawnTips();
    ShowModeBlock();
}

void BattleHud::ShowModeBlock() {
    const std::pair<FightMode, Object> blocks[] = {{FightMode::gong, forGong_},
                                                   {FightMode::shou, forShou_},
                                                   {FightMode::duigong, forDuiGong_},
                                                   {FightMode::tuxi, forTuxi_}};
    // Stays null when the mode has none of the four blocks. Binding to null then clears both score
    // bars, and the star list stays empty, so nothing from the previous level's block is drawn on.
    Object shown;
    for (const auto& [mode, block] : blocks) {
        block->SetActive(mode == level_->fightMode());
        if (block->ActiveSelf()) shown = block;
    }
    playerScore_.Bind(shown, "ProgressPlayerScore");
    monsterScore_.Bind(shown, "ProgressMonsterScore");
    stars_.clear();
    if (!shown) return;
    for (const char* star : {"stars/star1", "stars/star2", "stars/star3"})
        stars_.push_back(shown->Find(star));
}

void BattleHud::Refresh(const CombatInstInfo& battle) {
    // The scores are drawn even without a level, because a bar that was not bound ignores the
    // call.
    playerScore_.Show(battle.playerScore(), battle.maxScore());
    monsterScore_.Show(battle.monsterScore(), battle.maxScore());
    if (!level_) return;
    UpdateFei(battle);
    const FightMode mode = level_->fightMode();
    // In duigong the stars follow the home buildings, so the battle's own star count must not be
    // drawn over them.
    mode == FightMode::duigong ? UpdateHomeBuilding() : UpdateStar(battle);
    if (mode == FightMode::shou) ShowStrongholdHealth(battle.hpp());
    if (mode == FightMode::gong) gongProgress_->SetValue(battle.leftTimeP());
}

void BattleHud::UpdateFei(const CombatInstInfo& battle) {
    feiProgress_->SetValue(battle.fei() / CombatInstInfo::maxFei);
    // The bar moves at each refresh, but the figure and the flash react only when the whole number
    // changes, up or down. The exchange stores the new number and hands back the old one in a
    // single step.
    if (std::exchange(lastFei_, battle.feiInt()) == battle.feiInt()) return;
    feiLab_->SetText(std::to_string(lastFei_));
    // Showing the flash anew replays it.
    feiFx_->SetActive(false);
    feiFx_->SetActive(battle.fei() > 0);
}

void BattleHud::UpdateStar(const CombatInstInfo& battle) {
    // A count of 2 lights the stars at indexes 0 and 1 and turns off the one at index 2.
    for (int i = 0; i < std::ssize(stars_); ++i) stars_[i]->SetActive(battle.star() > i);
}

// In a duel each home that stands keeps its lane's star.
void BattleHud::UpdateHomeBuilding() {
    for (int i = 0; i < kLanes; ++i) {
        const AvatarBase* home = CombatInstInfo::GetHomeBuilding(i + 1);
        // A lost home has no subtype to read, so its sprite keeps the last icon while the broken
        // mark is switched on.
        if (home) homes_[i]->SetSpriteName(BuidingIcon(home->SubType()));
        homesBroken_[i]->Node().SetActive(!home);
        // The star list is empty when no mode block was found, hence the check of its size.
        if (i < std::ssize(stars_)) stars_[i]->SetActive(home);
    }
}

// The stronghold's bar tells its share of health in figures, as the morale bars tell theirs; while the
// stronghold stands it reads at least 1%.
void BattleHud::ShowStrongholdHealth(float share) {
    shouProgress_->SetValue(share);
    // A share of 0.004 rounds to 0 and is lifted to 1 below, while a share of exactly 0 shows 0%.
    const int percent = base::RoundToInt(share * kPercent);
    shouLabel_->SetText(base::Format("{0}%", share > 0 ? std::max(1, percent) : 0));
}

void BattleHud::OnUpdate() {
    if (!level_) return;
    if (EndlessClock::IsEndless()) {
        endlessTime_->SetText(EndlessClock::Text());
    } else if (timeUsedLab_) {
        ShowRemainingTime();
    }
}

void BattleHud::ShowRemainingTime() {
    // The fraction is cut off, so 12.9 and 12.1 both show 12, and the texts are rewritten only
    // when the whole second changes.
    const int remaining = base::TruncateToInt(GameManager::LevelSys().LevelRemainSeconds);
    if (std::exchange(seconds_, remaining) == remaining) return;
    timeUsedLab_->SetText(Utility::FormatSeconds(static_cast<float>(remaining)));
    // From 10 seconds down the countdown is shown as well. Nothing here hides it again; the next
    // Prepare does.
    if (remaining > kCountDownSeconds) return;
    countDown_->SetActive(true);
    countDownText_->SetText(std::to_string(remaining));
}

// Each mark stands just beyond its lane's far end, where the enemy comes in, rather than over the buildings
// that stand there; it stays whole on the screen.
void BattleHud::PlaceSpawnTips() {
    const auto interfaceCamera = engine::Camera::ForLayer(engine::Layers::Index("UI"));
    for (int i = 0; i < kLanes; ++i) {
        const engine::Vec3 enemyEnd = GameManager::LevelSys().getWayStartPoint(i + 1, true, true);
        engine::Vec3 at = FieldView::WorldToUI(enemyEnd);
        const kit::Sprite& ring = *spawnTips_[i];
        if (interfaceCamera) {
            const float halfWidth = 0.5f * static_cast<float>(ring.Width()) * ring.Node().WorldScale().x;
            const float screenRight = interfaceCamera->ViewportToWorldPoint(engine::Vec3(1, 0, 0)).x;
            // Moving by half the width puts the ring's left edge at the lane's end, and the
            // minimum keeps its right edge on the screen. With the end at 5, a half width of 1 and
            // the screen's edge at 5.5, the smaller of 6 and 4.5 is taken, so the ring spans 3.5
            // to 5.5. Without an interface camera the mark stays at the lane's end.
            at.x = std::min(at.x + halfWidth, screenRight - halfWidth);
        }
        // The parent is moved, not the ring, so that the mark and the ring inside it stay
        // together.
        ring.Node().Parent()->SetPosition(at);
    }
}

void BattleHud::ResetSpawnTip() {
    for (const auto& tip : spawnTips_) tip->Node().Parent()->SetActive(false);
}

void BattleHud::SetSpawnTipIcon(int wayId, bool boss) {
    if (wayId < 1 || wayId > kLanes) return;
    kit::Sprite& tip = *spawnTips_[wayId - 1];
    // The icon belongs to the parent mark and the fill to the ring inside it. This only prepares
    // the mark; SetSpawnTip makes it visible.
    tip.Node().Parent()->GetComponent<kit::Sprite>()->SetSpriteName(boss ? "boss倒计时" : "小兵倒计时");
    tip.SetFillAmount(0);
}

void BattleHud::SetSpawnTip(const std::vector<int>& wayIds, float percent) {
    for (const int wayId : wayIds) {
        // A lane number out of range is passed over, and the remaining lanes are still updated.
        if (wayId < 1 || wayId > kLanes) continue;
        spawnTips_[wayId - 1]->Node().Parent()->SetActive(true);
        spawnTips_[wayId - 1]->SetFillAmount(percent);
    }
}

}  // namespace Tavrin
