/*
 * Switches between three stacked views by turning scene objects on and off: the menu, one page and
 * the item details. Opening starts from the menu, and only a request for `Prof` goes straight on
 * to a page and an item. Pages are found by the names of their enum values, so enum and template
 * must agree. Item cells report clicks through one static handler, which ShowPage points at this
 * panel and onClose clears.
 */
#include "ui/meta/handbook/GuidePanel.h"

#include "data/records/item/EquipmentInfo.h"
#include "engine/platform/Settings.h"
#include "engine/resources/Fields.h"
#include "kit/input/EventListener.h"
#include "kit/widgets/Label.h"
#include "kit/widgets/ScrollView.h"
#include "kit/widgets/Toggle.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/binding/Command.h"
#include "ui/meta/cards/CardsPanel.h"
#include "ui/meta/detail/ItemSheet.h"
#include "ui/meta/handbook/ItemCatalogue.h"

namespace Tavrin {
namespace {

// Rows 0 to 13 stand 64 apart from y = -18 downwards, so the last one is at -18 - 13 * 64 = -850.
constexpr int kDataRows = 14;
// Rows are named 100 to 113. Names of equal length sort as text in the same order as their
// numbers.
constexpr int kFirstDataRowName = 100;
constexpr engine::Vec3 kFirstDataRow{75, -18, 0};
constexpr engine::Vec3 kDataRowStep{0, -64, 0};

// A row without a label at that path is left as it is.
void SetKey(const engine::SceneObject& row, std::string_view path, const std::string& key) {
    if (const auto label = GridItem::findComponent<kit::Label>(path, &row)) label->SetKey(key);
}

}  // namespace

ENGINE_COMPONENT(GuidePanel);

void GuidePanel::Show(eSubPanel page, const std::string& name) {
    UIManager::showPanel(PanelDef::Guide, {page, name});
}

void GuidePanel::Describe(engine::Fields& fields) {
    fields("mainPanel", mainPanel_);
    fields("subPanel", subPanel_);
    fields("detailPanel", detailPanel_);
    fields("dataTable", dataTable_);
    fields("dataTemp", dataTemp_);
    fields("sheet", sheet_);
    fields.Method("OnClickMask", this, &GuidePanel::OnClickMask);
}

void GuidePanel::OnWake() {
    // Walks the values from Data up to, but without, End, so they must stay contiguous and a new
    // page must go before End. Each one needs a button in the menu's grid, such as
    // "ItemGrid/DataBtn".
    for (int value = static_cast<int>(eSubPanel::Data); value < static_cast<int>(eSubPanel::End); ++value) {
        const auto page = static_cast<eSubPanel>(value);
        kit::BindClick(mainPanel_->Find("ItemGrid/" + base::EnumName(page) + "Btn"), this,
                       [this, page] { OnClickSubPanelBtn(page); });
    }
}

void GuidePanel::onShow(const PanelArgs& args) {
    CommonItemGridItem::ResetStaticVariable();
    ShowMenu();
    // End stands for "no page given". Any page other than Prof also stops here and leaves the menu
    // showing.
    if (args.Get(0, eSubPanel::End) != eSubPanel::Prof) return;
    ShowPage(eSubPanel::Prof);
    ShowDetail(EquipmentInfo::datasByName()[args.Get<std::string>(1)]);
}

// Or the item cells of other screens would go on answering to the handbook.
void GuidePanel::onClose() {
    CommonItemGridItem::OnClick() = nullptr;
}

void GuidePanel::OnClickSubPanelBtn(eSubPanel page) {
    // More and Hero lead out of the handbook's own pages, so they return before ShowPage and the
    // menu stays as it is.
    if (page == eSubPanel::More)
        return Command::exec(Command::Type::openURL, {engine::Settings::Get("moreGamesPage")});
    if (page == eSubPanel::Hero) return CardsPanel::Show();
    ShowPage(page);
}

void GuidePanel::OnClickMask() {
    // Tested from the top layer down: with details open over a page, the first click closes the
    // details, the second brings back the menu and the third closes the panel.
    if (detailPanel_->ActiveSelf()) return detailPanel_->SetActive(false);
    if (subPanel_->ActiveSelf()) return ShowMenu();
    UIManager::closePanel(PanelDef::Guide);
}

void GuidePanel::ShowMenu() {
    mainPanel_->SetActive(true);
    subPanel_->SetActive(false);
    detailPanel_->SetActive(false);
}

void GuidePanel::ShowPage(eSubPanel page) {
    const Object shown = subPanel_->Find(base::EnumName(page));
    for (const Object& each : subPanel_->Children()) each->SetActive(each == shown);
    mainPanel_->SetActive(false);
    subPanel_->SetActive(true);

    // std::exchange gives the old flag, so the rows are built on the first visit to Data and never
    // a second time.
    if (page == eSubPanel::Data && !std::exchange(dataInit_, true)) BuildDataRows();
    // Only pages with an ItemCatalogue need filling here. Prof lists the exclusives, and any other
    // catalogue page the treasures.
    if (const auto catalogue = shown->GetComponent<ItemCatalogue>()) {
        CommonItemGridItem::OnClick() = {this, &GuidePanel::OnClickItem};
        page == eSubPanel::Prof ? catalogue->ShowExclusives() : catalogue->ShowTreasures();
    }
}

// A row that opens glides into view, so that a text that unfolds below the list's edge is read whole.
void GuidePanel::BuildDataRows() {
    // The template itself stays hidden, which is why each copy is switched on after it is made.
    dataTemp_->SetActive(false);
    const engine::Ref<kit::ScrollView> list = dataTable_->GetComponentInParent<kit::ScrollView>();
    for (int index = 0; index < kDataRows; ++index) {
        const Object row = engine::Instantiate(dataTemp_, dataTable_);
        row->SetName(std::to_string(kFirstDataRowName + index));
        row->SetActive(true);
        row->SetLocalPosition(kFirstDataRow + kDataRowStep * static_cast<float>(index));
        // Text keys count from 1: row 0 takes "Name.Data1" and row 13 "Name.Data14".
        SetKey(*row, "Title/Title", "Name.Data" + std::to_string(index + 1));
        SetKey(*row, "Tween/Desc", "Des.Data" + std::to_string(index + 1));
        const auto title = GridItem::findComponent<kit::Toggle>("Title", row.Get());
        if (!list || !title) continue;
        // Both references are captured by value and tested again at the toggle, since either
        // object may be gone by then.
        title->onChange += {this, [list, row](bool open) {
                                if (open && list && row) list->Reveal(*row);
                            }};
    }
}

void GuidePanel::ShowDetail(const std::shared_ptr<ItemInfo>& info) {
    if (!info) return;
    detailPanel_->SetActive(true);
    sheet_->Set(info, false);
}

}  // namespace Tavrin
