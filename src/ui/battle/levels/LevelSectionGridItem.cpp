/*
 * Draws one section of a chapter and passes its selection on to the story or free screen. set
 * stores the level, selects the cell if asked, and then draws it; a click selects too, but only
 * when the level can be played. The selection mark is shared by all cells of the class, so one
 * cell at a time carries it. The mode being browsed, read from SystemLevelInfo, decides the
 * artwork, the stars and the screen that is told.
 */
#include "ui/battle/levels/LevelSectionGridItem.h"

#include "base/FirstUse.h"
#include "kit/input/EventListener.h"
#include "kit/widgets/Label.h"
#include "kit/widgets/Sprite.h"
#include "player/records/LevelInstInfo.h"
#include "player/records/SystemLevelInfo.h"
#include "ui/battle/levels/FreeLevelPanel.h"
#include "ui/battle/levels/StoryLevelPanel.h"
#include "ui/framework/Fill.h"
#include "ui/framework/guide/GuidePoint.h"
#include "ui/framework/widgets/Stars.h"
#include "ui/framework/widgets/UIGrayTool.h"

namespace Tavrin {
namespace {

eInstanceLevelType Mode() {
    return SystemLevelInfo::self().CurInstLevelType();
}

// These are names of sprites, not text for the player, so they must match the artwork and are not
// to be translated.
std::string FightModeSprite(LevelInfo::eFightMode mode) {
    switch (mode) {
        case LevelInfo::eFightMode::gong: return "进攻模式";
        case LevelInfo::eFightMode::shou: return "防守模式";
        case LevelInfo::eFightMode::duigong: return "对攻模式";
        case LevelInfo::eFightMode::tuxi: return "突袭模式";
        default: return "";
    }
}

// An empty result tells ShowLookOfMode to leave the background as it is.
std::string BackgroundSuffix(LevelInfo::eDiff diff) {
    switch (diff) {
        case LevelInfo::eDiff::normal: return "_yb_bg";
        case LevelInfo::eDiff::hard: return "_kn_bg";
        case LevelInfo::eDiff::nightmare: return "_em_bg";
        default: return "";
    }
}

}  // namespace

void LevelSectionGridItem::init(engine::SceneObject* cell) {
    ExItem::init(cell);
    sprSectionBG_ = findComponent<kit::Sprite>("sprSectionBG");
    sprSelected_ = findComponent<kit::Sprite>("sprSelected");
    lblName_ = findComponent<kit::Label>("lblName");
    sprHasBoss_ = findComponent<kit::Sprite>("sprHasBoss");
    sprSectionType_ = findComponent<kit::Sprite>("sprSectionType");
    stars_ = findComponent<Stars>("stars");
    kit::BindClick(sprSectionBG_, this, &LevelSectionGridItem::OnClick);
    Fill::Show(sprSelected_, false);
}

void LevelSectionGridItem::set(std::shared_ptr<LevelInfo> info, bool selected) {
    // Stored first, because OnSelected sends this level's section id to the screen. With
    // `selected` false the mark is left alone.
    info_ = std::move(info);
    if (selected) OnSelected();
    Refresh();
}

void LevelSectionGridItem::OnClick() {
    if (SystemLevelInfo::CanPlay(info_->name(), Mode())) OnSelected();
}

void LevelSectionGridItem::OnSelected() {
    auto& shownMark = base::FirstUse<engine::Ref<kit::Sprite>, LevelSectionGridItem>();
    // The old mark is hidden before the new one is shown. When the cell that already has the mark
    // is selected again, the reverse order would leave it without one.
    Fill::Show(shownMark, false);
    shownMark = sprSelected_;
    Fill::Show(shownMark, true);
    // Passes the section id alone; the screen adds its own camp, chapter and difficulty to find
    // the level.
    if (Mode() == eInstanceLevelType::story) StoryLevelPanel::Inst()->SelectSection(info_->sectionId());
    if (Mode() == eInstanceLevelType::free) FreeLevelPanel::Inst()->SelectSection(info_->sectionId());
}

void LevelSectionGridItem::Refresh() {
    // Renamed at each refresh, so that the guide's point follows the level and not the cell.
    if (const auto anchor = sprSectionBG_->GetComponent<GuidePoint>())
        anchor->SetPointName("level" + info_->name());
    lblName_->SetText(info_->locNameDone());
    Fill::Show(sprHasBoss_, info_->hasBoss());
    sprSectionType_->SetSpriteName(FightModeSprite(info_->fightMode()));

    const bool playable = SystemLevelInfo::CanPlay(info_, Mode());
    Fill::Show(stars_, playable);
    // A star result below zero counts as no stars: -1 gives 0, while 2 stays 2.
    stars_->SetCount(std::max(LevelInstInfo::GetLevelStar(info_, Mode()), 0));
    UIGrayTool::setSprite(sprSectionBG_, !playable);
    ShowLookOfMode();
}

// Builds sprite names from mode and difficulty. A hard story section gets "gsgk_kn_bg", a
// nightmare free one "zygk_em_bg", and both marks end in "_bg_press".
void LevelSectionGridItem::ShowLookOfMode() {
    if (Mode() != eInstanceLevelType::story && Mode() != eInstanceLevelType::free) return;
    const std::string prefix = Mode() == eInstanceLevelType::story ? "gsgk" : "zygk";
    sprSelected_->SetSpriteName(prefix + "_bg_press");
    const std::string suffix = BackgroundSuffix(info_->diff());
    if (!suffix.empty()) sprSectionBG_->SetSpriteName(prefix + suffix);
}

}  // namespace Tavrin
