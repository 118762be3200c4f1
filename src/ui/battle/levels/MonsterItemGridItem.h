#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "ui/framework/lists/UIScrollViewMgr.h"

namespace kit {
class ProgressBar;
}

namespace Tavrin {

class AvatarInfo;
struct AvatarInstInfo;
class HeroInfo;
class HeroInstInfo;
class Stars;

// The cell of one unit's card: an enemy of a level, a hero to be won, or a card with its gain of experience.
// Its templates are "Prefab/UI/LevelMonsterItem", "Prefab/UI/UnitItem" where a long name takes a second line,
// and, for rows alone, "Prefab/UI/MonsterItem".
class MonsterItemGridItem : public UIScrollViewMgr::ExItem {
public:
    using ClickCallback = base::Delegate<void(std::shared_ptr<AvatarInfo>)>;

    static constexpr char kLevelTemplate[] = "Prefab/UI/LevelMonsterItem";
    static constexpr char kNamedTemplate[] = "Prefab/UI/UnitItem";

    // Hears the clicks on all cells.
    static ClickCallback& OnClick();
    // What the cells of a recycling list show.
    static std::optional<std::vector<std::shared_ptr<HeroInfo>>>& datas();

    void init(engine::SceneObject* cell) override;

    void set(std::shared_ptr<AvatarInfo> info, float scale);
    void set(const AvatarInstInfo& enemy);
    // Plays the card's last gain of experience.
    void set(std::shared_ptr<HeroInstInfo> card);

protected:
    void onReposition() override;

private:
    void ShowFace(const AvatarInfo& row, int quality);
    void ShowRank(int level, int star);
    void expUpdateFinish();
    void OnClickItem();

    engine::Ref<kit::Sprite> sprFrame_;
    engine::Ref<kit::Sprite> sprIcon_;
    engine::Ref<kit::Sprite> sprBoss_;
    engine::Ref<kit::Sprite> job_;
    engine::Ref<kit::Label> lblName_;
    engine::Ref<kit::Label> lblLevel_;
    engine::Ref<Stars> stars_;
    engine::Ref<engine::SceneObject> exp_;
    engine::Ref<kit::ProgressBar> expBar_;
    engine::Ref<engine::SceneObject> expFull_;
    engine::Ref<engine::SceneObject> expLevelup_;
    std::shared_ptr<AvatarInfo> theInfo_;
    std::shared_ptr<HeroInstInfo> heroInst_;
};

}  // namespace Tavrin
