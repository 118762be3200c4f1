#pragma once

#include <string>
#include <vector>

#include "ui/battle/levels/FormationCell.h"
#include "ui/framework/BasePanel.h"

namespace Tavrin {

// The way into the endless level: each camp's best time, and the choice of the formation for the next run.
class EndlessLevelPanel : public BasePanel {
public:
    static engine::Ref<EndlessLevelPanel> Inst();
    // The camp of the formation that is picked, under which a run's time is stored. Empty without a pick.
    static std::string& curCamp();

    // Rebuilds the records and the formations, when they may have changed.
    void Refresh();

    void Describe(engine::Fields& fields) override;

protected:
    void OnWake() override;
    void onShow(const PanelArgs& args) override;
    void onFocus() override { Refresh(); }

private:
    class CardGroupItem : public FormationCell {
    public:
        using FormationCell::ShowMark;

    private:
        void OnClick() override { Inst()->Select(this); }
    };

    void ShowRecords();
    void ShowGroups();
    // Null leaves nothing picked.
    void Select(const CardGroupItem* cell);
    void OnClickGroupSet();
    void OnClickStartLevel();
    void OnClickHeroGroup();
    void OnClickBack();

    engine::Ref<kit::Grid> groupGrid_;
    std::vector<engine::Ref<kit::Label>> recordLabs_;  // Each is named after its camp.
    engine::Ref<engine::SceneObject> startLevelBtn_;
    engine::Ref<engine::SceneObject> groupSetBtn_;
    std::string endlessLevelName_;
    GridMgr<CardGroupItem> groupGridMgr_;
    bool needRefresh_ = true;
};

}  // namespace Tavrin
