#include "ui/meta/shop/ShopGridItem.h"

#include "data/records/unit/HeroInfo.h"
#include "kit/widgets/Label.h"
#include "kit/widgets/Sprite.h"
#include "ui/framework/Fill.h"
#include "ui/meta/cards/CardScreens.h"

namespace Tavrin {
namespace {

// The shop shows every hero at their best.
constexpr int kModelStars = 5;
constexpr float kMachineScale = 50;
constexpr float kFigureScale = 80;

}  // namespace

void ShopGridItem::init(engine::SceneObject* cell) {
    ExItem::init(cell);
    heroPrefab_ = cell->Find("heroPrefab");
    heroIcon_ = findComponent<kit::Sprite>("heroIcon");
    nameLab_ = findComponent<kit::Label>("labelTitle");
    feiLab_ = findComponent<kit::Label>("fei/Label");
    job_ = findComponent<kit::Sprite>("labelTitle/role");
    sprFrame_ = findComponent<kit::Sprite>("labelTitle/bgTitle");
}

void ShopGridItem::Set(const HeroInfo& card) {
    Fill::SetSprite(sprFrame_, card.qualityBg_Name());
    Fill::SetText(feiLab_, card.fei());
    Fill::SetSprite(job_, card.jobIcon());
    Fill::SetText(nameLab_, card.locNameDone());
    // A cell bound again drops its old model at once, so that the two never draw together.
    if (heroPrefab_ && heroPrefab_->ChildCount() > 0) engine::DestroyImmediate(heroPrefab_->Child(0));
    ShowCardFigure(card, kModelStars, heroPrefab_, heroIcon_);
    // Only siege machines are drawn smaller here.
    if (heroPrefab_)
        heroPrefab_->SetLocalScale(engine::Vec3(card.CardType() == "gq" ? kMachineScale : kFigureScale));
}

}  // namespace Tavrin
