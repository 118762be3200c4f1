/*
 * Runs the story screen as three views, of which one is visible: the map of camps, a camp's
 * chapters, and a chapter's sections. ShowChapter fixes the camp in lastType_, ShowSection the
 * chapter in curChapterId_, and a selected cell calls SelectSection, which turns both and the
 * difficulty into curLevelInfo_. A new chapter first shows its story text, with clickedChapter_
 * holding the chapter to open afterwards. The mode, difficulty and formation are shared through
 * SystemLevelInfo, and the start button goes on through LevelEntry.
 */
#include "ui/battle/levels/StoryLevelPanel.h"

#include <fmt/core.h>

#include "base/FirstUse.h"
#include "battle/scene/level/LevelComponentBase.h"
#include "core/DebugManager.h"
#include "data/store/LocalizationInfo.h"
#include "engine/resources/Fields.h"
#include "kit/input/EventListener.h"
#include "kit/tween/PropertyTweens.h"
#include "kit/widgets/Label.h"
#include "kit/widgets/Sprite.h"
#include "player/records/HeroGroupInstInfo.h"
#include "player/records/ItemInstInfo.h"
#include "player/records/LevelInstInfo.h"
#include "player/records/SystemLevelInfo.h"
#include "ui/battle/levels/BattlePage.h"
#include "ui/battle/levels/ChapterSections.h"
#include "ui/battle/levels/DifficultyTabs.h"
#include "ui/battle/levels/LevelEntry.h"
#include "ui/framework/Fill.h"
#include "ui/framework/UIManager.h"
#include "ui/meta/shop/ShopPanel.h"

