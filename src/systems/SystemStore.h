#pragma once

#include "base/Json.h"
#include "systems/SystemBase.h"

namespace Tavrin {

// The stores of the online game.
// TODO: only what its callers need so far is here.
class SystemStore : public SystemBase {
public:
    void OnBuyGoods(const base::Json& reply) {}      // TODO: act on it
    void OnGetStoreInfo(const base::Json& reply) {}  // TODO: act on it
    void OnRefreshStore(const base::Json& reply) {}  // TODO: act on it
};

}  // namespace Tavrin
