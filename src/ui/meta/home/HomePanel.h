#pragma once

#include "ui/framework/BasePanel.h"

namespace Tavrin {

// The hub between battles: the doors to the level modes and to the other screens, with a red point wherever
// something waits for the player.
class HomePanel : public BasePanel {
public:
    static engine::Ref<HomePanel> Inst();

    void Refresh() { RefreshRedPoint(); }

    void Describe(engine::Fields& fields) override;

protected:
    void OnWake() override;
    void onShow(const PanelArgs& args) override;
    void onFocus() override { RefreshRedPoint(); }

private:
    using Object = engine::Ref<engine::SceneObject>;

    void BindDoors();
    void ShowArtForHour(int hour);
    void RefreshRedPoint();
    void CloseLogo();

    Object dayTexture_;
    Object nightTexture_;
    Object bottomBar_;
    Object goGM_;
    Object goMail_;
};

}  // namespace Tavrin
