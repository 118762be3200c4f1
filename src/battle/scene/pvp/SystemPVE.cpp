/*
 * Finds a partner for a team level and puts him into the battle. His data comes either from the
 * server's pairing reply or from a friend's record, and both ways end in TakePartner, which fills
 * virtualPlayer and hands the same data to the active level component. Listeners are told
 * afterwards, so they can read virtualPlayer at once.
 */
#include "battle/scene/pvp/SystemPVE.h"

#include "battle/scene/level/SystemLevel.h"
#include "core/GameManager.h"
#include "core/Messenger.h"
#include "net/game/GameClient.h"

namespace Tavrin {

using base::Json;

VirtualPlayerInfo SystemPVE::GetPlayerInfo(const Json& data) {
    VirtualPlayerInfo info{.BindSpiritId = data["bindSpiritId"].AsString(),
                           .AvatarId = data["avatarId"].AsInt(),
                           .PlayerName = data["nickName"].AsString(),
                           .Level = data["level"].AsInt(),
                           .SkillId = data["skillId"].AsInt()};
    for (const auto& [id, spirit] : data["spirits"].Members()) info.SpiritList.push_back(spirit);
    return info;
}

Json SystemPVE::GetRemotePlayerData(const Json& data) {
    Json partner = Json::Object();
    for (const char* name :
         {"uid", "spirits", "skillId", "level", "nickName", "bindSpiritId", "avatarId", "equipments"}) {
        partner.Set(name, data[name].Clone());
    }
    return partner;
}

void SystemPVE::Init() {
    LevelComponentBase::CreateFactory(eInstanceLevelType::team);
}

void SystemPVE::ReqPVEPair(const base::Tracked* owner, Callback<const WeakCallbackArgs&> callback,
                           int levelId) {
    // Added before the request is sent, so that the reply finds the listener in place.
    OnReqPVEPairEvent.Add(owner, std::move(callback));
    GameClient::GetInstance().ReqPVEPair(levelId);
}

void SystemPVE::OnReqPVEPair(const Json& reply) {
    // The data may be a nested object or JSON held as text; the second form is parsed here.
    const Json data = reply["data"].IsObject() ? reply["data"] : Json::Parse(reply["data"].Text());
    // Without a "p1" object the former partner stays in virtualPlayer, and the event fires all the
    // same.
    if (data["p1"].IsObject()) TakePartner(data["p1"]);
    OnReqPVEPairEvent.Fire({true});
}

void SystemPVE::OnGetLeftFriendInfo(const Json& friendData) {
    if (friendData.IsObject()) TakePartner(GetRemotePlayerData(friendData));
    Messenger::Broadcast(Messenger::eEvent::addPVELeftPlayer);
}

void SystemPVE::OnGetRightFriendInfo(const Json& friendData) {
    if (friendData.IsObject()) TakePartner(GetRemotePlayerData(friendData));
    Messenger::Broadcast(Messenger::eEvent::addPVERightPlayer);
}

void SystemPVE::TakePartner(const Json& data) {
    virtualPlayer = GetPlayerInfo(data);
    // With no level component active, the partner is kept in virtualPlayer alone.
    if (LevelComponentBase* component = LevelComponentBase::ActiveComponent())
        component->SetRemoteAvatarData(data, data["uid"].AsString(), false, eAvatarType::heroremote);
}

void SystemPVE::PostLeave(const Json& reply) {
    GameManager::LevelSys().CommonPostLeave(reply);
}

}  // namespace Tavrin
