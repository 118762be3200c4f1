#pragma once

#include <string>
#include <vector>

#include "base/Json.h"
#include "core/WeakCallback.h"
#include "systems/SystemBase.h"

namespace Tavrin {

// What the screens show of a partner.
struct VirtualPlayerInfo {
    std::string BindSpiritId;
    int AvatarId = 0;
    std::string PlayerName;
    int Level = 0;
    int SkillId = 0;
    std::vector<base::Json> SpiritList;
};

// Levels fought with a partner: a stranger whom the game server picks, or a friend. The partner becomes the
// remote hero of the active level component.
class SystemPVE : public SystemBase {
public:
    static VirtualPlayerInfo GetPlayerInfo(const base::Json& data);
    // Only the members that a partner needs.
    static base::Json GetRemotePlayerData(const base::Json& data);

    void Init();

    // The callback hears of success whatever the server answers.
    void ReqPVEPair(const base::Tracked* owner, Callback<const WeakCallbackArgs&> callback, int levelId);
    void OnReqPVEPair(const base::Json& reply);
    // Both take the data that SystemFriend holds of the friend.
    void OnGetLeftFriendInfo(const base::Json& friendData);
    void OnGetRightFriendInfo(const base::Json& friendData);
    void PostLeave(const base::Json& reply);

    VirtualPlayerInfo virtualPlayer;
    WeakCallback<> OnReqPVEPairEvent;
    // On which side an invited friend joins.
    bool isLeftPlayer = false;

private:
    void TakePartner(const base::Json& data);
};

}  // namespace Tavrin
