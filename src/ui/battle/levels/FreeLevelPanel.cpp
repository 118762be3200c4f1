/*
 * Moves between a map of battles and the sections of one battle, keeping one chosen level for the
 * start button. Control runs from ShowBattle through ShowCampChapter to ShowSection, which fills
 * the section list; a selected cell calls back into SelectSection, and that sets curLevelInfo_ and
 * the page. Starting goes through LevelEntry in the order MayStart, Confirm, Admit, Enter. The
 * difficulty and the browsed mode live in SystemLevelInfo, shared with the cells and LevelEntry,
 * so both must be set before anything is drawn.
 */
#include "ui/battle/levels/FreeLevelPanel.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/FirstUse.h"
#include "battle/scene/level/LevelComponentBase.h"
#include "engine/resources/Fields.h"
#include "kit/input/EventListener.h"
#include "kit/widgets/Grid.h"
#include "kit/widgets/Label.h"
#include "kit/widgets/Sprite.h"
#include "player/records/SystemLevelInfo.h"
#include "ui/battle/levels/BattleInfo.h"
#include "ui/battle/levels/BattlePage.h"
#include "ui/battle/levels/ChapterButton.h"
#include "ui/battle/levels/ChapterSections.h"
#include "ui/battle/levels/DifficultyTabs.h"
#include "ui/battle/levels/LevelEntry.h"
#include "ui/framework/Fill.h"
#include "ui/framework/UIManager.h"

