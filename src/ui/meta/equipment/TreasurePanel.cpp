/*
 * Opens the treasure view as a dialog for a card, after checking that some treasure can go on it.
 */
#include "ui/meta/equipment/TreasurePanel.h"

#include "data/store/LocalizationInfo.h"
#include "engine/resources/Fields.h"
#include "player/records/HeroInstInfo.h"
#include "ui/framework/ClientMessage.h"
#include "ui/framework/UIManager.h"
#include "ui/meta/equipment/TreasureView.h"

namespace Tavrin {

ENGINE_COMPONENT(TreasurePanel);

void TreasurePanel::show(const std::shared_ptr<HeroInstInfo>& card) {
    if (RequireTreasure(card)) UIManager::showPanel(PanelDef::Treasure, {card});
}

// A null card gives false without a message; a card with no fitting treasure gives false with one.
// show relies on this, as onShow hands the card on unchecked.
bool TreasurePanel::RequireTreasure(const std::shared_ptr<HeroInstInfo>& card) {
    if (!card) return false;
    if (card->bHaveCanEquipTreasure()) return true;
    ClientMessage::show(LocalizationInfo::getText("UI.notreasure"));
    return false;
}

void TreasurePanel::Describe(engine::Fields& fields) {
    BasePanel::Describe(fields);
    fields("viewTreasure", viewTreasure_);
}

void TreasurePanel::onShow(const PanelArgs& args) {
    viewTreasure_->Set(args.Get<std::shared_ptr<HeroInstInfo>>(0));
}

}  // namespace Tavrin
