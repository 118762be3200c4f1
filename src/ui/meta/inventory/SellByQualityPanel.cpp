/*
 * Sells whole groups of stocks at once, one row for each quality. The base class gathers the
 * stocks into rows, totals them and carries out the sale; a derived class supplies the qualities,
 * the currency and Appraise, which decides the row and the price of one piece. Rows are made once
 * on waking and refilled on each showing. A sale gathers its row again before it pays, then
 * empties it.
 */
#include "ui/meta/inventory/SellByQualityPanel.h"

#include "base/Numbers.h"
#include "core/AudioMgr.h"
#include "data/records/item/EquipmentInfo.h"
#include "data/records/unit/HeroInfo.h"
#include "engine/resources/Fields.h"
#include "kit/input/EventListener.h"
#include "kit/widgets/Grid.h"
#include "kit/widgets/Label.h"
#include "kit/widgets/Sprite.h"
#include "player/records/HeroInstInfo.h"
#include "player/records/ItemInstInfo.h"
#include "player/save/SaveTransaction.h"
#include "ui/framework/UIManager.h"

namespace Tavrin {
namespace {

// Besides its own hero, Guan Yu rides this horse too.
constexpr char kSharedHorse[] = "chitu";
constexpr char kSecondRider[] = "guanyu";

// False also when the player does not own the hero.
bool Wears(const std::string& heroName, const EquipmentInfo& piece) {
    const auto hero = HeroInstInfo::byName(heroName);
    return hero && hero->GetEquipName(piece.pos()) == piece.name();
}

}  // namespace

void SellByQualityPanel::QualityItem::Refresh() {
    SetLable(findComponent<kit::Label>("LabelCount"), count);
    SetLable(findComponent<kit::Label>("lblMoneyCount"), money);
}

void SellByQualityPanel::Describe(engine::Fields& fields) {
    fields("gridQualityItems", gridQualityItems_);
}

void SellByQualityPanel::OnWake() {
    rows_.init(gridQualityItems_);
    // Row and quality share an index from here on, in onShow too, so qualities_ must not change
    // afterwards.
    rows_.setCount(std::ssize(qualities_));
    for (int index = 0; index < rows_.Count(); ++index) {
        const QualityItem& row = rows_.Item(index);
        const auto frame = row.findComponent<kit::Sprite>("sprFrame");
        frame->SetSpriteName(ItemInfo::quality2BG(qualities_[index]));
        row.findComponent<kit::Label>("LabelQuality")->SetKey(qualityKey_(qualities_[index]));
        // The handler keeps the index and looks the row up at the time of the click.
        kit::BindClick(frame, this, [this, index] { Sell(rows_.Item(index)); });
    }
}

void SellByQualityPanel::onShow(const PanelArgs& args) {
    const Stocks* stocks = args.Find<Stocks>(0);
    for (int index = 0; index < rows_.Count(); ++index)
        Gather(rows_.Item(index), qualities_[index], stocks ? *stocks : Stocks());
}

// Rebuilds a row from nothing. Stocks of another quality, without a lot or without a positive
// price are left out. Three pieces at 5 and two at 8 give a count of 5 and 15 + 16 = 31 in money.
// The sums saturate instead of overflowing.
void SellByQualityPanel::Gather(QualityItem& row, eQuality quality, const Stocks& stocks) const {
    row.quality = quality;
    row.listQualityItems.clear();
    row.count = row.money = 0;
    for (const auto& stock : stocks) {
        const std::optional<Lot> lot = Appraise(*stock);
        if (!lot || lot->quality != quality || lot->price <= 0) continue;
        row.listQualityItems.push_back(stock);
        row.count = base::SaturatingAdd(row.count, stock->count());
        row.money = base::SaturatingAdd(row.money, base::SaturatingMul(lot->price, stock->count()));
    }
    row.Refresh();
}

// An empty row sells nothing. Gather clears the row's list before it reads the stocks, so it is
// given a copy; passing the list itself would leave nothing to sell.
void SellByQualityPanel::Sell(QualityItem& row) {
    if (row.listQualityItems.empty()) return;
    // Counts may have changed while the screen was open: what is sold and what it pays are counted now.
    Gather(row, row.quality, Stocks(row.listQualityItems));
    // Emptying the stocks and paying for them run in one transaction.
    SaveTransaction::Run([&] {
        for (const auto& stock : row.listQualityItems) ItemInstInfoBase::SetItemCount(stock->name(), 0);
        ItemInstInfo::AddItem(currency_, row.money);
    });
    AudioMgr::playSound("UI/coin");
    // Leaves the row empty with zero totals, so that a second click returns at the first test.
    Gather(row, eQuality::none, {});
}

ENGINE_COMPONENT(SellItemByQualityPanel);

SellItemByQualityPanel::SellItemByQualityPanel()
    : SellByQualityPanel({eQuality::white, eQuality::green, eQuality::blue, eQuality::purple},
                         ItemInfo::jinbi, ItemInfo::quality2Text) {}

void SellItemByQualityPanel::Show(const Stocks& listItemsAll) {
    UIManager::showPanel(PanelDef::SellItemByQuality, {listItemsAll});
}

// The row and the price both come from the item itself. A quality outside the constructor's list
// matches no row and so is never gathered.
auto SellItemByQualityPanel::Appraise(const ItemInstInfoBase& stock) const -> std::optional<Lot> {
    const auto row = stock.itemInfo();
    if (!row) return std::nullopt;
    return Lot{static_cast<eQuality>(row->quality()), row->SellGold()};
}

ENGINE_COMPONENT(SellExclusiveByQualityPanel);

SellExclusiveByQualityPanel::SellExclusiveByQualityPanel()
    : SellByQualityPanel({eQuality::blue, eQuality::purple, eQuality::gold}, ItemInfo::baozi,
                         ItemInfo::qualityHero2Text) {}

void SellExclusiveByQualityPanel::Show(const Stocks& listItemsAll) {
    UIManager::showPanel(PanelDef::SellExclusiveByQuality, {listItemsAll});
}

// A piece is sold only if it may be sold and its hero wears one of that name. The row follows the
// hero's quality, not the piece's.
auto SellExclusiveByQualityPanel::Appraise(const ItemInstInfoBase& stock) const -> std::optional<Lot> {
    const auto piece = EquipmentInfo::datasByName()[stock.name()];
    const auto hero = piece && piece->bCanSell() ? HeroInfo::datasByName()[piece->reqHero()] : nullptr;
    if (!hero || !Wears(hero->name(), *piece)) return std::nullopt;
    // The shared horse has two riders, and both must wear it before the rest is offered.
    if (piece->name() == kSharedHorse && !Wears(kSecondRider, *piece)) return std::nullopt;
    return Lot{static_cast<eQuality>(hero->quality()),
               EquipmentInfo::exclusiveSellBaoziByQuality(hero->quality())};
}

}  // namespace Tavrin
