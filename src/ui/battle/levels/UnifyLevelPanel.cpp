/*
 * Leads the player from a difficulty through its run of stages to the briefing and the battle.
 * ShowView keeps one of the three views active, and OnClickBG reads the active one to go a step
 * back. The chosen difficulty lives in SystemLevelInfo, so stages, reset and boxes all follow
 * CurDiff. ShowLevels has to fill the stages before the boxes, because ShowStages finds the
 * chapter whose awards ShowBoxes looks up. A click on an open stage keeps it in curLevelInfo_ and
 * opens the formation panel; ShowSection and OnClickStartLevel then work from that field.
 */
#include "ui/battle/levels/UnifyLevelPanel.h"

#include <fmt/core.h>

#include "base/FirstUse.h"
#include "battle/scene/level/LevelComponentBase.h"
#include "core/util/Utility.h"
#include "data/records/level/ChapterAwardInfo.h"
#include "data/store/LocalizationInfo.h"
#include "engine/resources/Fields.h"
#include "kit/input/EventListener.h"
#include "kit/widgets/Label.h"
#include "kit/widgets/ProgressBar.h"
#include "kit/widgets/Sprite.h"
#include "player/account/TavrinClientManager.h"
#include "player/records/ConfigInstInfo.h"
#include "player/records/HeroGroupInstInfo.h"
#include "player/records/HeroInstInfo.h"
#include "player/records/LevelInstInfo.h"
#include "player/records/SystemLevelInfo.h"
#include "ui/battle/levels/ChapterSections.h"
#include "ui/battle/levels/LevelBriefing.h"
#include "ui/battle/levels/LevelEntry.h"
#include "ui/framework/Fill.h"
#include "ui/framework/UIManager.h"
#include "ui/meta/awards/AwardPanel.h"
#include "ui/meta/cards/CardScreens.h"
#include "ui/meta/formation/UnifyFormationPanel.h"
#include "ui/meta/items/Card.h"

namespace Tavrin {
namespace {

using eDiff = LevelInfo::eDiff;

constexpr eInstanceLevelType kMode = eInstanceLevelType::unify;
constexpr AwardInstInfo::eAwardType kAwardType = AwardInstInfo::eAwardType::unify;
constexpr char kAllCamps[] = "all";
constexpr int kStagesPerBox = 4;
// The boxes stand at even steps along the progress bar.
constexpr float kBarLeft = -100;
// The last box stands at -100 + 550 = 450 whatever their number; with three boxes the step is
// about 183, which puts the first at about 83.
constexpr float kBarWidth = 550;
constexpr float kBoxHeight = 55;
constexpr float kNotchLift = 30;

// Hands out a reference, so an assignment to CurDiff() changes the difficulty that SystemLevelInfo
// holds.
eDiff& CurDiff() {
    return SystemLevelInfo::self().CurDiff;
}

// The number of names is also the number of boxes: ShowBoxes hides the rest and divides the bar by
// it. Each name needs a second sprite ending in "Open", for a box already taken.
std::vector<std::string> BoxSprites(eDiff diff) {
    switch (diff) {
        case eDiff::hard: return {"blueBox", "purpleBox", "goldBox"};
        case eDiff::nightmare: return {"blueBox", "purpleBox", "goldBox", "goldBox"};
        default: return {"purpleBox", "goldBox"};
    }
}

bool KnowsServerTime() {
    return TavrinClientManager::instance()->GetServerLocalTime().has_value();
}

// The draft has made its deck the one that fights.
std::vector<std::string> DraftedCards() {
    // No deck counts as an empty one, so the card list gets no cells.
    const auto& deck = SystemLevelInfo::self().CurHeroGroup();
    return deck ? deck->listCardNames() : std::vector<std::string>();
}

// A card of the deck. A click opens its details.
class DeckCell : public UIScrollViewMgr::ExItem {
    void init(engine::SceneObject* cell) override {
        ExItem::init(cell);
        kit::BindClick(cell, this, &DeckCell::OnClick);
    }

    void OnClick() {
        // The card is read at the click rather than kept from init, since onReposition may have
        // put another one into this cell.
        const auto& card = root->GetComponent<Card>()->GetHeroInstInfo();
        if (card) ShowCardScreen(std::make_shared<CardList::element_type>(1, card->heroInfo()), 0);
    }

