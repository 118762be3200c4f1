#pragma once

#include "player/account/TavrinClientManager.h"

namespace Tavrin {

// Keeps the busy signs on, and one of the client's flags raised, for as long as it lives. A routine
// that holds one lowers both however it ends.
class TavrinClientManager::Activity {
public:
    explicit Activity(TavrinClientManager& client, bool TavrinClientManager::*flag = nullptr);
    Activity(const Activity&) = delete;
    Activity& operator=(const Activity&) = delete;
    ~Activity();

private:
    engine::Ref<TavrinClientManager> client_;
    bool TavrinClientManager::*flag_;
};

}  // namespace Tavrin
