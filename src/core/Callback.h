#pragma once

#include "base/Delegate.h"

namespace Tavrin {

// A listener or completion callback: Callback<>, Callback<int>, Callback<AvatarBase*, bool>.
template <class... Args>
using Callback = base::Delegate<void(Args...)>;

}  // namespace Tavrin