    void onReposition() override {
        const std::vector<std::string> names = DraftedCards();
        // A cell may stand beyond the end of the deck; it gets a null card instead of reading past
        // the names.
        const bool listed = posIndex() < std::ssize(names);
        root->GetComponent<Card>()->set(listed ? HeroInstInfo::byName(names[posIndex()]) : nullptr);
    }
};

}  // namespace

ENGINE_COMPONENT(UnifyLevelPanel);

// OnWake fills this slot, so the panel can be reached here only once it has woken.
engine::Ref<UnifyLevelPanel> UnifyLevelPanel::Inst() {
    return base::FirstUse<engine::Ref<UnifyLevelPanel>>();
}

// A null level is still an argument: onShow then forgets the stage and opens the map, while a call
// with no arguments keeps it.
void UnifyLevelPanel::Show(std::shared_ptr<LevelInfo> info) {
    UIManager::showPanel(PanelDef::UnifyLevel, {std::move(info)});
}

std::shared_ptr<LevelInstInfo> UnifyLevelPanel::CurLevelInstInfo() const {
    return curLevelInfo_ ? LevelInstInfo::getInstInfo(curLevelInfo_->name(), kMode) : nullptr;
}

void UnifyLevelPanel::Describe(engine::Fields& fields) {
    fields("map", map_);
    fields("levels", levels_);
    fields("section", section_);
    fields("back", back_);

    // These names bind by position, so they must keep the order in which the header initializes
    // difficulties_.
    auto& [normal, hard, nightmare] = difficulties_;
    fields("NormalBtn", normal.button);
    fields("HardBtn", hard.button);
    fields("NightmareBtn", nightmare.button);
    fields("NormalLock", normal.lock);
    fields("HardLock", hard.lock);
    fields("NightmareLock", nightmare.lock);
    fields("NormalOpen", normal.open);
    fields("HardOpen", hard.open);
    fields("NightmareOpen", nightmare.open);
    fields("NormalProgress", normal.progress);
    fields("HardProgress", hard.progress);
    fields("NightmareProgress", nightmare.progress);
    fields("rpNormal", normal.redPoint);
    fields("rpHard", hard.redPoint);
    fields("rpNightmare", nightmare.redPoint);
    fields("normalLevels", normal.menu);
    fields("hardLevels", hard.menu);
    fields("nightmareLevels", nightmare.menu);

    fields("reset", reset_);
    fields("resetTimeLab", resetTimeLab_);
    fields("starBoxList", starBoxList_);
    fields("boxProgress", boxProgress_);
    fields("boxProgressLab", boxProgressLab_);
    fields("briefing", briefing_);
    fields("scrollViewMgrGroupCards", scrollViewMgrGroupCards_);
    fields("StartLevelBtn", startLevelBtn_);
    // This handler is registered by name, while the clicks on the other buttons are bound in
    // OnWake.
    fields.Method("OnClickHeroGroup", this, &UnifyLevelPanel::OnClickHeroGroup);
}

void UnifyLevelPanel::OnWake() {
    base::FirstUse<engine::Ref<UnifyLevelPanel>>() = this;
    // The captured reference is to the array element, not to a loop copy. It holds as long as the
    // panel does, since the array never moves its elements.
    for (const Difficulty& difficulty : difficulties_)
        kit::BindClick(difficulty.button, this, [this, &difficulty] { OnClickDifficulty(difficulty); });
    // Boxes count from 1 in the award calls, so the first sprite opens box 1.
    for (int i = 0; i < std::ssize(starBoxList_); ++i)
        kit::BindClick(starBoxList_[i], this, [this, i] { OnClickOpenAward(i + 1); });
    kit::BindClick(startLevelBtn_, this, &UnifyLevelPanel::OnClickStartLevel);
    kit::BindClick(back_, this, &UnifyLevelPanel::OnClickBG);
    kit::BindClick(reset_, this, &UnifyLevelPanel::OnClickReset);
    // The last entry is nightmare; its button is hidden altogether while the mode is not open,
    // instead of showing a lock.
    difficulties_.back().button->SetActive(ConfigInstInfo::nightmareOpen());
    // With none, no entry would match in ShowLevels and no menu would show.
    if (CurDiff() == eDiff::none) CurDiff() = eDiff::normal;
    engine::SceneObject& bar = boxProgress_->Node();
    if (Utility::IsPhoneX()) bar.SetLocalPosition({0, bar.LocalPosition().y + kNotchLift, 0});
}

void UnifyLevelPanel::onShow(const PanelArgs& args) {
    // CombatResultPanel reads this mode back to find the record and the cost of the level played,
    // so it must be set before a battle starts from here.
    SystemLevelInfo::self().SetCurInstLevelType(kMode);
    LevelComponentBase::OpenPanel(kMode, -1, -1);
    if (!args.Empty()) curLevelInfo_ = args.Get<std::shared_ptr<LevelInfo>>(0);
    // A remembered stage reopens its run, not the stage itself, so the stages are drawn afresh
    // after a battle.
    if (curLevelInfo_) return ShowLevels();
    ShowMap();
}

void UnifyLevelPanel::ShowView(const Object& view) {
    for (const Object& each : {map_, levels_, section_}) each->SetActive(each == view);
}

void UnifyLevelPanel::OnClickBG() {
    if (section_->ActiveSelf()) return ShowLevels();
    if (levels_->ActiveSelf()) return ShowMap();
    // Cleared only on leaving for home, so that the next opening without arguments starts at the
    // map.
    curLevelInfo_ = nullptr;
    UIManager::showPanel(PanelDef::Home);
}

// The difficulties

void UnifyLevelPanel::ShowMap() {
    UpdateMapLock();
    ShowView(map_);
    for (const Difficulty& difficulty : difficulties_) {
        const int stage = LevelInstInfo::getUnifyCurStage(difficulty.diff);
        const int length = LevelInstInfo::unifyLevelCountByDiff(difficulty.diff);
        // At 5 of 12 the label reads "5/12"; at 12 of 12 the text for a finished run replaces it.
        difficulty.progress->SetText(stage == length ? LocalizationInfo::getText("UI.unify.done")
                                                     : fmt::format("{}/{}", stage, length));
        difficulty.redPoint->SetActive(ConfigInstInfo::HasAwards(kAwardType, difficulty.diff, kAllCamps));
    }
}

void UnifyLevelPanel::UpdateMapLock() {
    for (const Difficulty& difficulty : difficulties_) {
        const bool open = SystemLevelInfo::IsStoryModePassAnyOneCamp(difficulty.diff);
        // OnClickDifficulty takes the lock's visibility as the answer, so this must have run
        // before a click comes; ShowMap sees to it each time.
        difficulty.lock->SetActive(!open);
        difficulty.open->SetActive(open);
    }
}

void UnifyLevelPanel::OnClickDifficulty(const Difficulty& difficulty) {
    // A locked difficulty leaves CurDiff as it was. The message key ends in the difficulty's name,
    // as in "UI.unlock.hard".
    if (difficulty.lock->ActiveSelf())
        return LevelEntry::Refuse("UI.unlock." + base::EnumName(difficulty.diff));
    // Set first, because ShowLevels draws whatever run CurDiff names.
    CurDiff() = difficulty.diff;
    ShowLevels();
}

// The run

void UnifyLevelPanel::ShowLevels() {
    ShowView(levels_);
    for (const Difficulty& difficulty : difficulties_) {
        const bool current = difficulty.diff == CurDiff();
        difficulty.menu->SetActive(current);
        Fill::Show(levels_->Find("bgs/bg" + base::EnumName(difficulty.diff)), current);
        if (current) ShowStages(*difficulty.menu);
    }
    ShowReset();
    ShowBoxes();
}

void UnifyLevelPanel::ShowReset() {
    // The grey is only a look: OnClickReset asks again before it resets. Without the server's
    // time, the label tells of the lost connection instead of the count.
    const bool canReset = LevelInstInfo::CanResetUnfiyLevel(CurDiff());
    reset_->SetGray(!canReset);
    resetTimeLab_->SetText(KnowsServerTime() ? LocalizationInfo::getTextWithParam("UI.unifyLevel.resetTimes",
                                                                                  {canReset ? "1" : "0"})
                                             : LocalizationInfo::getText("UI.reset.disconnect"));
}

void UnifyLevelPanel::ShowStages(const engine::SceneObject& menu) {
    // The map is keyed by stage number alone, so buttons of another difficulty's run must go
    // first.
    stageButtons_.clear();
    const auto run = LevelInstInfo::getUnifyLevels(CurDiff());
    for (int i = 0; i < std::ssize(run); ++i) {
        const auto level = run[i]->levelInfo();
        // The index moves on past a skipped entry, so the other stages keep their own nodes:
        // run[0] belongs to Level1Btn, run[4] to Level5Btn.
        if (!level) continue;
        // Taken before the node is looked up, so a stage without a button still counts. Each stage
        // overwrites it, and the last one with a level decides.
        curChapterId_ = level->chapterId();
        const Object node = menu.Find(fmt::format("Level{}Btn", i + 1));
        if (!node) continue;
        UnifyStageButton& button = stageButtons_[i + 1];
        button.init(node);
        // UnifyStageButton::set uses the icon without testing it, so a button that has none must
        // stop here.
        if (!button.icon()) continue;

        const bool cleared = LevelInstInfo::GetLevelStar(level, kMode) > 0;
        // Whether a stage can be played also depends on the one before it; the first has none and
        // passes null.
        const bool playable = LevelInstInfo::CanPlayUnifyLevel(run[i], i > 0 ? run[i - 1] : nullptr);
        button.set(*level, cleared, playable);
        // The answer is fixed when the stage is drawn, so a change in the run needs another
        // ShowLevels. A cleared stage ignores the click.
        kit::BindClick(button.icon(), this, [this, level, open = playable && !cleared] {
            if (open) OnClickLevelInfo(level);
        });
    }
}

void UnifyLevelPanel::ShowBoxes() {
    const std::vector<std::string> sprites = BoxSprites(CurDiff());
    const auto row = ChapterAwardInfo::getAwardInfo(kAllCamps, curChapterId_);
    const int stage = LevelInstInfo::getUnifyCurStage(CurDiff());
    const float step = kBarWidth / static_cast<float>(sprites.size());
    for (int box = 1; box <= std::ssize(starBoxList_); ++box) {
        kit::Sprite& picture = *starBoxList_[box - 1];
        picture.Node().SetActive(box <= std::ssize(sprites));
        // Hidden boxes stop here, since sprites has no name for them.
        if (box > std::ssize(sprites)) continue;
        const bool taken = AwardInstInfo::isAwardGot(row, kAwardType, CurDiff(), box);
        picture.Node().SetLocalPosition({kBarLeft + step * static_cast<float>(box), kBoxHeight, 0});
        picture.SetSpriteName(sprites[box - 1] + (taken ? "Open" : ""));
        // Whole division: at stage 9, 9 / 4 is 2, so boxes 1 and 2 shake unless taken, and box 3
        // waits for stage 12.
        ShakeBox(picture, !taken && stage / kStagesPerBox >= box);
    }
    const int length = LevelInstInfo::unifyLevelCountByDiff(CurDiff());
    // Without the casts, whole division would keep the bar at 0 until the run is finished; 6 of 12
    // has to give 0.5.
    boxProgress_->SetValue(static_cast<float>(stage) / static_cast<float>(length));
    boxProgressLab_->SetText(fmt::format("{}/{}", stage, length));
}

void UnifyLevelPanel::OnClickOpenAward(int box) {
    AwardPanel::show(ECampType::all, CurDiff(), curChapterId_, box, kAwardType);
}

void UnifyLevelPanel::OnClickReset() {
    // Lost server time is explained to the player, whereas a reset that is used up returns
    // silently, as the button is grey by then.
    if (!KnowsServerTime()) return LevelEntry::Refuse("UI.reset.disconnect");
    if (!LevelInstInfo::CanResetUnfiyLevel(CurDiff())) return;
    LevelInstInfo::ResetUnifyLevel(CurDiff(), false);
    // The reset changes the run, so stages, boxes and the reset label are all drawn again.
    ShowLevels();
}

void UnifyLevelPanel::OnClickLevelInfo(std::shared_ptr<LevelInfo> level) {
    // Kept before the formation panel opens, because that call carries no level and ShowSection
    // reads the stage from here.
    curLevelInfo_ = std::move(level);
    UnifyFormationPanel::show();
}

// The stage

void UnifyLevelPanel::ShowSection() {
    ShowView(section_);
    // The level's enemies and drops are those of this stage.
    const auto record = CurLevelInstInfo();
    // Written before the briefing is filled, so that the stage is already this one's by then; 0
    // stands in when no record is found.
    SystemLevelInfo::self().UnifyStage = record ? record->stage() : 0;
    if (curLevelInfo_) briefing_->Show(*curLevelInfo_);
    RefreshCardGroupCards();
}

void UnifyLevelPanel::RefreshCardGroupCards() {
    // Only the count is passed; each DeckCell fetches its own name from DraftedCards by its
    // position.
    scrollViewMgrGroupCards_->setItemRealCount<DeckCell>(static_cast<int>(DraftedCards().size()));
}

void UnifyLevelPanel::OnClickHeroGroup() {
    UIManager::showPanel(PanelDef::ChooseFormation, {ECampType::all});
}

void UnifyLevelPanel::OnClickStartLevel() {
    // The click does nothing while no stage is chosen.
    if (curLevelInfo_) LevelEntry::Enter(kMode, curLevelInfo_->name(), PanelDef::UnifyLevel);
}

}  // namespace Tavrin
