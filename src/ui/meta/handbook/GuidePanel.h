#pragma once

#include <memory>
#include <string>

#include "base/EnumNames.h"
#include "ui/framework/BasePanel.h"

namespace Tavrin {

class ItemInfo;
class ItemSheet;

// The handbook: a menu, the page that it opens, and over a catalogue the details of one item. The back
// button, like a click on the background, goes back one of these levels.
class GuidePanel : public BasePanel {
public:
    // Each name is that of a page under "offset/SubPanels" and, with "Btn", of its button in the menu.
    BASE_NESTED_ENUM(eSubPanel, Data = 1, Hero, Prof, Treasure, Setting, More, Contack, End);

    // With `Prof`, opens on that piece of exclusive equipment.
    static void Show(eSubPanel page, const std::string& name);

    void Describe(engine::Fields& fields) override;

protected:
    void OnWake() override;
    // [] or [page, equipment name]
    void onShow(const PanelArgs& args) override;
    void onClose() override;

private:
    using Object = engine::Ref<engine::SceneObject>;

    void OnClickSubPanelBtn(eSubPanel page);
    void OnClickMask();
    void OnClickItem(std::shared_ptr<ItemInfo> info, engine::SceneObject* cell) { ShowDetail(info); }
    void ShowMenu();
    void ShowPage(eSubPanel page);
    void BuildDataRows();
    void ShowDetail(const std::shared_ptr<ItemInfo>& info);

    Object mainPanel_;
    Object subPanel_;
    Object detailPanel_;
    Object dataTable_;
    Object dataTemp_;
    engine::Ref<ItemSheet> sheet_;

    bool dataInit_ = false;
};

}  // namespace Tavrin
