#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/framework/BasePanel.h"
#include "ui/framework/lists/GridMgr.h"

namespace Tavrin {

class ItemInfo;
class LevelInfo;

// Lists where an item can be had: its own line of text, or the levels that drop it.
class ItemSourcePanel : public BasePanel {
public:
    static void Show(const std::shared_ptr<ItemInfo>& item);
    // Opens the screen over the levels, which it takes for no item: it says so and lists nothing new.
    static void Show(const std::vector<std::shared_ptr<LevelInfo>>& levels);

    void Describe(engine::Fields& fields) override;

protected:
    void OnWake() override;
    // [item]
    void onShow(const PanelArgs& args) override;

private:
    struct SourceItem : GridItem {
        void Set(const std::string& source, bool open);
    };

    engine::Ref<kit::Grid> gridSourceItems_;
    GridMgr<SourceItem> gridMgrSourceItems_;
};

}  // namespace Tavrin
