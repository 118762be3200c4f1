/*
 * Draws an item in a grid cell and handles clicks on it. A cell is filled either directly through
 * set or setForSignin, or by its position from a list shared by all cells. The click handler, the
 * two lists and the selected cell are shared state, so one screen's settings reach every cell
 * until ResetStaticVariable clears the handler and the lists. A click goes to the shared handler
 * if there is one, and otherwise may select the cell.
 */
#include "ui/meta/items/CommonItemGridItem.h"

#include "base/FirstUse.h"
#include "data/records/item/TreasureInfo.h"
#include "data/records/unit/AvatarInfo.h"
#include "kit/input/EventListener.h"
#include "kit/widgets/Label.h"
#include "kit/widgets/Sprite.h"
#include "ui/framework/Fill.h"
#include "ui/framework/widgets/UIGrayTool.h"
#include "ui/meta/items/ItemRows.h"

namespace Tavrin {
namespace {

constexpr float kListScale = 1.2f;

struct SharedByCells {
    CommonItemGridItem::ClickCallback onClick;
    // An unset list means that cells are not filled by position; a set but empty one still counts
    // as a list.
    std::optional<std::vector<std::shared_ptr<EquipmentInfo>>> equipments;
    std::optional<std::vector<std::shared_ptr<TreasureInfo>>> treasures;
    CommonItemGridItem* selected = nullptr;
};

SharedByCells& Shared() {
    return base::FirstUse<SharedByCells>();
}

// Returns the common base type, so that equipment and treasures can go through the same set. An
// index outside the list gives null.
template <class Rows>
std::shared_ptr<ItemInfo> RowAt(const Rows& rows, int index) {
    return index >= 0 && index < std::ssize(rows) ? rows[index] : nullptr;
}

}  // namespace

CommonItemGridItem::ClickCallback& CommonItemGridItem::OnClick() {
    return Shared().onClick;
}

std::optional<std::vector<std::shared_ptr<EquipmentInfo>>>& CommonItemGridItem::equipments() {
    return Shared().equipments;
}

std::optional<std::vector<std::shared_ptr<TreasureInfo>>>& CommonItemGridItem::treasures() {
    return Shared().treasures;
}

// Without this call, cells made later would still use the former handler and lists.
void CommonItemGridItem::ResetStaticVariable() {
    OnClick() = nullptr;
    equipments().reset();
    treasures().reset();
}

CommonItemGridItem* CommonItemGridItem::selected() {
    return Shared().selected;
}

CommonItemGridItem::~CommonItemGridItem() {
    // The selected cell is held as a raw pointer, so a dying cell must take itself out.
    // ExistingInstance is asked so that destruction does not create the shared state.
    SharedByCells* shared = base::ExistingInstance<SharedByCells>();
    if (shared && shared->selected == this) shared->selected = nullptr;
}

void CommonItemGridItem::init(engine::SceneObject* cell) {
    ExItem::init(cell);
    sprFrame_ = findComponent<kit::Sprite>("sprFrame");
    sprFrameOfTreasure_ = cell->Find("sprFrameOfTreasure");
    sprIcon_ = findComponent<kit::Sprite>("sprIcon");
    lblName_ = findComponent<kit::Label>("lblName");
    lblCount_ = findComponent<kit::Label>("lblCount");
    sprSelected_ = findComponent<kit::Sprite>("sprSelected");
    lblReqHero_ = findComponent<kit::Label>("LabelReqHero");
    sprResignin_ = findComponent<kit::Sprite>("sprResign");
    kit::BindClick(cell->Find("collider"), this, &CommonItemGridItem::OnClickItem);
    UnSelect();
}

void CommonItemGridItem::set(const std::string& itemName, int count, bool canSelect) {
    set(FindItemRow(itemName), count, canSelect);
}

void CommonItemGridItem::set(std::shared_ptr<ItemInfo> info, int count, bool canSelect, float scale) {
    canSelect_ = canSelect;
    // Without an item the cell keeps its former contents; only canSelect_ has changed.
    if (!info) return;
    UnSelect();
    count_ = count;
    itemInfo_ = std::move(info);
    Fill::SetText(lblName_, itemInfo_->locNameDone());

    const bool treasure = itemInfo_->itemType() == EItemType::treasure;
    Fill::Show(sprFrameOfTreasure_, treasure);
    Fill::Show(sprFrame_, !treasure);
    const auto quality = static_cast<eQuality>(itemInfo_->quality());
    if (!treasure) Fill::SetSpriteAndFit(sprFrame_, AvatarInfo::qualitySmallIcons(quality));
    Fill::SetSpriteAndFit(sprIcon_, itemInfo_->icon());

    // The number is shown from 2 upwards, so the 0 passed by onReposition shows none.
    Fill::Show(lblCount_, count > 1);
    Fill::SetText(lblCount_, count);
    root->SetLocalScale(engine::Vec3(scale));
    ShowReservedHero(lblReqHero_, *itemInfo_);
}

void CommonItemGridItem::setForSignin(const std::string& itemName, int count,
                                      SigninInstInfo::eSignInState state) {
    using enum SigninInstInfo::eSignInState;
    // An unknown name leaves the cell as it was.
    const auto item = ItemInfo::datasByName()[itemName];
    if (!item) return;
    set(item, count, false);
    // These marks come after set, which hides sprSelected_ through UnSelect. Here that sprite
    // marks a day already signed, and the cell does not become the shared selection.
    Fill::Show(lblName_, false);
    Fill::Show(sprResignin_, state == canResign || state == canResignLater);
    Fill::Show(sprSelected_, state == signed_ || state == resigned);
}

void CommonItemGridItem::setGray(bool gray) {
    UIGrayTool::setSprite(sprIcon_, gray);
}

void CommonItemGridItem::Select() {
    if (selected() == this) return;
    if (selected()) selected()->UnSelect();
    // Stored after the former cell's UnSelect, which empties the shared slot; the other order
    // would lose the new selection.
    Shared().selected = this;
    Fill::Show(sprSelected_, true);
}

void CommonItemGridItem::UnSelect() {
    Fill::Show(sprSelected_, false);
    Shared().selected = nullptr;
}

void CommonItemGridItem::onReposition() {
    // Treasures take precedence if both lists are set. With neither, moving the cell leaves its
    // contents alone.
    if (treasures()) {
        set(RowAt(*treasures(), posIndex()), 0, canSelect_, kListScale);
    } else if (equipments()) {
        set(RowAt(*equipments(), posIndex()), 0, canSelect_, kListScale);
    }
}

void CommonItemGridItem::OnClickItem(engine::SceneObject* clicked) {
    // A handler replaces selection altogether: canSelect_ is not consulted, and the handler itself
    // has to call Select if it wants the mark.
    if (OnClick()) {
        OnClick()(itemInfo_, clicked);
    } else if (canSelect_) {
        Select();
    }
}

}  // namespace Tavrin
