#pragma once

#include "data/records/level/LevelInfo.h"
#include "ui/battle/levels/MonsterItemGridItem.h"

namespace Tavrin {

// One stage of a unify run: its picture, its name, the seal of a won one, and a hero whom it puts on sale.
class UnifyStageButton : public GridItem {
public:
    void init(engine::SceneObject* cell) override;
    void set(const LevelInfo& level, bool cleared, bool playable);

    // What takes the click; null when the template has none.
    const engine::Ref<kit::Sprite>& icon() const { return icon_; }

private:
    void ShowHeroToUnlock(const LevelInfo& level, bool cleared);

    engine::Ref<kit::Sprite> icon_;
    MonsterItemGridItem heroPreview_;
};

}  // namespace Tavrin
