#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/units/CombatHeroInfo.h"
#include "ui/framework/BasePanel.h"

namespace kit {
class ProgressBar;
class Sprite;
class TweenAlpha;
}  // namespace kit

namespace Tavrin {

class AutoCombatBehaviour;
class BattleHand;
class BattleHud;
class CombatBackground;
class GlobalBuffUI;
class GlobalEffectInfo;
class HeroGridItem;
class HpBarBoard;
class LevelInfo;

// The battle screen. It takes the player's input and leads from the end of a level to its result; the hand,
// the gauges and the HP bars are components of their own beside it.
class CombatPanel : public BasePanel {
public:
    using Object = engine::Ref<engine::SceneObject>;

    // Null until the first battle. The screen is kept from then on.
    static engine::Ref<CombatPanel> Inst();
    // The screen exists when this returns.
    static void Show();
    // Closes the result too.
    static void Close();

    const std::shared_ptr<LevelInfo>& Info() const { return info_; }
    BattleHand& Hand() const { return *hand_; }
    const std::vector<engine::Ref<GlobalBuffUI>>& Buffs() const { return buffs_; }

    // Deals the cards of the lineup.
    void resetData();
    // Moves the card to its new place.
    void onStateChanged(const std::shared_ptr<CombatHeroInfo>& hero, CombatHeroInfo::State oldState);

    // The marks that count down to a lane's next enemies.
    void ResetSpawnTip();
    void SetSpawnTipIcon(int wayId, bool boss);
    void SetSpawnTip(const std::vector<int>& wayIds, float percent);

    void ShowFeiNotEnough(const HeroGridItem& card);
    // The model that follows the pointer while a card is dragged. Setting one destroys the last.
    Object ShowPrefab() const { return showPrefab_; }
    void SetShowPrefab(Object model);
    // The red mark of a point where the chosen card cannot go; a drag shows it under the model.
    void HideRedWarn();

    // Pools the level's units behind a progress bar, and then shows the battle.
    engine::Routine startLoading();

    void Describe(engine::Fields& fields) override;

protected:
    void OnWake() override;
    void OnLateUpdate() override;
    void OnDestroy() override;
    void onShow(const PanelArgs& args) override;
    void onClose() override;

private:
    static constexpr int kUndecided = -1;

    void BindControls();
    std::vector<std::string> UnitTemplates() const;
    void onLoadingEnd();
    void ShowSpeed();
    void ShowAuto();

    void OnLevelStart(const std::shared_ptr<LevelInfo>& level);
    void OnInfoChanged() { OnInfoChangedWithForceUpdate(false); }
    void OnInfoChangedWithForceUpdate(bool force);
    void OnGlobalSkillAdd(const std::shared_ptr<GlobalEffectInfo>& effect);
    void OnLevelEnd(int result);
    void ShowCombatResultStart();
    void ShowCombatResult();

    void MoveDragModel();
    void OnClick();
    void OnDrop(engine::SceneObject* field, engine::SceneObject* dragged) { OnClick(); }
    void ShowRedWarn(engine::Vec3 point);

    void OnClickPause();
    void OnClickContinue();
    void OnClickEnd();
    void OnClickSpeedup();
    void OnClickAuto();
    void OnClickHideHP();
    void OnClickWin();

    engine::Ref<BattleHand> hand_;
    engine::Ref<BattleHud> hud_;
    engine::Ref<HpBarBoard> hpBars_;
    engine::Ref<AutoCombatBehaviour> autoCombat_;
    engine::Ref<CombatBackground> background_;
    std::vector<engine::Ref<GlobalBuffUI>> buffs_;

    Object mainPanel_;
    Object loadingPanel_;
    engine::Ref<kit::ProgressBar> loadingBar_;
    Object coll_;
    Object redWarn_;
    engine::Ref<kit::Sprite> dragIcon_;
    engine::Ref<kit::TweenAlpha> feiNotEnough_;
    Object pause_;
    Object pauseBtn_;
    Object pauseBG_;
    Object endBtn_;
    Object continueBtn_;
    Object winBtn_;
    engine::Ref<kit::Sprite> speedupBtn_;
    engine::Ref<kit::Sprite> autoBtn_;

    std::shared_ptr<LevelInfo> info_;
    Object showPrefab_;
    bool ended_ = false;
    // Both are held from the level's end until the result screen opens.
    int result_ = kUndecided;
    int starsAtEnd_ = 0;
};

}  // namespace Tavrin
