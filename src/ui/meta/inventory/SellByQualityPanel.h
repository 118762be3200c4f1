#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/records/unit/UnitEnums.h"
#include "ui/framework/BasePanel.h"
#include "ui/framework/lists/GridMgr.h"

namespace Tavrin {

class ItemInstInfoBase;

// Sorts stocks into one row for each quality. A click on a row sells all of it, unasked.
class SellByQualityPanel : public BasePanel {
public:
    using Stocks = std::vector<std::shared_ptr<ItemInstInfoBase>>;

    void Describe(engine::Fields& fields) override;

protected:
    // The row that a stock goes into, and what one piece of it brings.
    struct Lot {
        eQuality quality;
        int price;
    };

    SellByQualityPanel(std::vector<eQuality> qualities, const char* currency,
                       std::string (*qualityKey)(eQuality))
        : qualities_(std::move(qualities)), currency_(currency), qualityKey_(qualityKey) {}

    // Nothing for a stock that is not to be sold here.
    virtual std::optional<Lot> Appraise(const ItemInstInfoBase& stock) const = 0;

    void OnWake() override;
    // [stocks]
    void onShow(const PanelArgs& args) override;

private:
    struct QualityItem : GridItem {
        void Refresh();

        eQuality quality = eQuality::none;
        Stocks listQualityItems;
        int count = 0;
        int money = 0;
    };

    void Gather(QualityItem& row, eQuality quality, const Stocks& stocks) const;
    void Sell(QualityItem& row);

    engine::Ref<kit::Grid> gridQualityItems_;

    GridMgr<QualityItem> rows_;
    std::vector<eQuality> qualities_;
    std::string currency_;
    std::string (*qualityKey_)(eQuality);
};

// Sells common equipment for gold. The best quality has no row.
class SellItemByQualityPanel : public SellByQualityPanel {
public:
    SellItemByQualityPanel();
    static void Show(const Stocks& listItemsAll);

protected:
    std::optional<Lot> Appraise(const ItemInstInfoBase& stock) const override;
};

// Sells spare copies of the exclusives that their heroes already wear, by the quality of the hero.
class SellExclusiveByQualityPanel : public SellByQualityPanel {
public:
    SellExclusiveByQualityPanel();
    static void Show(const Stocks& listItemsAll);

protected:
    std::optional<Lot> Appraise(const ItemInstInfoBase& stock) const override;
};

}  // namespace Tavrin
