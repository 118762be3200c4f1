#pragma once

#include "base/Json.h"
#include "systems/SystemBase.h"

namespace Tavrin {

// The daily sign-in of the online game. The offline calendar keeps its own records in the save.
class SystemSignIn : public SystemBase {
public:
    // Half signed: the second, VIP share of today's reward has not been taken.
    enum class TodaySignInState { NotSigned, HalfSigned, SignComplete };

    static constexpr int MaxSignInTimes = 31;

    // The one that was bound; until then one of its own, which is not GameManager's.
    static SystemSignIn& GetInstance();
    void BindInstance();

    bool NeedNotify() const;
    void ReqSignIn();
    void OnSignin(const base::Json& reply);
};

}  // namespace Tavrin
