#pragma once

#include "base/Json.h"
#include "base/Lifetime.h"
#include "battle/units/AvatarRef.h"

namespace Tavrin {

// Anything in the player-object model: it may belong to a battle unit and may carry a JSON record.
class GameObjectBase : public base::Tracked {
public:
    virtual ~GameObjectBase() = default;

    virtual void Initialize(AvatarBase* unit) { BindAvatar(unit); }
    virtual void BindAvatar(AvatarBase* unit) { ownerAvatarRef_ = unit; }
    // Null when no unit is bound or the unit is gone.
    AvatarBase* GetAvatar() const { return ownerAvatarRef_.Get(); }

    const base::Json& Data() const { return data_; }
    void SetData(base::Json data) { data_ = std::move(data); }

protected:
    base::Json data_;

private:
    AvatarRef ownerAvatarRef_;
};

}  // namespace Tavrin
