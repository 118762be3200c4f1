#pragma once

#include "ui/battle/levels/MonsterItemGridItem.h"
#include "ui/meta/items/CommonItemGridItem.h"

namespace Tavrin {

class LevelInfo;

// What the player learns of a level before it starts: its name, how it is won, its enemies and its drops.
// Its template is "parts/LevelBriefing".
class LevelBriefing : public engine::Component {
public:
    void Show(const LevelInfo& level);

    void Describe(engine::Fields& fields) override;

protected:
    void OnWake() override;

private:
    void ShowEnemies(const LevelInfo& level);
    void ShowDrops(const LevelInfo& level);

    engine::Ref<kit::Label> sectionName_;
    engine::Ref<kit::Label> winDesc_;
    engine::Ref<kit::Sprite> sprField_;
    engine::Ref<kit::Grid> enemyGrid_;
    engine::Ref<kit::Grid> awardGrid_;
    GridMgr<MonsterItemGridItem> enemyGridMgr_;
    GridMgr<CommonItemGridItem> awardGridMgr_;
};

// Scrolls the list that holds a grid back to its start.
void RewindList(const kit::Grid& grid);

}  // namespace Tavrin
