/*
 * Lists the heroes on offer and sells them one at a time after a confirmation. UpdateHero fetches
 * the offers into infos_ and tells the scroll list how many there are; each Offer cell then reads
 * its own entry by position. It runs on every show and on each notification from the table of
 * owned heroes, so a purchase needs no call from the cell back to the panel.
 */
#include "ui/meta/shop/HeroShopPanel.h"

#include "data/records/meta/HeroShopInfo.h"
#include "data/records/unit/HeroInfo.h"
#include "data/store/LocalizationInfo.h"
#include "engine/resources/Fields.h"
#include "kit/input/EventListener.h"
#include "kit/widgets/Label.h"
#include "kit/widgets/Sprite.h"
#include "player/records/ConfigInstInfo.h"
#include "player/records/HeroInstInfo.h"
#include "ui/framework/MsgBoxOkCancel.h"
#include "ui/framework/UIManager.h"
#include "ui/meta/cards/HeroDetailPanel.h"
#include "ui/meta/shop/ShopGridItem.h"

namespace Tavrin {

// A card with its price, its "new" mark and its buttons.
class HeroShopPanel::Offer : public ShopGridItem {
public:
    void init(engine::SceneObject* cell) override {
        ShopGridItem::init(cell);
        shop_ = cell->GetComponentInParent<HeroShopPanel>();
        rp_ = cell->Find("labelTitle/rp");
        kit::BindClick(cell->Find("labelTitle/detailBtn"), this, &Offer::OnButtonClickDetail);
        for (const char* button : {"button", "labelPrice/bgPrice"})
            kit::BindClick(cell->Find(button), this, &Offer::OnButtonClick);
    }

protected:
    // Runs when the list gives the cell a position, so one cell shows different heroes over time.
    // heroName_ is set before the card lookup because the click handlers work from the name alone.
    void onReposition() override {
        const HeroShopInfo& offer = *shop_->infos_.at(posIndex());
        heroName_ = offer.name();
        rp_->SetActive(ConfigInstInfo::IsNewHero(heroName_));
        const auto card = HeroInfo::datasByName()[heroName_];
        if (!card) return;
        Set(*card);
        SetSpi(findComponent<kit::Sprite>("Stage"), card->qualityBg_r());
        SetLable(findComponent<kit::Label>("labelPrice"), offer.price());
    }

private:
    void OnButtonClick() {
        if (HeroInstInfo::HasHero(heroName_)) return;
        // The list may glide on under the question, and give this cell another card.
        const auto buy = [this, hero = heroName_] {
            OnNewShopHeroViewd(hero);
            HeroShopInfo::Buy(hero);
        };
        // Without a row in the hero table, the question falls back to the bare name.
        const auto card = HeroInfo::datasByName()[heroName_];
        MsgBoxOkCancel::show(LocalizationInfo::getTextWithParam("UI.buyHero.confirm",
                                                                {card ? card->locNameDone() : heroName_}),
                             {this, buy});
    }

    void OnButtonClickDetail() {
        if (const auto card = HeroInfo::datasByName()[heroName_]) HeroDetailPanel::Show(card);
        OnNewShopHeroViewd(heroName_);
    }

    // The mark is cleared in the records for the hero passed in, but hidden on screen only if this
    // cell still shows that hero. After a confirmed purchase the two can differ: asked about one
    // hero, the cell may by then show the next.
    void OnNewShopHeroViewd(const std::string& hero) {
        if (ConfigInstInfo::IsNewHero(hero)) ConfigInstInfo::setNewShopHero(hero, false);
        if (hero == heroName_) rp_->SetActive(false);
    }

    engine::Ref<HeroShopPanel> shop_;
    engine::Ref<engine::SceneObject> rp_;
    std::string heroName_;
};

ENGINE_COMPONENT(HeroShopPanel);

void HeroShopPanel::Show() {
    UIManager::showPanel(PanelDef::HeroShop);
}

void HeroShopPanel::Describe(engine::Fields& fields) {
    fields("scrollViewMgrShop", scrollViewMgrShop_);
    fields("sellOut", sellOut_);
    fields.Method("OnClickBG", this, &HeroShopPanel::OnClickBG);
}

void HeroShopPanel::OnWake() {
    Tables::registNotify(HeroInstInfo::tableName(), {this, &HeroShopPanel::OnHerInstUpdate});
}

void HeroShopPanel::UpdateHero() {
    // The list must be replaced before the count is set, because cells index infos_ by position:
    // three offers allow positions 0 to 2, and at() throws beyond them.
    infos_ = HeroShopInfo::getHeros();
    scrollViewMgrShop_->setItemRealCount<Offer>(std::ssize(infos_));
    sellOut_->SetActive(infos_.empty());
}

void HeroShopPanel::OnClickBG() {
    UIManager::closePanel(PanelDef::HeroShop);
}

}  // namespace Tavrin