namespace Tavrin {
namespace {

using eAwardType = AwardInstInfo::eAwardType;
using eDiff = LevelInfo::eDiff;

constexpr float kStoryFadeSeconds = 1;

SystemLevelInfo& Choices() {
    return SystemLevelInfo::self();
}

// Shu's story is open from the start.
bool OwnsMapOf(ECampType camp) {
    // The other camps need an item named after them, such as "weimap" for wei.
    return camp == ECampType::shu || ItemInstInfo::byName(base::EnumName(camp) + "map");
}

// Chapter 3 of shu gives "StoryChapter.shu.3", the title's key. The story text adds ".Des" to it.
std::string ChapterKey(const std::string& camp, int chapterId) {
    return fmt::format("StoryChapter.{}.{}", camp, chapterId);
}

}  // namespace

ENGINE_COMPONENT(StoryLevelPanel);

engine::Ref<StoryLevelPanel> StoryLevelPanel::Inst() {
    return base::FirstUse<engine::Ref<StoryLevelPanel>>();
}

void StoryLevelPanel::Show(std::shared_ptr<LevelInfo> info) {
    UIManager::showPanel(PanelDef::StoryLevel, {std::move(info)});
}

void StoryLevelPanel::Describe(engine::Fields& fields) {
    fields("map", map_);
    fields("chapter", chapter_);
    fields("section", section_);
    fields("back", back_);
    fields("spCampFlag", spCampFlag_);

    // The names bind to the elements of camps_ by position, so a new order there would hand the
    // buttons to other camps.
    auto& [wei, shu, wu, jin] = camps_;
    fields("WeiBtn", wei.button);
    fields("ShuBtn", shu.button);
    fields("WuBtn", wu.button);
    fields("JinBtn", jin.button);
    // Shu has no lock to look up, since its story needs no map.
    fields.Optional("WeiLock", wei.lock);
    fields.Optional("WuLock", wu.lock);
    fields.Optional("JinLock", jin.lock);

    fields("Difficulties", difficulties_);
    fields("jinChapterBG", jinChapterBG_);
    fields("otherChapterBG", otherChapterBG_);
    fields("jinChapterMenu", jinChapterMenu_);
    fields("otherChapterMenu", otherChapterMenu_);
    fields("lblCampTitle", lblCampTitle_);
    fields("allstarsLab", allstarsLab_);
    fields("chapterStory", chapterStory_);
    fields("lblStory", lblStory_);
    fields("lblStoryTitle", lblStoryTitle_);

    fields("spCampLogo", spCampLogo_);
    fields("lblChapterTitle", lblChapterTitle_);
    fields("Chapter", sections_);
    fields("Page", page_);
    fields.Method("TestEnter", this, &StoryLevelPanel::TestEnter);
}

void StoryLevelPanel::OnWake() {
    base::FirstUse<engine::Ref<StoryLevelPanel>>() = this;
    BindClicks();
    // Settles a difficulty before any chapter is looked up by it. A choice made earlier is kept.
    if (Choices().CurDiff == eDiff::none) Choices().CurDiff = eDiff::normal;
    ShowMap();
    Tables::registNotify("ItemInst", {this, &StoryLevelPanel::itemUpdate});
}

void StoryLevelPanel::BindClicks() {
    for (const CampSpot& spot : camps_)
        kit::BindClick(spot.button, this, [this, camp = spot.camp] { ShowChapter(camp); });
    // A new difficulty can change the number of chapters and their stars, so the whole chapter
    // view is rebuilt for the same camp.
    difficulties_->onChosen = {this, [this] { ShowChapter(lastType_); }};
    page_->onStart = {this, &StoryLevelPanel::OnClickStartLevel};
    kit::BindClick(back_, this, &StoryLevelPanel::OnClickBG);
    kit::BindClick(chapterStory_, this, &StoryLevelPanel::OnClickStory);
}

void StoryLevelPanel::onShow(const PanelArgs& args) {
    Choices().SetCurInstLevelType(eInstanceLevelType::story);
    if (!args.Empty()) curLevelInfo_ = args.Get<std::shared_ptr<LevelInfo>>(0);
    LevelComponentBase::OpenPanel(eInstanceLevelType::story, -1, -1);
    // The map is the starting point even when a level is given. If the camp cannot be read or its
    // map is not owned, the player is left there.
    ShowMap();
    if (!curLevelInfo_) return;

    const auto camp = base::ParseEnum<ECampType>(curLevelInfo_->camp());
    if (!camp) return DebugManager::LogError("The level " + curLevelInfo_->name() + " names no camp.");
    // Must precede ShowChapter, which counts the chapters and stars of the current difficulty.
    Choices().CurDiff = curLevelInfo_->diff();
    // A false result means that the shop was opened instead, and the sections stay closed.
    if (ShowChapter(*camp)) ShowSection(curLevelInfo_->chapterId());
}

void StoryLevelPanel::ShowView(const Object& view) {
    // Switches all three at once, so that no two views are left visible together.
    for (const Object& each : {map_, chapter_, section_}) each->SetActive(each == view);
    Fill::Show(spCampFlag_, view != map_);
}

void StoryLevelPanel::OnClickBG() {
    // Tested before the plain chapter view, because the story text lies within it. Back then ends
    // the text and moves on to the chapter that was clicked.
    if (chapter_->ActiveSelf() && chapterStory_->ActiveSelf()) {
        // A click on the text may already have scheduled the closing, which would otherwise run a
        // second time later on.
        CancelInvoke(&StoryLevelPanel::DoCloseStory);
        DoCloseStory();
    } else if (section_->ActiveSelf()) {
        ShowChapter(lastType_);
    } else if (chapter_->ActiveSelf()) {
        ShowMap();
    } else {
        // Dropped only when leaving for home, so that the next visit without a level stays on the
        // map.
        curLevelInfo_ = nullptr;
        UIManager::showPanel(PanelDef::Home);
    }
}

// The map

void StoryLevelPanel::ShowMap() {
    UpdateMapLock();
    chapterStory_->SetActive(false);
    ShowView(map_);
}

void StoryLevelPanel::UpdateMapLock() {
    for (const CampSpot& spot : camps_) Fill::Show(spot.lock, !OwnsMapOf(spot.camp));
}

void StoryLevelPanel::itemUpdate(Tables::Opt, int id) {
    const auto stock = ItemInstInfo::datas().Find(id);
    // The row may be gone by the time the notice arrives; such a change is ignored here.
    const auto item = stock ? stock->itemInfo() : nullptr;
    if (item && item->subType() == "map") UpdateMapLock();
}

// The chapters

bool StoryLevelPanel::ShowChapter(ECampType camp) {
    // Set ahead of the rest because ShowChapterButtons and the difficulty tabs' handler work from
    // lastType_.
    lastType_ = camp;
    if (!OwnsMapOf(camp)) {
        ShopPanel::Show(ShopItemCategory::hotSale);
        return false;
    }
    ShowView(chapter_);
    const bool jin = camp == ECampType::jin;
    jinChapterBG_->SetActive(jin);
    jinChapterMenu_->SetActive(jin);
    otherChapterBG_->SetActive(!jin);
    otherChapterMenu_->SetActive(!jin);
    // Chosen before ShowChapterButtons, which looks for its buttons under this menu.
    chapterMenu_ = jin ? jinChapterMenu_ : otherChapterMenu_;

    const std::string campName = base::EnumName(camp);
    spCampFlag_->SetSpriteName(fmt::format("gs_{}_qi", campName));
    lblCampTitle_->SetKey("UI.StoryChapter.Title." + campName);
    ShowChapterButtons();
    difficulties_->Refresh(eAwardType::story, {campName});
    return true;
}

void StoryLevelPanel::ShowChapterButtons() {
    // The old entries belong to another camp or difficulty, perhaps to the other menu. After this,
    // a chapter without an entry is one that was not shown.
    chapterBtnDict_.clear();
    const int chapterCount = LevelInfo::GetChapterCount(lastType_, Choices().CurDiff);
    int stars = 0;
    int maxStars = 0;
    // Goes on past the chapter count to hide what is left over. With 5 chapters, buttons 1 to 5
    // are filled and wired, and the higher ones are hidden. A button that the menu lacks is
    // skipped and adds no stars.
    for (int id = 1; id <= LevelInfo::maxStoryChapters; ++id) {
        const Object node = chapterMenu_->Find(fmt::format("Chapter{}Btn", id));
        Fill::Show(node, id <= chapterCount);
        if (!node || id > chapterCount) continue;

        ChapterButton& button = chapterBtnDict_[id];
        button.init(node);
        button.set(lastType_, Choices().CurDiff, id);
        stars += button.stars();
        maxStars += button.maxStars();
        kit::BindClick(node, this, [this, id] { OnClickChapter(id); });
    }
    allstarsLab_->SetText(fmt::format("{}/{}", stars, maxStars));
}

void StoryLevelPanel::OnClickChapter(int chapterId) {
    const auto button = chapterBtnDict_.find(chapterId);
    if (button == chapterBtnDict_.end()) return DebugManager::LogError("no chapter found.");
    const eDiff diff = Choices().CurDiff;
    const auto first = LevelInfo::GetFirstSection(lastType_, diff, chapterId);
    // A locked chapter, or one without sections, does not react to the click.
    if (!button->second.playable() || !first) return;

    const eInstanceLevelType mode = Choices().CurInstLevelType();
    // The story text belongs to the first visit at normal difficulty; in other cases the sections
    // open directly.
    if (diff != eDiff::normal || !SystemLevelInfo::IsNewChapter(lastType_, diff, chapterId, mode))
        return ShowSection(chapterId);
    // Kept for DoCloseStory, which opens this chapter once the text is gone.
    clickedChapter_ = chapterId;
    ShowChapterStory(*first);
    // With a result on record the chapter is no longer new, so its text is shown only once.
    LevelInstInfo::SetLevelStar(first, 0, mode);
}

void StoryLevelPanel::ShowChapterStory(const LevelInfo& level) {
    chapterStory_->SetActive(true);
    // The menu makes way for the text, and DoCloseStory brings it back.
    chapterMenu_->SetActive(false);
    for (const auto& fade : chapterStory_->GetComponentsInChildren<kit::TweenAlpha>()) {
        // Set on each showing and restarted, because OnClickStory runs the same tweens backwards.
        fade->from = 0;
        fade->to = 1;
        fade->Restart();
    }
    const std::string key = ChapterKey(level.camp(), level.chapterId());
    lblStoryTitle_->SetKey(key);
    lblStory_->SetKey(key + ".Des");
}

void StoryLevelPanel::OnClickStory() {
    // No chapter is waiting once the text has been closed, so a late click starts nothing.
    if (clickedChapter_ == 0) return;
    for (const auto& fade : chapterStory_->GetComponentsInChildren<kit::TweenAlpha>()) fade->PlayReverse();
    // A second click during the fade replaces the pending call, so the closing happens once, a
    // full second after the last click.
    CancelInvoke(&StoryLevelPanel::DoCloseStory);
    Invoke(&StoryLevelPanel::DoCloseStory, kStoryFadeSeconds);
}

void StoryLevelPanel::DoCloseStory() {
    chapterStory_->SetActive(false);
    chapterMenu_->SetActive(true);
    // The exchange clears the member before the sections open. With 3 waiting, ShowSection(3) runs
    // while clickedChapter_ is already 0, and closing again opens nothing.
    if (clickedChapter_ != 0) ShowSection(std::exchange(clickedChapter_, 0));
}

// The sections

void StoryLevelPanel::ShowSection(int chapterId) {
    // Comes before the list is filled, as a cell selected there calls SelectSection, which reads
    // it.
    curChapterId_ = chapterId;
    ShowView(section_);
    const std::string campName = base::EnumName(lastType_);
    spCampLogo_->SetSpriteName("gs_" + campName);
    lblChapterTitle_->SetKey(ChapterKey(campName, chapterId));

    // Selecting a cell sets the level anew. Whatever was remembered may be another camp's or difficulty's.
    sections_->Show(eAwardType::story, lastType_, chapterId, std::exchange(curLevelInfo_, nullptr));
    // The member was emptied before the list was filled, so it is null here unless a cell was
    // selected. In that case the page is cleared and does not go on describing the former level.
    if (!curLevelInfo_) page_->Show(nullptr);
}

void StoryLevelPanel::SelectSection(int sectionId) {
    curLevelInfo_ = LevelInfo::GetSectionLevelInfo(lastType_, curChapterId_, sectionId, Choices().CurDiff);
    if (!curLevelInfo_) return;
    page_->Show(curLevelInfo_);
    OnChooseFormation();
}

void StoryLevelPanel::OnChooseFormation() {
    page_->EmptyFormationButton();
    // Limits the choice to the formations of this camp, where the free screen passes all.
    page_->TakeUpFormation(lastType_);
}

void StoryLevelPanel::OnClickStartLevel() {
    const auto& group = Choices().CurHeroGroup();
    // Used in place of LevelEntry::MayStart, since here the formation must be of the story's own
    // camp. Whether the level is open is left to Admit.
    if (!group || group->campType() != lastType_) return LevelEntry::Refuse("UI.heroGroup.no");
    if (curLevelInfo_) LevelEntry::Confirm(curLevelInfo_, {this, &StoryLevelPanel::doEnterDirectlyFalse});
}

// With directEnter true the level is entered without paying off its cooldown, but it must still be
// open. The start button comes here with false, after Confirm.
void StoryLevelPanel::doEnter(bool directEnter) {
    if (!curLevelInfo_ || !LevelEntry::Admit(curLevelInfo_, directEnter)) return;
    LevelEntry::Enter(eInstanceLevelType::story, curLevelInfo_->name(), PanelDef::StoryLevel);
}

}  // namespace Tavrin
