#pragma once

#include <memory>
#include <vector>

#include "ui/framework/BasePanel.h"

namespace Tavrin {

class AchievementInstInfo;
class UIScrollViewMgr;

// Lists the achievements, the completed ones first, and hands out their awards.
class AchievementPanel : public BasePanel {
public:
    static void Show();

    void Describe(engine::Fields& fields) override;

protected:
    void onShow(const PanelArgs& args) override { Refresh(true); }

private:
    class AchievementItem;

    void Refresh(bool reposition);

    engine::Ref<UIScrollViewMgr> scrollViewMgrAchievementItems_;
    std::vector<std::shared_ptr<AchievementInstInfo>> listAchievements_;
};

}  // namespace Tavrin
