#pragma once

#include <string>

#include "base/Json.h"
#include "engine/scene/Behaviour.h"
#include "ui/framework/lists/GridMgr.h"

namespace Tavrin {

// Shows the player's user id and the gift that the account server holds for them, and claims it.
class Setting : public engine::Behaviour {
public:
    void Describe(engine::Fields& fields) override;

protected:
    void OnWake() override;
    void OnEnable() override;

private:
    void RefreshUserID();
    // Takes the list of waiting gifts and shows the first.
    void Refresh(const base::Json& reply);
    void onClickBtnGetActivationCodeItem();

    engine::Ref<kit::Label> labelUserID_;
    engine::Ref<engine::SceneObject> goBtnGetActivationCodeItem_;
    engine::Ref<kit::Grid> gridItems_;

    GridMgr<GridItem> itemGridMgr_;
    bool holdsGift_ = false;
    std::string uuid_;
};

}  // namespace Tavrin
