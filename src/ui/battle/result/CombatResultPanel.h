#pragma once

#include <array>
#include <string>
#include <vector>

#include "ui/framework/BasePanel.h"
#include "ui/framework/lists/GridMgr.h"

namespace Tavrin {

struct BattleRewards;
class CommonItemGridItem;
class CooldownPrice;
class LevelInfo;
class MonsterItemGridItem;

// The end of a battle: a win with its stars and rewards, a loss, or the time held out in the endless mode.
// It shows what the battle's end has put into the save; of a win that the save refused, only why.
class CombatResultPanel : public BasePanel {
public:
    static engine::Ref<CombatResultPanel> Inst();

    CombatResultPanel();
    ~CombatResultPanel() override;

    // Call it once, right after opening the panel.
    void OnLevelEnd(int result, int stars);

    void Describe(engine::Fields& fields) override;

protected:
    void OnWake() override;
    void onShow(const PanelArgs& args) override;

private:
    using Object = engine::Ref<engine::SceneObject>;

    void setWinUI(const LevelInfo& level, int stars);
    void ShowUnsavedWin(const std::string& why);
    void setEndlessUI();
    void ShowRewards(const BattleRewards& rewards);
    engine::Routine ShowStars(int count);

    void OnClickWinAgain();
    void OnClickWinReturn();
    void OnClickLoseReturn();
    void OnClickDetail();
    void OnClickCloseDetail();

    Object resultWin_;
    Object resultLose_;
    Object resultEndless_;
    Object resultDetail_;
    Object detailBG_;
    Object detailBtn_;
    Object winAgainBtn_;
    Object loseAgainBtn_;
    Object endlessAgainBtn_;
    Object winReturnBtn_;
    Object loseReturnBtn_;
    Object endlessReturnBtn_;
    Object moneyX2_;
    // The gold, the experience and the drop of a win.
    std::vector<Object> spoils_;
    engine::Ref<kit::Label> unsavedWin_;
    std::array<Object, 3> stars_;
    engine::Ref<kit::Label> endlessVal_;
    engine::Ref<kit::Label> endlessTip_;
    engine::Ref<CooldownPrice> cooldownPrice_;
    engine::Ref<kit::Label> lblExp_;
    engine::Ref<kit::Label> lblMoney_;
    engine::Ref<kit::Grid> awardGrid_;
    engine::Ref<kit::Grid> heroGrid_;
    GridMgr<CommonItemGridItem> awardGridMgr_;
    GridMgr<MonsterItemGridItem> heroGridMgr_;
};

}  // namespace Tavrin
