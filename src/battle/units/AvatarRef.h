#pragma once

#include <memory>

#include "base/Lifetime.h"

namespace Tavrin {

class AvatarBase;

// A strong link: the unit stays readable after its destruction. Get one from `unit->shared_from_this()`.
using AvatarPtr = std::shared_ptr<AvatarBase>;

// A weak link. It still gives a corpse that is fading out, and null from the unit's destruction on,
// whoever else holds the unit.
class AvatarRef {
public:
    AvatarRef() = default;
    AvatarRef(AvatarBase* unit);
    AvatarRef(const AvatarPtr& unit) : AvatarRef(unit.get()) {}

    AvatarBase* Get() const { return life_.Alive() ? unit_ : nullptr; }
    // Throws when the unit is gone.
    AvatarBase* operator->() const;
    explicit operator bool() const { return Get() != nullptr; }

    // True when a unit was recorded, even one that has gone since.
    bool IsSet() const { return unit_ != nullptr; }

private:
    AvatarBase* unit_ = nullptr;
    base::LifeSign life_;
};

// A strong link to the unit, or an empty one for null.
AvatarPtr Hold(AvatarBase* unit);

}  // namespace Tavrin
