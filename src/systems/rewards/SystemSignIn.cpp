/*
 * Tells whether today's sign-in deserves a notice, and passes sign-in requests and replies between
 * server and player data. GetInstance prefers the bound object and falls back to a built-in one.
 */
#include "systems/rewards/SystemSignIn.h"

#include "base/FirstUse.h"
#include "systems/Online.h"
#include "systems/economy/SystemVip.h"

namespace Tavrin {
namespace {

using namespace online;

struct SignInInstance {
    SystemSignIn own;
    SystemSignIn* bound = nullptr;
    base::LifeSign boundLife;
};

}  // namespace

SystemSignIn& SystemSignIn::GetInstance() {
    SignInInstance& instance = base::FirstUse<SignInInstance>();
    // The life sign is checked before the pointer is followed, as the bound object may be gone by
    // now.
    return instance.boundLife.Alive() ? *instance.bound : instance.own;
}

void SystemSignIn::BindInstance() {
    SignInInstance& instance = base::FirstUse<SignInInstance>();
    instance.bound = this;
    instance.boundLife = Life();
}

bool SystemSignIn::NeedNotify() const {
    const auto state = static_cast<TodaySignInState>(Me().GetTodaySignState());
    if (state != TodaySignInState::HalfSigned) return state == TodaySignInState::NotSigned;
    // A half-signed day gives notice only if the VIP level reaches that of the current reward;
    // without a reward row there is none.
    const Json reward = Config().GetSignInRewardData(Me().GetSigninTimes());
    return reward && GameManager::VipSys().GetVipLevel() >= reward["VIPLevel"].AsInt();
}

void SystemSignIn::ReqSignIn() {
    Server().ReqSingin();
}

void SystemSignIn::OnSignin(const Json& reply) {
    Me().UserDataUpdate(reply);
}

}  // namespace Tavrin