namespace Tavrin {
namespace {

using eDiff = LevelInfo::eDiff;

constexpr eInstanceLevelType kMode = eInstanceLevelType::free;

// A reference into the shared choices, so assigning to it in ShowLevel changes the difficulty for
// the other readers too.
eDiff& CurDiff() {
    return SystemLevelInfo::self().CurDiff;
}

const char* TitleSprite(eDiff diff) {
    return diff == eDiff::nightmare ? "em_top" : diff == eDiff::hard ? "kn_top" : "pt_top";
}

// Won and possible stars over all chapters of the difficulty. Chapters of 5 and 3 sections add 8 *
// kStarsPerSection to the second number.
std::string StarTotals(eDiff diff) {
    int stars = 0;
    int maxStars = 0;
    for (const auto& [title, chapters] : LevelInfo::GetFreeLevels(diff)) {
        for (const LevelInfo::FreeLevelInfo& chapter : chapters) {
            stars += SystemLevelInfo::getStars(base::EnumName(chapter.camp), diff, chapter.chapterId, kMode);
            maxStars += kStarsPerSection * chapter.sections;
        }
    }
    return fmt::format("{}/{}", stars, maxStars);
}

}  // namespace

ENGINE_COMPONENT(FreeLevelPanel);

engine::Ref<FreeLevelPanel> FreeLevelPanel::Inst() {
    return base::FirstUse<engine::Ref<FreeLevelPanel>>();
}

void FreeLevelPanel::Show(std::shared_ptr<LevelInfo> info) {
    UIManager::showPanel(PanelDef::FreeLevel, {std::move(info)});
}

bool FreeLevelPanel::CanEnter(ECampType camp, int chapterId) {
    return SystemLevelInfo::CanPlay(LevelInfo::GetSectionLevelInfo(camp, chapterId, 1, CurDiff()), kMode);
}

void FreeLevelPanel::Describe(engine::Fields& fields) {
    fields("map", map_);
    fields("battle", battle_);
    fields("back", back_);
    fields("Difficulties", difficulties_);
    fields("titleIcon", titleIcon_);
    fields("titleLab", titleLab_);
    fields("labStar", labStar_);
    auto& [wei, shu, wu, jin] = campTabs_;
    fields("WeiBtn", wei.button);
    fields("ShuBtn", shu.button);
    fields("WuBtn", wu.button);
    fields("JinBtn", jin.button);
    fields("campGrid", campGrid_);
    fields("campTitleIcon", campTitleIcon_);
    fields("lblChapterTitle", lblChapterTitle_);
    fields("Chapter", sections_);
    fields("Page", page_);
}

void FreeLevelPanel::OnWake() {
    base::FirstUse<engine::Ref<FreeLevelPanel>>() = this;
    for (size_t i = 0; i < camps.size(); ++i) {
        campTabs_[i].camp = camps[i];
        // Captures the index and reads the tab at click time, because ShowBattle rewrites
        // chapterId and canPlay for each battle.
        kit::BindClick(campTabs_[i].button, this, [this, i] {
            if (campTabs_[i].canPlay) ShowCampChapter(campTabs_[i]);
        });
    }
    kit::BindClick(back_, this, &FreeLevelPanel::OnClickBack);
    difficulties_->onChosen = {this, &FreeLevelPanel::ShowBattles};
    page_->onStart = {this, &FreeLevelPanel::OnClickStartLevel};
}

void FreeLevelPanel::onShow(const PanelArgs& args) {
    // Comes first: the section cells and LevelEntry ask SystemLevelInfo for the mode while the
    // screen is being filled.
    SystemLevelInfo::self().SetCurInstLevelType(kMode);
    LevelComponentBase::OpenPanel(kMode, -1, -1);
    if (!args.Empty()) curLevelInfo_ = args.Get<std::shared_ptr<LevelInfo>>(0);
    // With no level remembered the map opens. With one remembered but none passed, its chapter is
    // drawn again; a level passed in is looked up from its chapter title down.
    if (!curLevelInfo_) return ShowBattles();
    if (args.Empty()) return ShowSection(curChapterId_);
    // Passes a copy. ShowLevel takes a reference, and selecting a cell on the way reassigns
    // curLevelInfo_, which would otherwise change the level under it.
    ShowLevel(std::shared_ptr(curLevelInfo_));
}

void FreeLevelPanel::ShowLevel(const std::shared_ptr<LevelInfo>& level) {
    // The chapter ids that ShowBattle looks up depend on the difficulty, so this has to precede
    // it.
    CurDiff() = level->diff();
    ShowBattle(LevelInfo::ChapterTitle(level->camp(), level->chapterId()));
    // ShowBattle opens a camp of its own choice, which can select another section. The wanted
    // level is put back before its own camp's chapter is shown.
    curLevelInfo_ = level;
    for (const CampTab& tab : campTabs_) {
        if (base::EnumName(tab.camp) == level->camp()) ShowCampChapter(tab);
    }
}

void FreeLevelPanel::ShowBattles() {
    map_->SetActive(true);
    battle_->SetActive(false);
    titleIcon_->SetSpriteName(TitleSprite(CurDiff()));
    titleLab_->SetKey("UI.diff." + base::EnumName(CurDiff()));
    difficulties_->Refresh(AwardInstInfo::eAwardType::free, {"wei", "shu", "wu"});
    for (const auto& spot : map_->GetComponentsInChildren<BattleInfo>()) spot->Refresh();
    labStar_->SetText(StarTotals(CurDiff()));
}

void FreeLevelPanel::ShowBattle(const std::string& name) {
    lblChapterTitle_->SetText(name);
    map_->SetActive(false);
    battle_->SetActive(true);
    for (CampTab& tab : campTabs_) {
        tab.chapterId = LevelInfo::GetFreeChapterId(CurDiff(), name, tab.camp);
        // The test for 0 comes first, so CanEnter is not asked about a chapter that does not
        // exist. A camp without a part is hidden; one whose chapter is still locked stays visible
        // but gray and ignores clicks.
        tab.canPlay = tab.chapterId > 0 && CanEnter(tab.camp, tab.chapterId);
        Fill::Show(tab.button, tab.chapterId > 0);
        tab.button->SetGray(!tab.canPlay);
    }
    campGrid_->Reposition();

    // Prefers the first camp that can be played, then the first that has a part at all. With
    // chapter ids 0, 4, 2, 0 and only the third playable, wu opens; with none playable, shu does.
    auto first = std::ranges::find_if(campTabs_, &CampTab::canPlay);
    if (first == campTabs_.end()) first = std::ranges::find_if(campTabs_, &CampTab::chapterId);
    if (first != campTabs_.end()) ShowCampChapter(*first);
}

void FreeLevelPanel::ShowCampChapter(const CampTab& tab) {
    // Set before ShowSection, which marks the tab and fills the list by camp_, and before
    // SelectSection can read it.
    camp_ = tab.camp;
    ShowSection(tab.chapterId);
}

void FreeLevelPanel::ShowSection(int chapterId) {
    curChapterId_ = chapterId;
    campTitleIcon_->SetSpriteName("gs_" + base::EnumName(camp_));
    for (const CampTab& tab : campTabs_) Fill::Show(tab.button->Node().Find("selected"), tab.camp == camp_);
    sections_->Show(AwardInstInfo::eAwardType::free, camp_, chapterId, curLevelInfo_);
}

// Reached from the section cell that was selected. The id counts within camp_, curChapterId_ and
// the current difficulty. When no such level exists the page keeps its content, but curLevelInfo_
// is null and MayStart turns the start button down.
void FreeLevelPanel::SelectSection(int sectionId) {
    curLevelInfo_ = LevelInfo::GetSectionLevelInfo(camp_, curChapterId_, sectionId, CurDiff());
    if (!curLevelInfo_) return;
    page_->Show(curLevelInfo_);
    OnChooseFormation();
}

void FreeLevelPanel::OnChooseFormation() {
    page_->TakeUpFormation(ECampType::all);
}

void FreeLevelPanel::OnClickStartLevel() {
    if (LevelEntry::MayStart(curLevelInfo_))
        LevelEntry::Confirm(curLevelInfo_, {this, &FreeLevelPanel::doEnter});
}

// Runs at once or after the player has agreed to pay. Passing false makes Admit collect the price
// of a cooldown.
void FreeLevelPanel::doEnter() {
    if (LevelEntry::Admit(curLevelInfo_, false))
        LevelEntry::Enter(kMode, curLevelInfo_->name(), PanelDef::FreeLevel);
}

// Steps back one view at a time. The level is forgotten only on the way home, so that the next
// opening without a level starts at the map.
void FreeLevelPanel::OnClickBack() {
    if (battle_->ActiveSelf()) return ShowBattles();
    curLevelInfo_ = nullptr;
    UIManager::showPanel(PanelDef::Home);
}

}  // namespace Tavrin
