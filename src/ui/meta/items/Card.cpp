/*
 * Draws a hero record as a flat card or as a model. CardFace fills the widgets from the hero's
 * row, Card adds an owned record to it, and CardInst picks between a model and a nested Card by
 * the row's subtype. Both components hide their node when there is no record or no row. Setting a
 * record redraws at once; Refresh redraws the one already held.
 */
#include "ui/meta/items/Card.h"

#include "data/records/unit/HeroInfo.h"
#include "engine/resources/Fields.h"
#include "kit/widgets/Label.h"
#include "kit/widgets/Sprite.h"
#include "player/records/HeroInstInfo.h"
#include "ui/framework/Fill.h"
#include "ui/framework/widgets/Stars.h"
#include "ui/framework/widgets/UIGrayTool.h"

namespace Tavrin {
namespace {

constexpr float kHeroScale = 100;
constexpr float kMachineScale = 60;
// Machines are shown with this fixed number of stars, while heroes show their own.
constexpr int kMachineStars = 5;
constexpr int kModelDepth = 100;

}  // namespace

ENGINE_COMPONENT(Card);
ENGINE_COMPONENT(CardInst);

void CardFace::Describe(engine::Fields& fields) {
    fields.Optional("sprIcon", sprIcon);
    fields.Optional("sprBg", sprBg);
    fields.Optional("sprJob", sprJob);
    fields.Optional("LabName", labName);
    fields.Optional("LabFei", labFei);
    fields.Optional("stars", stars);
    fields.Optional("goStarMask", goStarMask);
}

void CardFace::Show(const HeroInfo& hero, int star) {
    Fill::SetSprite(sprIcon, hero.icon());
    Fill::SetSprite(sprBg, hero.CardBgName());
    Fill::SetSprite(sprJob, hero.jobIcon());
    Fill::SetText(labName, hero.locNameDone());
    Fill::SetText(labFei, hero.fei());
    // The stars are called directly, not through Fill, so a layout without them has to be tested
    // for here.
    if (stars) stars->SetCount(star);
    Fill::Show(goStarMask, hero.CardType() != "zs");
}

void Card::Describe(engine::Fields& fields) {
    face_.Describe(fields);
}

void Card::set(std::shared_ptr<HeroInstInfo> hero) {
    hii_ = std::move(hero);
    Refresh();
}

void Card::Refresh() {
    const auto row = hii_ ? hii_->heroInfo() : nullptr;
    Node().SetActive(row != nullptr);
    if (row) face_.Show(*row, hii_->star());
}

// Overwrites only the frame and the cost, so it must follow set; a later Refresh puts the usual
// ones back.
void Card::ShowAsPick() {
    const auto row = hii_ ? hii_->heroInfo() : nullptr;
    if (!row) return;
    Fill::SetSprite(face_.sprBg, row->NamelessCardBgName());
    Fill::SetText(face_.labFei, hii_->fei());
}

void Card::SetGray(bool gray) {
    for (const auto& sprite : Node().GetComponents<kit::Sprite>()) UIGrayTool::setSprite(sprite, gray);
    for (const auto& label : Node().GetComponents<kit::Label>()) UIGrayTool::setLabel(label, gray);
}

void CardInst::Describe(engine::Fields& fields) {
    fields.Optional("tsCard", tsCard_);
    fields.Optional("cardZS", cardZS_);
}

void CardInst::Set(std::shared_ptr<HeroInstInfo> hero) {
    hii_ = std::move(hero);
    Refresh();
}

void CardInst::Refresh() {
    const auto row = hii_ ? hii_->heroInfo() : nullptr;
    Node().SetActive(row != nullptr);
    if (!row) return;
    // Exactly one of model and card is meant to be visible, so each branch hides the other's
    // widget. A subtype not named here changes neither.
    if (row->subType() == "yx") {
        ShowModel(kHeroScale, hii_->star());
    } else if (row->subType() == "gq") {
        ShowModel(kMachineScale, kMachineStars);
    } else if (row->subType() == "zs") {
        Fill::Show(tsCard_, false);
        if (cardZS_) cardZS_->set(hii_);
    }
}

// Needs a record with a row, which Refresh has checked. The card is hidden even when the layout
// has no place for a model.
void CardInst::ShowModel(float scale, int star) {
    Fill::Show(cardZS_, false);
    if (!tsCard_) return;
    tsCard_->SetActive(true);
    tsCard_->SetLocalScale(engine::Vec3(scale));
    hii_->heroInfo()->CreateMesh(tsCard_, star, kModelDepth);
}

}  // namespace Tavrin
