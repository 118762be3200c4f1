/*
 * Shows a chapter's sections and keeps its star boxes in step with the stars earned. Show stores
 * which chapter is meant, picks the section to select, fills the list and then updates the boxes.
 * The difficulty is not stored but read from SystemLevelInfo each time, also when a box is
 * clicked.
 */
#include "ui/battle/levels/ChapterSections.h"

#include <fmt/core.h>

#include <algorithm>

#include "battle/scene/level/SystemLevel.h"
#include "core/GameManager.h"
#include "data/records/level/ChapterAwardInfo.h"
#include "engine/resources/Fields.h"
#include "kit/input/EventListener.h"
#include "kit/tween/PropertyTweens.h"
#include "kit/widgets/Grid.h"
#include "kit/widgets/Label.h"
#include "kit/widgets/Sprite.h"
#include "player/records/SystemLevelInfo.h"
#include "ui/battle/levels/ChapterButton.h"
#include "ui/battle/levels/LevelBriefing.h"
#include "ui/framework/Fill.h"
#include "ui/meta/awards/AwardPanel.h"

namespace Tavrin {

ENGINE_COMPONENT(ChapterSections);

// A box that stops is put back to the start of its swing, or it would rest at whatever angle it
// had reached. A sprite without the tween is left alone.
void ShakeBox(const kit::Sprite& box, bool shaking) {
    const auto tween = box.GetComponent<kit::TweenRotation>();
    if (!tween) return;
    tween->SetEnabled(shaking);
    if (!shaking) tween->ResetToBeginning();
}

void ChapterSections::Describe(engine::Fields& fields) {
    fields("sectionGrid", sectionGrid_);
    fields("starBoxList", starBoxList_);
    fields("starLabList", starLabList_);
    fields("starsLab", starsLab_);
}

void ChapterSections::OnWake() {
    sectionGridMgr_.init(sectionGrid_, LevelSectionGridItem::kTemplate);
    // Boxes count from 1 wherever they are passed on, while the lists count from 0.
    for (int i = 0; i < std::ssize(starBoxList_); ++i)
        kit::BindClick(starBoxList_[i], this, [this, i] { OnClickOpenAward(i + 1); });
}

void ChapterSections::Show(AwardInstInfo::eAwardType awardType, ECampType camp, int chapterId,
                           std::shared_ptr<LevelInfo> remembered) {
    // These fields come first because SectionToSelect compares against chapterId_, and
    // SetAwardBoxState reads all three.
    awardType_ = awardType;
    camp_ = camp;
    chapterId_ = chapterId;
    const LevelInfo::List& sections =
        LevelInfo::GetSections(base::EnumName(camp), SystemLevelInfo::self().CurDiff, chapterId);
    const int sectionCount = static_cast<int>(sections.size());
    const int selected = SectionToSelect(sections, remembered.get());
    // Cleared only after SectionToSelect has read it, so that one win moves the selection on once
    // and not at every later Show.
    GameManager::LevelSys().Go2NextStage = false;
    sectionGridMgr_.setCount(sectionCount);
    for (int i = 0; i < sectionCount; ++i)
        sectionGridMgr_.Item(i).set(sections[i], sections[i]->sectionId() == selected);
    RewindList(*sectionGrid_);
    SetAwardBoxState(sectionCount);
}

// With five sections, a remembered section 3 gives 4 after a win and 3 otherwise, while section 5
// stays at 5 because none follows. A section remembered from another chapter, or an id that is not
// in the list, falls back to 1.
int ChapterSections::SectionToSelect(const LevelInfo::List& sections, const LevelInfo* remembered) const {
    if (!remembered || remembered->chapterId() != chapterId_) return 1;
    int wanted = remembered->sectionId();
    if (GameManager::LevelSys().Go2NextStage && wanted < std::ssize(sections)) ++wanted;
    const auto isWanted = [&](const auto& section) { return section->sectionId() == wanted; };
    return std::ranges::any_of(sections, isWanted) ? wanted : 1;
}

void ChapterSections::SetAwardBoxState(int sectionCount) {
    using eAwardState = AwardInstInfo::eAwardState;
    const SystemLevelInfo& choices = SystemLevelInfo::self();
    const std::string campName = base::EnumName(camp_);
    const LevelInfo::eDiff diff = choices.CurDiff;
    const auto row = ChapterAwardInfo::getAwardInfo(campName, chapterId_);
    const int stars = SystemLevelInfo::getStars(campName, diff, chapterId_, choices.CurInstLevelType());
    starsLab_->SetText(fmt::format("{}/{}", stars, kStarsPerSection * sectionCount));

    // Box n asks for an average of n stars a section.
    for (int box = 1; box <= std::min(std::ssize(starBoxList_), std::ssize(starLabList_)); ++box) {
        // With 8 sections the boxes ask for 8, 16 and 24 stars, so 17 stars earn the first two.
        const int threshold = sectionCount * box;
        const eAwardState state = AwardInstInfo::getAwardState(row, awardType_, diff, box);
        const bool taken = state == eAwardState::alreadyGet;
        // Judged from the stars and not from the stored state, so a box shakes as soon as it is
        // earned.
        const bool waiting = !taken && stars >= threshold;
        Fill::SetText(starLabList_[box - 1], threshold);
        starBoxList_[box - 1]->SetSpriteName(fmt::format("宝箱0{}{}", box, taken ? "-打开" : ""));
        ShakeBox(*starBoxList_[box - 1], waiting);
        // Stored only when it changes something. A taken box is never waiting, so it can't become
        // takeable again.
        if (row && waiting && state != eAwardState::canGet)
            AwardInstInfo::setAwardState(row, awardType_, diff, box, eAwardState::canGet);
    }
}

void ChapterSections::OnClickOpenAward(int box) {
    AwardPanel::show(camp_, SystemLevelInfo::self().CurDiff, chapterId_, box, awardType_);
}

}  // namespace Tavrin
