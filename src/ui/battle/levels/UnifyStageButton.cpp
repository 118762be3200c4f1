/*
 * Paints one stage of a unify run: init finds the icon once, and set then redraws picture, marks
 * and hero preview from the level and its two flags.
 */
#include "ui/battle/levels/UnifyStageButton.h"

#include "core/util/Utility.h"
#include "data/records/meta/HeroShopInfo.h"
#include "data/records/unit/HeroInfo.h"
#include "engine/time/Random.h"
#include "kit/widgets/Label.h"
#include "kit/widgets/Sprite.h"
#include "player/records/HeroInstInfo.h"
#include "ui/battle/levels/ChapterButton.h"
#include "ui/framework/Fill.h"

namespace Tavrin {

void UnifyStageButton::init(engine::SceneObject* cell) {
    GridItem::init(cell);
    icon_ = findComponent<kit::Sprite>("icon");
}

void UnifyStageButton::set(const LevelInfo& level, bool cleared, bool playable) {
    Fill::SetText(findComponent<kit::Label>("Label"), level.locNameDone());
    Fill::SetSpriteAndFit(icon_, level.icon());
    // Stages share their pictures, so some are mirrored for variety.
    icon_->flipX = engine::Random::Range(0.f, 1.f) > 0.5f;
    // Grey is left for stages neither cleared nor playable; the two marks below exclude each
    // other.
    icon_->SetGray(!cleared && !playable);
    Fill::Show(root->Find("perfect"), cleared);
    Fill::Show(root->Find("next"), !cleared && playable);
    ShowHeroToUnlock(level, cleared);
}

void UnifyStageButton::ShowHeroToUnlock(const LevelInfo& level, bool cleared) {
    const auto holder = root->Find("hero");
    if (!holder) return;
    // Emptied before the checks, so an earlier hero goes even when no new one follows.
    Utility::RemoveAllChild(holder);
    const auto offer = HeroShopInfo::GetInfoByReqLevel(level.name());
    // Nothing is previewed once the stage is cleared or the hero is owned.
    if (!offer || cleared || HeroInstInfo::HasHero(offer->name())) return;
    if (const auto hero = HeroInfo::datasByName()[offer->name()])
        ShowHeroPreview(heroPreview_, *holder, hero);
}

}  // namespace Tavrin
