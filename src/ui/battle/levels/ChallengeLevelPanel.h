#pragma once

#include <array>
#include <memory>

#include "ui/battle/levels/ChallengeItemGridItem.h"
#include "ui/framework/BasePanel.h"

namespace Tavrin {

class BattlePage;

// Chooses a challenge, in two views: the levels of one fight mode, and one level. It remembers the mode.
class ChallengeLevelPanel : public BasePanel {
public:
    static engine::Ref<ChallengeLevelPanel> Inst();
    // Opens at that level.
    static void Show(std::shared_ptr<LevelInfo> info);

    void OnChooseFormation();

    void Describe(engine::Fields& fields) override;

protected:
    void OnWake() override;
    void OnFixedUpdate() override;
    void OnDestroy() override { ChallengeItemGridItem::OnClick() = nullptr; }
    // [level], or none.
    void onShow(const PanelArgs& args) override;

private:
    using Object = engine::Ref<engine::SceneObject>;
    using eFightMode = LevelInfo::eFightMode;

    struct ModeTab {
        eFightMode mode;
        Object button;
    };

    void ShowBattles(eFightMode mode);
    void SetStars(const LevelInfo::List& levels);
    void OnClickItem(std::shared_ptr<LevelInfo> level);
    void ShowBattle();
    void OnClickStartLevel();
    void doEnter();
    void OnClickBack();

    Object map_;
    Object battle_;
    Object back_;
    engine::Ref<kit::Sprite> title_;
    engine::Ref<kit::Label> labType_;
    std::array<ModeTab, 4> modes_{
        {{eFightMode::gong}, {eFightMode::duigong}, {eFightMode::shou}, {eFightMode::tuxi}}};
    engine::Ref<kit::Label> labStar_;
    engine::Ref<kit::Grid> levelGrid_;
    engine::Ref<kit::Label> lblTitle_;
    engine::Ref<BattlePage> page_;

    GridMgr<ChallengeItemGridItem> levelGridMgr_;
    std::shared_ptr<LevelInfo> curLevelInfo_;
    eFightMode curFightMode_ = eFightMode::gong;
    float deltaTime_ = 0;  // Since the cooldowns were last written.
};

}  // namespace Tavrin
