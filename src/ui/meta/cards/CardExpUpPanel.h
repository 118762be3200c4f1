/*
 * Declares the panel that feeds experience items and, nested in it, the cell for one item; the
 * cells report presses and the panel alone owns the timer and the hero.
 */
#pragma once

#include <memory>
#include <string>

#include "ui/framework/BasePanel.h"
#include "ui/framework/lists/GridMgr.h"
#include "ui/meta/cards/RowWatch.h"

namespace Tavrin {

class HeroInstInfo;
class IconItem;
class ItemInfo;

// Feeds experience items to a hero, one after another for as long as one is held down.
class CardExpUpPanel : public BasePanel {
public:
    static engine::Ref<CardExpUpPanel> self();
    static void Show(const std::shared_ptr<HeroInstInfo>& hero);

    void OnExpItemPress(const std::string& itemName);
    void OnExpItemPressCannel(const std::string& itemName);

    void Describe(engine::Fields& fields) override;

protected:
    void OnWake() override;
    // [hero]
    void onShow(const PanelArgs& args) override;
    // Closing counts as letting go; otherwise the repeating call could go on spending items with
    // the dialog gone.
    void onClose() override { StopFeeding(); }

private:
    // One kind of item, which follows its stock.
    class ExpItem : public GridItem {
    public:
        void init(engine::SceneObject* cell) override;
        // A cleared cell stops following its row, so that stock changes no longer call Refresh on
        // it.
        void clear() override { stock_.Stop(); }
        void Set(std::shared_ptr<ItemInfo> item);

    private:
        void Refresh();
        void OnPress(engine::SceneObject* frame, bool pressed);

        engine::Ref<IconItem> iconItem_;
        engine::Ref<kit::Label> labelExp_;
        std::shared_ptr<ItemInfo> info_;
        RowWatch stock_;
    };

    void UseExpItem();
    void StopFeeding() { CancelInvoke(&CardExpUpPanel::UseExpItem); }

    engine::Ref<kit::Grid> gridExpItems_;
    GridMgr<ExpItem> expItemGridMgr_;
    std::shared_ptr<HeroInstInfo> hii_;
    // Name of the item pressed last. UseExpItem spends this one, and only its release ends the
    // feeding.
    std::string usingExpItem_;
};

}  // namespace Tavrin
