#pragma once

#include <array>
#include <string>
#include <vector>

#include "base/Delegate.h"
#include "engine/scene/Component.h"
#include "player/records/AwardInstInfo.h"

namespace Tavrin {

// The map of the current difficulty, with the buttons that choose another. Its template is
// "parts/DifficultyMap".
class DifficultyTabs : public engine::Component {
public:
    // Marks the current difficulty, and those on which one of the camps has a box waiting.
    void Refresh(AwardInstInfo::eAwardType awardType, const std::vector<std::string>& camps);

    void Describe(engine::Fields& fields) override;

    // Called once the current difficulty has been set.
    base::Delegate<void()> onChosen;

protected:
    void OnWake() override;

private:
    using Object = engine::Ref<engine::SceneObject>;

    struct Tab {
        LevelInfo::eDiff diff;
        Object button;
        Object selected;
        Object backdrop;
        Object redPoint;
    };

    std::array<Tab, 3> tabs_{
        {{LevelInfo::eDiff::normal}, {LevelInfo::eDiff::hard}, {LevelInfo::eDiff::nightmare}}};
};

}  // namespace Tavrin
