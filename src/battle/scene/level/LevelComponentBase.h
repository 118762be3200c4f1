#pragma once

#include <memory>
#include <string>

#include "base/Json.h"
#include "base/Lifetime.h"
#include "data/records/level/LevelEnums.h"

namespace Tavrin {

class LevelInfo;

// The part of a running level that depends on its mode.
// TODO: the factory, entering, updating and leaving.
class LevelComponentBase : public base::Tracked {
public:
    // Null while no level runs.
    static LevelComponentBase* ActiveComponent();
    static void SetActiveComponent(std::shared_ptr<LevelComponentBase> component);
    static std::shared_ptr<LevelInfo> CurrentLevelInfo();
    static eInstanceLevelType CurInstType();

    virtual ~LevelComponentBase() = default;

    const base::Json& GetRemoteAvatarData() const { return RemoteAvatarData; }
    std::string GetRemoteAvatarName() const { return RemoteAvatarData["name"].AsString(); }

    std::shared_ptr<LevelInfo> info;
    eInstanceLevelType instType = eInstanceLevelType::invalid;
    base::Json RemoteAvatarData;
};

}  // namespace Tavrin
