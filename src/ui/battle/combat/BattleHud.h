#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace kit {
class Label;
class ProgressBar;
class Sprite;
}  // namespace kit

namespace Tavrin {

class CombatInstInfo;
class LevelInfo;

// The battle screen's gauges: energy, time, the fight mode's scores and stars, and the lanes' spawn marks.
class BattleHud : public engine::Behaviour {
public:
    // Shows the blocks that the level's mode needs.
    void Prepare(std::shared_ptr<LevelInfo> level);
    void Refresh(const CombatInstInfo& battle);

    void ResetSpawnTip();
    void SetSpawnTipIcon(int wayId, bool boss);
    void SetSpawnTip(const std::vector<int>& wayIds, float percent);

    void Describe(engine::Fields& fields) override;

protected:
    void OnUpdate() override;

private:
    using Object = engine::Ref<engine::SceneObject>;
    // Lane 1 first.
    using LaneSprites = std::array<engine::Ref<kit::Sprite>, 3>;

    // One side's score. Either part is null in a mode that does not show it.
    struct ScoreBar {
        void Bind(const engine::SceneObject* block, const std::string& name);
        void Show(int score, int maxScore) const;

        engine::Ref<kit::ProgressBar> bar;
        engine::Ref<kit::Label> label;
    };

    void ShowModeBlock();
    void PlaceSpawnTips();
    void UpdateFei(const CombatInstInfo& battle);
    void UpdateStar(const CombatInstInfo& battle);
    void UpdateHomeBuilding();
    void ShowStrongholdHealth(float share);
    void ShowRemainingTime();

    Object normalInfo_;
    Object endlessInfo_;
    engine::Ref<kit::Label> endlessTime_;
    engine::Ref<kit::Label> timeUsedLab_;
    Object countDown_;
    engine::Ref<kit::Label> countDownText_;
    engine::Ref<kit::ProgressBar> feiProgress_;
    engine::Ref<kit::Label> feiLab_;
    Object feiFx_;
    Object forGong_;
    Object forShou_;
    Object forDuiGong_;
    Object forTuxi_;
    engine::Ref<kit::ProgressBar> gongProgress_;
    engine::Ref<kit::ProgressBar> shouProgress_;
    engine::Ref<kit::Label> shouLabel_;
    LaneSprites homes_;
    LaneSprites homesBroken_;
    // Each fills the mark that is its parent.
    LaneSprites spawnTips_;

    std::shared_ptr<LevelInfo> level_;
    ScoreBar playerScore_;
    ScoreBar monsterScore_;
    std::vector<Object> stars_;
    int lastFei_ = 0;
    int seconds_ = 0;
};

}  // namespace Tavrin
