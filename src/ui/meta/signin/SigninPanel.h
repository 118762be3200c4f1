#pragma once

#include <map>
#include <optional>

#include "base/DateTime.h"
#include "ui/framework/BasePanel.h"
#include "ui/framework/lists/GridMgr.h"
#include "ui/meta/items/CommonItemGridItem.h"

namespace Tavrin {

// The calendar of daily gifts. The days are taken in order: one a day is free, and further ones catch up on
// missed days for a price. It goes by the server's date, and follows that past midnight.
class SigninPanel : public BasePanel {
public:
    void Describe(engine::Fields& fields) override;

protected:
    void OnWake() override;
    void OnUpdate() override { FollowDate(); }
    void onShow(const PanelArgs& args) override;
    void onClose() override;

private:
    using Object = engine::Ref<engine::SceneObject>;

    // Redraws when the date is no longer the one shown, and says so.
    bool FollowDate();
    void RefreshView();
    void ShowDay(int day, SigninInstInfo::eSignInState state);
    void TryToSignin(std::shared_ptr<ItemInfo> reward, engine::SceneObject* clicked);
    void Sign(int day, int price);
    void OnClickMask();

    Object signed_;
    Object shine_;
    Object disconnect_;
    Object normalSign_;
    engine::Ref<kit::Grid> itemGrid_;

    GridMgr<CommonItemGridItem> itemGridMgr_;
    std::map<const engine::SceneObject*, int> obj2Day_;
    std::optional<base::DateTime> today_;  // Nothing without the server's clock.
};

}  // namespace Tavrin
