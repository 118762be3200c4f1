/*
 * Chooses screens, figures and texts for a card by its kind, for the panels that share these
 * choices. The kind strings "yx", "gq" and "zs" decide both which management screen opens and
 * whether a card appears as a model or as a picture. The functions keep no state between calls.
 */
#include "ui/meta/cards/CardScreens.h"

#include "data/records/skill/SkillInfo.h"
#include "data/records/unit/HeroInfo.h"
#include "data/store/LocalizationInfo.h"
#include "kit/widgets/Sprite.h"
#include "ui/framework/Fill.h"
#include "ui/framework/widgets/ShareCard.h"
#include "ui/meta/cards/CardAttrPanel.h"
#include "ui/meta/cards/QixieAttrPanel.h"
#include "ui/meta/cards/ZhanShuIntrPanel.h"

namespace Tavrin {
namespace {

constexpr float kHeroScale = 80;
constexpr float kMachineScale = 50;

}  // namespace

void ShowCardScreen(const CardList& cards, int index) {
    // This check must stay ahead of at(), which throws on an index outside the list.
    if (!OwnedCardPanel::OwnedAt(cards, index)) return;
    const std::string& kind = cards->at(index)->CardType();
    if (kind == "yx") CardAttrPanel::show(cards, index);
    if (kind == "gq") QixieAttrPanel::show(cards, index);
    if (kind == "zs") ZhanShuIntrPanel::show(cards, index);
}

void ShowCardFigure(const HeroInfo& card, int star, engine::SceneObject* slot, kit::Sprite* picture) {
    const bool tactic = card.CardType() == "zs";
    Fill::Show(picture, tactic);
    // Slot and picture are switched in opposite directions, so a screen that steps from a model to
    // a tactic never shows both.
    slot->SetActive(!tactic);
    // The large picture's name is the icon's with a suffix: "abc" becomes "abc_big".
    if (tactic) return Fill::SetSprite(picture, card.icon() + "_big");
    slot->SetLocalScale(engine::Vec3(card.CardType() == "yx" ? kHeroScale : kMachineScale));
    card.CreateMesh(slot, star, kModelDepth);
}

std::string ShareRewardText(const HeroInfo& card) {
    const int reward = ShareCard::sharedGot(card.quality());
    return LocalizationInfo::getTextWithParam("UI.share.desc", {std::to_string(reward)});
}

std::vector<std::shared_ptr<SkillInfo>> ShownSkills(const HeroInfo& card) {
    std::vector<std::shared_ptr<SkillInfo>> shown;
    for (const std::string& name : card.skillNames()) {
        // Names without a row and skills not meant for display are dropped and the rest keep their
        // order: A, B, C with B hidden gives A, C.
        if (const auto skill = SkillInfo::byName()[name]; skill && skill->showUI()) shown.push_back(skill);
    }
    return shown;
}

}  // namespace Tavrin
