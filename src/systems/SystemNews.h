#pragma once

#include "base/Json.h"
#include "systems/SystemBase.h"

namespace Tavrin {

// News.
// TODO: only what its callers need so far is here.
class SystemNews : public SystemBase {
public:
    void AddNewMessage(const base::Json& reply) {}  // TODO: act on it
};

}  // namespace Tavrin
