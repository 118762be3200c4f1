#pragma once

#include "ui/framework/BasePanel.h"

namespace kit {
class Label;
}

// Two confirmations of the online game, which answer through remote calls.
namespace Tavrin {

// Asks whether to pay for another attempt at a fight.
class MsgBoxfightshop : public BasePanel {
public:
    void Describe(engine::Fields& fields) override;

protected:
    void OnStart() override;
    // [currency kind, count, fight type]
    void onShow(const PanelArgs& args) override;

private:
    static constexpr int kPremiumCurrency = 0;

    void OnOkBtn();

    engine::Ref<kit::Label> content_;
    engine::Ref<engine::SceneObject> btnOK_;
    int monytype_ = kPremiumCurrency;
};

// Asks whether to pay for a missed sign-in; each one costs more than the last.
class MsgBoxResign : public engine::Behaviour {
public:
    static int GetResignNeedMoney(int count);

    void Pop(int index, int count);
    void Describe(engine::Fields& fields) override;

protected:
    void OnWake() override;

private:
    void OnButtonOkClick();
    void OnButtonCannelClick();

    engine::Ref<kit::Label> price_;
    engine::Ref<engine::SceneObject> btnOK_;
    engine::Ref<engine::SceneObject> btnCancel_;
    int resignIndex_ = 0;
};

}  // namespace Tavrin
