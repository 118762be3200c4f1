#pragma once

#include <functional>
#include <string>

#include "base/EnumNames.h"
#include "engine/platform/HostBridge.h"
#include "engine/scene/Behaviour.h"

namespace Tavrin {

// Starts and ends the host's social SDK for WeChat, QQ and Sina Weibo, on Android. Its app ids and keys are
// the settings whose names begin with "social_".
class UAPlugin : public engine::Behaviour {
public:
    BASE_NESTED_ENUM(SHARE_MEDIA, GOOGLEPLUS, GENERIC, SMS, EMAIL, SINA, QZONE, QQ, RENREN, WEIXIN,
                     WEIXIN_CIRCLE, WEIXIN_FAVORITE, TENCENT, DOUBAN, FACEBOOK, FACEBOOK_MESSAGER, TWITTER,
                     LAIWANG, LAIWANG_DYNAMIC, YIXIN, YIXIN_CIRCLE, INSTAGRAM, PINTEREST, EVERNOTE, POCKET,
                     LINKEDIN, FOURSQUARE, YNOTE, WHATSAPP, LINE, FLICKR, TUMBLR, ALIPAY, KAKAO, DROPBOX,
                     VKONTAKTE, DINGTALK, MORE);
    enum class UAChannel { UMENG = 15 };

    static engine::Ref<UAPlugin>& Inst();
    static const engine::HostObject& getActivity();
    // On the host's interface thread.
    static void Run(std::function<void()> action);

    bool IsInstalled(SHARE_MEDIA media) const;

    void Describe(engine::Fields& fields) override;

protected:
    void OnWake() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    // The host needs somewhere to send its messages, though none has an effect.
    void UACallback() {}

    bool sdkStarted_ = false;
};

}  // namespace Tavrin
