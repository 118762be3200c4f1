/*
 * Fills the attribute, skill and equipment cells of the hero card screen. In each cell, init looks
 * up the child widgets by name and must run before Set, which writes through those references. The
 * skill and equipment cells also bind their clicks in init; a click goes to the CardAttrPanel
 * found at that moment and does nothing if there is none. Attribute names and icons come from
 * lookups by the enum value.
 */
#include "ui/meta/cards/CardCells.h"

#include <optional>

#include "core/GameBehaviour.h"
#include "data/records/item/EquipNeedInfo.h"
#include "data/records/item/EquipmentInfo.h"
#include "data/records/item/Items.h"
#include "data/store/LocalizationInfo.h"
#include "kit/input/EventListener.h"
#include "kit/widgets/Label.h"
#include "kit/widgets/ProgressBar.h"
#include "kit/widgets/Sprite.h"
#include "player/records/ConfigInstInfo.h"
#include "player/records/HeroInstInfo.h"
#include "player/records/ItemInstInfoBase.h"
#include "ui/framework/Fill.h"
#include "ui/framework/guide/GuidePoint.h"
#include "ui/meta/cards/CardAttrPanel.h"
#include "ui/meta/items/IconItem.h"

namespace Tavrin {
namespace {

// How much the player has of what an exclusive piece needs first for its next rank.
std::optional<float> ExclusiveProgress(const HeroInstInfo& hero, eEquipPos pos) {
    // An empty result means that no progress bar is due: nothing is worn there, the piece isn't
    // exclusive, or its rank has reached the hero star limit, which also caps equipment rank here.
    const auto worn = hero.GetEquipInfo(pos);
    if (!worn || !worn->bIsExclusive() || hero.GetEquipRank(pos) >= ConfigInstInfo::HeroMaxStar()) return {};
    const auto recipe = EquipNeedInfo::datasByName()[hero.GetEquipNameNext(pos)];
    // A count of zero or less would make the division below meaningless, so it also yields no
    // progress.
    if (!recipe || recipe->listItems().front().count <= 0) return {};
    const items& first = recipe->listItems().front();
    // The cast comes before the division to keep the fraction: 3 held of 10 needed gives 0.3,
    // where integers would give 0. Nothing caps it here, so 15 of 10 gives 1.5.
    return static_cast<float>(ItemInstInfoBase::GetItemCount(first.itemName)) /
           static_cast<float>(first.count);
}

}  // namespace

std::string AttrName(EAttrType type) {
    return LocalizationInfo::getText(base::EnumName(type));
}

std::string AttrIcon(EAttrType type) {
    const auto& icons = GameBehaviour::dicEAttrType2AttrIcon();
    // An unmapped type yields an empty name, because at() alone would throw.
    return icons.contains(type) ? icons.at(type) : std::string();
}

void CardAttrItem::init(engine::SceneObject* cell) {
    GridItem::init(cell);
    sprIcon_ = findComponent<kit::Sprite>("Icon");
    labelAttrName_ = findComponent<kit::Label>("LabelAttrName");
    labelAttrValue_ = findComponent<kit::Label>("LabelAttrValue");
}

void CardAttrItem::Set(const std::string& name, const std::string& icon, const std::string& value) {
    Fill::SetSprite(sprIcon_, icon);
    Fill::SetText(labelAttrName_, name);
    Fill::SetText(labelAttrValue_, value);
}

void CardSkillItem::init(engine::SceneObject* cell) {
    GridItem::init(cell);
    labelSkillName_ = findComponent<kit::Label>("LabelSkillName");
    labelSkillLevel_ = findComponent<kit::Label>("LabelSkillLevel");
    kit::BindClick(cell->Find("BG"), this, [] {
        if (const auto screen = CardAttrPanel::self()) screen->OnSkillClick();
    });
}

void CardSkillItem::Set(const std::string& name, int level) {
    Fill::SetText(labelSkillName_, name);
    Fill::SetText(labelSkillLevel_, level);
}

void CardEquipItem::init(engine::SceneObject* cell) {
    GridItem::init(cell);
    iconItem_ = findComponent<IconItem>("IconItem");
    sliderCount_ = findComponent<kit::ProgressBar>("IconItem/LabelName/sliderCount");
    gp_ = findComponent<GuidePoint>("Collider");
    // The handler reads pos_ when the click happens, so a cell that Set has moved to another
    // position reports the new one without being bound again.
    kit::BindClick(cell->Find("Collider"), this, [this] {
        if (const auto screen = CardAttrPanel::self()) screen->SetCurEquipPos(pos_);
    });
}

void CardEquipItem::Set(const HeroInstInfo& hero, eEquipPos pos) {
    // Guide names count from 1 while positions count from 0, so position 0 becomes "equip1".
    if (gp_) gp_->SetPointName("equip" + std::to_string(static_cast<int>(pos) + 1));
    pos_ = pos;
    iconItem_->Set(hero.GetEquipInfo(pos), hero.GetEquipCanRankUp(pos), false);
    const std::optional<float> progress = ExclusiveProgress(hero, pos);
    // The bar is hidden as well as shown here, since a reused cell may still show the bar of an
    // earlier piece.
    Fill::Show(sliderCount_, progress.has_value());
    if (progress) sliderCount_->SetValue(*progress);
}

}  // namespace Tavrin
