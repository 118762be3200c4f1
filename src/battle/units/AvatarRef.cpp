/*
 * Records a unit's life sign beside its address, so that later access is decided by the sign and
 * not by the pointer.
 */
#include "battle/units/AvatarRef.h"

#include "battle/units/AvatarBase.h"

namespace Tavrin {

AvatarRef::AvatarRef(AvatarBase* unit) : unit_(unit) {
    if (unit) life_ = unit->Life();
}

AvatarBase* AvatarRef::operator->() const {
    if (!life_.Alive()) engine::ThrowNullRef(typeid(AvatarBase*));
    return unit_;
}

AvatarPtr Hold(AvatarBase* unit) {
    return unit ? unit->shared_from_this() : nullptr;
}

}  // namespace Tavrin
