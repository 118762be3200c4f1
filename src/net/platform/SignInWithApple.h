#pragma once

#include <string>

#include "base/Delegate.h"
#include "engine/scene/Component.h"

namespace Tavrin {

// What the login screen asks of Apple's sign-in. A host that has it puts a subclass on the screen's object.
class SignInWithApple : public engine::Component {
public:
    struct UserInfo {
        std::string userId;
        std::string idToken;  // Blank unless the sign-in succeeded.
        std::string displayName;
        std::string error;
    };
    struct LoginResult {
        std::string error;
        UserInfo userInfo;
    };

    virtual void Login(base::Delegate<void(const LoginResult&)> done) = 0;
    // Answers through onCredentialState.
    virtual void GetCredentialState(const std::string& userId) = 0;

    // Whether that user is still authorised.
    base::Event<bool> onCredentialState;
};

}  // namespace Tavrin
