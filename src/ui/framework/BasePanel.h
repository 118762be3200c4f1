#pragma once

#include <string>

#include "engine/scene/Behaviour.h"
#include "ui/framework/PanelArgs.h"

namespace Tavrin {

// The base of every screen and dialog. UIManager drives the steps; a screen overrides the hooks.
class BasePanel : public engine::Behaviour {
public:
    void ShowInBasePanel(std::string name, const PanelArgs& args);
    void focus();
    void lostFocus();
    void close();

    bool IsShow() const { return Node().ActiveSelf(); }
    const std::string& PanelName() const { return panelName_; }

protected:
    // Once for each panel object, before its first onShow.
    virtual void onFirst() {}
    virtual void onShow(const PanelArgs& args) {}
    // It has left the stack. The object is hidden and kept for the next show.
    virtual void onClose() {}
    // It has become the top panel: after onShow, and whenever it is uncovered.
    virtual void onFocus() {}
    virtual void onLostFocus() {}

private:
    bool first_ = true;
    std::string panelName_;
};

}  // namespace Tavrin
