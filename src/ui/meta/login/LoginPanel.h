#pragma once

#include <string>

#include "net/platform/SignInWithApple.h"
#include "player/account/AccountInfo.h"
#include "ui/framework/BasePanel.h"

namespace kit {
class Label;
}

namespace Tavrin {

// Signs the player in, with a platform's account or as a guest, and then starts the game. It stays at the
// bottom of the stack.
class LoginPanel : public BasePanel {
public:
    // Null until the screen has started.
    static engine::Ref<LoginPanel> Inst();

    void LoginByGoogle();
    void LoginByGuest();
    // For a returning player: asks Apple whether the stored account still holds.
    void LoginByApple();

    void Describe(engine::Fields& fields) override;

protected:
    void OnStart() override;
    void onShow(const PanelArgs& args) override;

private:
    using Object = engine::Ref<engine::SceneObject>;

    void RealShow();
    void HideAllButtons();
    void SetLogoByLanguage();

    void OnGoogleAnswer(bool succeeded, const std::string& openid, const std::string& displayName);
    void OnClickAppleLogin();
    void AppleGetAuthCallback(bool authorised);
    void AppleAuthCallback(const SignInWithApple::LoginResult& result);
    void OnClickWechatLogin();

    engine::Routine ShowPlatformButton();
    engine::Routine AfterPlateformAuth(EAccountType type, std::string openid, std::string displayName);
    engine::Routine TellMissedCloudSave();
    void Welcome(const std::string& displayName);
    void OfferToContinue();
    void OpenHomePanel();
    void Loading();

    Object googleLoginBtn_;
    Object appleLoginBtn_;
    Object continueBtn_;
    Object guestBtn_;
    Object platformBtn_;  // The one that is offered when nobody is signed in.
    Object loading_;
    Object logoCHS_;
    Object logoCHT_;
    Object logoEN_;
    Object logoSP_;
    engine::Ref<kit::Label> screenName_;
    engine::Ref<kit::Label> verLab_;
    engine::Ref<kit::Label> loadingLabel_;
    bool platformFailed_ = false;
    // Why the server lets no guest in from this version; empty while it does, or before it has said.
    std::string guestRefusal_;
};

}  // namespace Tavrin
