#pragma once

#include <memory>

#include "data/records/level/LevelInfo.h"
#include "ui/framework/lists/UIScrollViewMgr.h"

namespace Tavrin {

class Stars;

// The cell of one level on the challenge screen: its picture, its lock or its stars, and its cooldown.
class ChallengeItemGridItem : public UIScrollViewMgr::ExItem {
public:
    using ClickCallback = base::Delegate<void(std::shared_ptr<LevelInfo>)>;

    static constexpr char kTemplate[] = "Prefab/UI/ChallengeItem";

    // Hears the clicks on all cells that are open.
    static ClickCallback& OnClick();

    void init(engine::SceneObject* cell) override;
    void set(std::shared_ptr<LevelInfo> level);
    // The mark of the cooldown stays until the cell is set again.
    void RefreshCooldown();
    bool CanPlay() const { return canPlay_; }

private:
    void OnClickItem();

    engine::Ref<kit::Sprite> sprIcon_;
    engine::Ref<kit::Sprite> sprFrame_;
    engine::Ref<kit::Label> lblName_;
    engine::Ref<engine::SceneObject> cost_;
    engine::Ref<kit::Label> lblCDTime_;
    engine::Ref<engine::SceneObject> lockObj_;
    engine::Ref<Stars> stars_;
    std::shared_ptr<LevelInfo> levelInfo_;
    bool canPlay_ = false;
};

// How the challenge screen presents one fight mode.
struct FightModeLook {
    LevelInfo::eFightMode mode;
    const char* titleKey;
    const char* titleSprite;
    const char* frameSprite;
    float buttonX;

    // An unknown mode looks like the field battle.
    static const FightModeLook& Of(LevelInfo::eFightMode mode);
};

}  // namespace Tavrin
