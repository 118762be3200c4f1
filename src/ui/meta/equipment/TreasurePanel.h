#pragma once

#include <memory>

#include "ui/framework/BasePanel.h"

namespace Tavrin {

class HeroInstInfo;
class TreasureView;

// The treasure view as a dialog, for siege machines and tactics.
class TreasurePanel : public BasePanel {
public:
    static void show(const std::shared_ptr<HeroInstInfo>& card);
    // Whether the player owns a treasure that fits the card. Tells them when they do not.
    static bool RequireTreasure(const std::shared_ptr<HeroInstInfo>& card);

    void Describe(engine::Fields& fields) override;

protected:
    // [card]
    void onShow(const PanelArgs& args) override;

private:
    engine::Ref<TreasureView> viewTreasure_;
};

}  // namespace Tavrin
