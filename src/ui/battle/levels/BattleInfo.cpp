/*
 * Shows how far the player has come in one battle of the free mode's map and opens that battle on
 * a click. Refresh turns the text key into the battle's name, StandingIn sums up the chapters of
 * all camps under that name at the current difficulty, and set draws the result. The result is a
 * snapshot, so Refresh has to run again after the difficulty or the progress changes.
 */
#include "ui/battle/levels/BattleInfo.h"

#include <fmt/core.h>

#include "data/records/level/ChapterAwardInfo.h"
#include "data/store/LocalizationInfo.h"
#include "engine/resources/Fields.h"
#include "kit/input/EventListener.h"
#include "kit/widgets/Label.h"
#include "kit/widgets/Sprite.h"
#include "player/records/AwardInstInfo.h"
#include "player/records/SystemLevelInfo.h"
#include "ui/battle/levels/ChapterButton.h"
#include "ui/battle/levels/FreeLevelPanel.h"
#include "ui/battle/levels/LevelEntry.h"
#include "ui/framework/Fill.h"
#include "ui/framework/widgets/UIGrayTool.h"

namespace Tavrin {
namespace {

// The player's standing in a battle, over the chapters of all its camps.
struct Standing {
    std::string flag;
    int stars = 0;
    int maxStars = 0;
    bool canPlay = false;
    bool allBoxesTaken = true;
};

Standing StandingIn(const std::string& battleName) {
    const LevelInfo::eDiff diff = SystemLevelInfo::self().CurDiff;
    Standing standing;
    for (const ECampType camp : FreeLevelPanel::camps) {
        const int chapter = LevelInfo::GetFreeChapterId(diff, battleName, camp);
        // Zero means that this camp has no chapter in the battle, so it adds nothing to the sums.
        if (chapter == 0) continue;
        const std::string campName = base::EnumName(camp);
        // The first camp found gives its own flag; a second one finds the flag taken and turns it
        // into that of qun, where it stays for any further camp.
        standing.flag = standing.flag.empty() ? campName : base::EnumName(ECampType::qun);
        standing.stars += SystemLevelInfo::getStars(campName, diff, chapter, eInstanceLevelType::free);
        standing.maxStars +=
            kStarsPerSection * static_cast<int>(LevelInfo::GetSections(campName, diff, chapter).size());
        // One camp that may enter is enough to open the battle, whereas the boxes must be taken in
        // every camp's chapter.
        standing.canPlay |= FreeLevelPanel::CanEnter(camp, chapter);
        standing.allBoxesTaken &= AwardInstInfo::isAllAwardGot(
            ChapterAwardInfo::getAwardInfo(campName, chapter), AwardInstInfo::eAwardType::free, diff);
    }
    return standing;
}

}  // namespace

void BattleInfoGridItem::init(engine::SceneObject* cell) {
    ExItem::init(cell);
    lblName_ = findComponent<kit::Label>("lblName");
    flag_ = findComponent<kit::Sprite>("spFlag");
    perfect_ = findComponent<kit::Sprite>("perfect");
    lblStar_ = findComponent<kit::Label>("Star/StarLab");
    star_ = cell->Find("Star");
    kit::BindClick(flag_, this, &BattleInfoGridItem::OnSelected);
}

void BattleInfoGridItem::set(const std::string& battleName) {
    const Standing standing = StandingIn(battleName);
    battleName_ = battleName;
    canPlay_ = standing.canPlay;
    // Without any chapter the stars would be 0 of 0 and the boxes would count as taken, so
    // canPlay_ is what keeps such a battle from looking perfect.
    const bool perfect = canPlay_ && standing.stars == standing.maxStars && standing.allBoxesTaken;
    Fill::SetText(lblName_, battleName);
    Fill::SetSprite(flag_, standing.flag);
    UIGrayTool::setSprite(flag_, !canPlay_);
    UIGrayTool::setSprite(root->GetComponent<kit::Sprite>(), !canPlay_);
    Fill::Show(perfect_, perfect);
    Fill::Show(star_, canPlay_ && !perfect);
    Fill::SetText(lblStar_, fmt::format("{}/{}", standing.stars, standing.maxStars));
}

void BattleInfoGridItem::OnSelected() {
    if (canPlay_) return FreeLevelPanel::Inst()->ShowBattle(battleName_);
    // A locked battle says why, as the home screen's locked modes do.
    LevelEntry::Refuse("UI.free.locked");
}

ENGINE_COMPONENT(BattleInfo);

void BattleInfo::Describe(engine::Fields& fields) {
    fields.Asset("locName", locName_, "text");
}

void BattleInfo::Refresh() {
    // The item is made on the first call and reused, so the click is bound just once.
    if (!item_) item_.emplace().init(&Node());
    // The translated text, not the key, is both the label and the name used to look up the
    // chapters.
    item_->set(LocalizationInfo::getText(locName_));
}

}  // namespace Tavrin
