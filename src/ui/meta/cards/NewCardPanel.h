#pragma once

#include <memory>

#include "core/Callback.h"
#include "ui/framework/BasePanel.h"

namespace kit {
class Label;
class Widget;
}  // namespace kit

namespace Tavrin {

class HeroInstInfo;
class ShopGridItem;

// Presents a card that the player has just gained, in a light of its quality's colour.
class NewCardPanel : public BasePanel {
public:
    // Null unless it shows.
    static engine::Ref<NewCardPanel> Inst();
    // Called once, when the player next leaves the screen.
    static Callback<>& onExit();
    static void show(const std::shared_ptr<HeroInstInfo>& card);

    void Exit();
    void Describe(engine::Fields& fields) override;

protected:
    void OnWake() override;
    // [card]
    void onShow(const PanelArgs& args) override;

private:
    engine::Ref<engine::SceneObject> bgCollider_;
    engine::Ref<engine::SceneObject> goHero_;
    engine::Ref<kit::Label> labelNewDesc_;
    engine::Ref<kit::Label> labelShareDesc_;
    engine::Ref<kit::Widget> shineTexture_;
    std::shared_ptr<ShopGridItem> cardItem_;
};

}  // namespace Tavrin
