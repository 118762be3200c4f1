#pragma once

#include <string>

#include "ui/framework/BasePanel.h"

namespace kit {
class Label;
}

namespace Tavrin {

// A plain message panel that fades away.
class MsgBox : public BasePanel {
public:
    // Opens not this panel but an OK dialog whose button only closes it.
    static void show(const std::string& msg);

    void Describe(engine::Fields& fields) override;

protected:
    // [text]
    void onShow(const PanelArgs& args) override;

private:
    void CloseWnd();

    engine::Ref<kit::Label> label_;
};

// A fading message outside the stack, which the next touch removes.
class MsgBoxInBattle : public engine::Behaviour {
public:
    void init(const std::string& msg);
    void Describe(engine::Fields& fields) override;

protected:
    void OnUpdate() override;

private:
    void CloseWnd();

    engine::Ref<kit::Label> label_;
};

}  // namespace Tavrin
