#pragma once

#include "ui/framework/BasePanel.h"

namespace Tavrin {

class HpBarBoard;

// The full-screen panel under the battle screen. It draws nothing, and so uncovers the battlefield by hiding
// the menus below it.
class CombatBGPanel : public BasePanel {
public:
    static engine::Ref<CombatBGPanel> Inst();
    static void Show();

    // For bars that belong behind the battle screen. It follows only the units that it is handed.
    HpBarBoard& HpBars() const { return *hpBars_; }

    void Describe(engine::Fields& fields) override;

protected:
    void OnWake() override;

private:
    engine::Ref<HpBarBoard> hpBars_;
};

}  // namespace Tavrin
