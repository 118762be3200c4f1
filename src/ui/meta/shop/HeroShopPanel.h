#pragma once

#include <memory>
#include <vector>

#include "data/store/Tables.h"
#include "ui/framework/BasePanel.h"

namespace Tavrin {

class HeroShopInfo;
class UIScrollViewMgr;

// Offers the cards that the player has unlocked and does not own yet.
class HeroShopPanel : public BasePanel {
public:
    static void Show();

    void Describe(engine::Fields& fields) override;

protected:
    void OnWake() override;
    void onShow(const PanelArgs& args) override { UpdateHero(); }

private:
    class Offer;

    void OnHerInstUpdate(Tables::Opt, int) { UpdateHero(); }
    void UpdateHero();
    void OnClickBG();

    engine::Ref<UIScrollViewMgr> scrollViewMgrShop_;
    engine::Ref<engine::SceneObject> sellOut_;

    std::vector<std::shared_ptr<HeroShopInfo>> infos_;
};

}  // namespace Tavrin
