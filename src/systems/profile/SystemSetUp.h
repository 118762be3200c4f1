#pragma once

#include <string>

#include "systems/Requests.h"
#include "systems/SystemBase.h"

namespace Tavrin {

class PlayerUpdateData;

// Changes the player's public profile. A refused change is not answered.
class SystemSetUp : public SystemBase {
public:
    SystemSetUp();

    // For a player who has chosen none.
    static std::string GetHeadIconByAvatarId(int avatarId);

    void ReqChangeNickName(Asker owner, Answer callback, const std::string& name);
    void ReqChangeHeadIcon(Asker owner, Answer callback, const std::string& icon);
    void ReqChangeFrameIcon(Asker owner, Answer callback, const std::string& frame);
    void OnReqChangeNickName(const base::Json& reply);
    // These two throw for a reply that names no icon.
    void OnReqChangeHeadIcon(const base::Json& reply);
    void OnReqChangeFrameIcon(const base::Json& reply);

private:
    static void UpdateItem(const PlayerUpdateData& changes);

    WeakCallback<> onReqChangeNickNameEvent_;
    WeakCallback<> onReqChangeHeadIconEvent_;
    WeakCallback<> onReqChangeFrameIconEvent_;
};

}  // namespace Tavrin
