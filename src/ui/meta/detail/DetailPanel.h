#pragma once

#include <memory>

#include "ui/framework/BasePanel.h"

namespace Tavrin {

class AvatarInfo;
class ItemInfo;
class ItemSheet;

// The dialog around an ItemSheet.
class DetailPanel : public BasePanel {
public:
    static void show(const std::shared_ptr<ItemInfo>& item, const std::shared_ptr<AvatarInfo>& unit);

    void Describe(engine::Fields& fields) override;

protected:
    // [item, unit or null]
    void onShow(const PanelArgs& args) override;

private:
    engine::Ref<ItemSheet> sheet_;
};

}  // namespace Tavrin
