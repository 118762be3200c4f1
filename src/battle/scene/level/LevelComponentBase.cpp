#include "battle/scene/level/LevelComponentBase.h"

#include "base/FirstUse.h"

namespace Tavrin {
namespace {

std::shared_ptr<LevelComponentBase>& Active() {
    return base::FirstUse<std::shared_ptr<LevelComponentBase>>();
}

}  // namespace

LevelComponentBase* LevelComponentBase::ActiveComponent() {
    return Active().get();
}

void LevelComponentBase::SetActiveComponent(std::shared_ptr<LevelComponentBase> component) {
    Active() = std::move(component);
}

std::shared_ptr<LevelInfo> LevelComponentBase::CurrentLevelInfo() {
    return Active() ? Active()->info : nullptr;
}

eInstanceLevelType LevelComponentBase::CurInstType() {
    return Active() ? Active()->instType : eInstanceLevelType::invalid;
}

}  // namespace Tavrin
