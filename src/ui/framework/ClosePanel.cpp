#include "ui/framework/ClosePanel.h"

#include "data/records/meta/PanelInfo.h"
#include "engine/resources/Fields.h"
#include "ui/framework/UIManager.h"

namespace Tavrin {

ENGINE_COMPONENT(ClosePanel);

void ClosePanel::Describe(engine::Fields& fields) {
    fields("closeTo", closeTo);
}

void ClosePanel::OnClick() {
    if (const auto row = closeTo.empty() ? nullptr : PanelInfo::panels()[closeTo]) {
        UIManager::closeToPanel(static_cast<PanelDef>(row->ID()));
    } else {
        UIManager::hideTopPanel();
    }
}

}  // namespace Tavrin
