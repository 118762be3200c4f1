#pragma once

#include "ui/battle/levels/FormationCell.h"
#include "ui/framework/BasePanel.h"

namespace Tavrin {

// Lists the formations that fit a camp. The one picked becomes that camp's default.
class ChooseFormationPanel : public BasePanel {
public:
    static engine::Ref<ChooseFormationPanel> self();

    void Refresh();

    void Describe(engine::Fields& fields) override;

protected:
    void OnWake() override;
    // [ECampType]
    void onShow(const PanelArgs& args) override;

private:
    class CardGroupItem;

    void Pick(const FormationCell::Group& group);
    void OnBtnFormationSettingClick();

    engine::Ref<UIScrollViewMgr> scrollViewMgrFormation_;
    engine::Ref<engine::SceneObject> btnFormationSetting_;
    std::vector<FormationCell::Group> listGroup_;
    ECampType curECampType_ = ECampType::all;
};

}  // namespace Tavrin
