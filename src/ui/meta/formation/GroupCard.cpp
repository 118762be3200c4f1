/*
 * Fills the strip from a hero's record, found either directly or by its position in a formation's
 * list of names.
 */
#include "ui/meta/formation/GroupCard.h"

#include "data/records/unit/HeroInfo.h"
#include "engine/resources/Fields.h"
#include "kit/widgets/Label.h"
#include "kit/widgets/Sprite.h"
#include "player/records/HeroGroupInstInfo.h"
#include "player/records/HeroInstInfo.h"
#include "ui/framework/Fill.h"
#include "ui/framework/widgets/Stars.h"
#include "ui/meta/items/Card.h"

namespace Tavrin {

ENGINE_COMPONENT(GroupCard);

void GroupCard::Describe(engine::Fields& fields) {
    // The keys need not match the member names: "StripFrame" fills `sprBG_`.
    fields("StripFrame", sprBG_);
    fields("StripCard", card_);
    fields("StripStars", stars_);
    fields("StripJob", sprJob_);
    fields("labelFei", labelFei_);
    fields("labelName", labelName_);
}

void GroupCard::ShowCardOf(const HeroGroupInstInfo& group, int index) {
    const std::vector<std::string> names = group.listCardNames();
    // A position past the last name leaves both the look and the stored hero as they were.
    if (index < std::ssize(names)) set(HeroInstInfo::byName(names[index]));
}

void GroupCard::set(std::shared_ptr<HeroInstInfo> hero) {
    // Stored before the test, so after a null the old look stays but GetHeroInstInfo returns null.
    // A drag of such a strip then changes nothing, as the formation screen ignores a null hero.
    hii_ = std::move(hero);
    const auto info = hii_ ? hii_->heroInfo() : nullptr;
    if (!info) return;
    Fill::SetSprite(sprBG_, info->GroupCardBgName());
    card_->set(hii_);
    stars_->SetCount(hii_->star());
    Fill::SetSprite(sprJob_, info->jobIcon());
    Fill::SetText(labelName_, info->locNameDone());
    Fill::SetText(labelFei_, info->fei());
}

}  // namespace Tavrin
