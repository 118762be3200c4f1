/*
 * Fills one chapter's cell from the level tables and the player's progress. The method set looks
 * up the chapter's sections for a camp and difficulty, and from that one list come the hero
 * preview, the highest star count and whether the town can be entered. The results stay in the
 * cell's fields, so its getters describe the chapter of the last complete call.
 */
#include "ui/battle/levels/ChapterButton.h"

#include <fmt/core.h>

#include "core/util/Utility.h"
#include "data/records/item/DropTableInfo.h"
#include "data/records/level/ChapterAwardInfo.h"
#include "data/records/unit/HeroInfo.h"
#include "data/store/LocalizationInfo.h"
#include "engine/resources/Resources.h"
#include "kit/widgets/Label.h"
#include "kit/widgets/Sprite.h"
#include "player/records/AwardInstInfo.h"
#include "player/records/HeroInstInfo.h"
#include "player/records/SystemLevelInfo.h"
#include "ui/framework/Fill.h"
#include "ui/framework/widgets/UIGrayTool.h"

namespace Tavrin {
namespace {

constexpr float kPreviewScale = 0.6f;

// Goes through the sections in order and stops at the first whose normal drop names a hero the
// player lacks. Sections with no drop record, or a drop without a hero, are passed over. Null
// means there is no such hero left.
std::shared_ptr<HeroInfo> FirstHeroToWin(const LevelInfo::List& sections) {
    for (const auto& section : sections) {
        const auto drop = DropTableInfo::datasByName()[section->normalDrop()];
        if (drop && !drop->hero().empty() && !HeroInstInfo::HasHero(drop->hero()))
            return HeroInfo::datasByName()[drop->hero()];
    }
    return nullptr;
}

// A chapter with no award record counts as having nothing left to take, so its stars alone decide
// the seal.
bool AllBoxesTaken(const std::string& camp, LevelInfo::eDiff diff, int chapterId) {
    const auto boxes = ChapterAwardInfo::getAwardInfo(camp, chapterId);
    return !boxes || AwardInstInfo::isAllAwardGot(boxes, AwardInstInfo::eAwardType::story, diff);
}

}  // namespace

void ChapterButton::set(ECampType camp, LevelInfo::eDiff diff, int chapterId) {
    const std::string campName = base::EnumName(camp);
    const auto town = root->GetComponent<kit::Sprite>();
    Fill::SetText(findComponent<kit::Label>("Label"),
                  LocalizationInfo::getText(fmt::format("StoryChapter.{}.{}", campName, chapterId)));
    // The towns are numbered from the hardest.
    Fill::SetSprite(town, fmt::format("wz0{}", 4 - static_cast<int>(diff)));
    // A cell can be set again for another chapter, and without this the old hero card would stay
    // beneath the new one.
    if (const auto holder = root->Find("hero")) Utility::RemoveAllChild(holder);

    const auto starLab = findComponent<kit::Label>("Star/StarLab");
    if (!starLab) return;
    const LevelInfo::List& sections = LevelInfo::GetSections(campName, diff, chapterId);
    ShowHeroToWin(sections);
    stars_ = SystemLevelInfo::getStars(campName, diff, chapterId, eInstanceLevelType::story);
    // Ten sections, for example, give a maximum of 30.
    maxStars_ = kStarsPerSection * static_cast<int>(sections.size());
    starLab->SetText(fmt::format("{}/{}", stars_, maxStars_));

    // The first section answers for the whole chapter. The test for an empty list must come first,
    // since front() needs an element.
    playable_ = !sections.empty() &&
                SystemLevelInfo::CanPlay(sections.front(), SystemLevelInfo::self().CurInstLevelType());
    UIGrayTool::setSprite(town, !playable_);

    const auto seal = findComponent<kit::Sprite>("perfect");
    if (!seal) return;
    // Full stars are not enough: a box still to be taken keeps the star row in view, as the seal
    // and the row replace each other.
    const bool perfect = stars_ == maxStars_ && AllBoxesTaken(campName, diff, chapterId);
    seal->SetSpriteName(perfect ? "wm" : "");
    starLab->Node().Parent()->SetActive(!perfect);
}

void ChapterButton::ShowHeroToWin(const LevelInfo::List& sections) {
    const auto holder = root->Find("hero");
    const auto hero = FirstHeroToWin(sections);
    if (holder && hero) ShowHeroPreview(heroPreview_, *holder, hero);
}

void ShowHeroPreview(MonsterItemGridItem& preview, engine::SceneObject& holder,
                     std::shared_ptr<HeroInfo> hero) {
    preview.init(
        engine::Instantiate(engine::Resources::LoadTemplate(MonsterItemGridItem::kLevelTemplate), &holder));
    preview.set(std::move(hero), kPreviewScale);
}

}  // namespace Tavrin
