/*
 * Sends changes of nickname, head icon and frame to the server and applies them when the reply
 * comes. A Req method stores the asker's callback and then sends; its OnReq method writes the new
 * value to the player before it fires the callbacks, so that they read the new profile. Name and
 * head icon then go on to SystemSync, whose check compares these two fields; the frame is not
 * among the fields it compares.
 */
#include "systems/profile/SystemSetUp.h"

#include "engine/platform/Preferences.h"
#include "systems/Online.h"
#include "systems/growth/SystemItemBag.h"
#include "systems/profile/SystemSync.h"

namespace Tavrin {
namespace {

using namespace online;

constexpr char kPlayerNumKey[] = "playerNum";
constexpr int kDefaultPlayerNum = 5;

// Throwing here stops the caller before it touches the profile or fires a callback, so an
// incomplete reply changes nothing.
std::string Confirmed(const Json& reply, const std::string& member) {
    if (!reply[member]) throw ProtocolError("SystemSetUp: The reply has no " + member + ".");
    return reply[member].AsString();
}

}  // namespace

SystemSetUp::SystemSetUp() {
    // The default is written only when the key is missing, so a number saved earlier survives.
    if (!engine::Preferences::HasKey(kPlayerNumKey))
        engine::Preferences::SetInt(kPlayerNumKey, kDefaultPlayerNum);
}

// Any id other than 1, 0 included, gets the second icon.
std::string SystemSetUp::GetHeadIconByAvatarId(int avatarId) {
    return avatarId == 1 ? "BS_ZhaoHuanShi01_T" : "BS_ZhaoHuanShi02_T";
}

void SystemSetUp::ReqChangeNickName(Asker owner, Answer callback, const std::string& name) {
    onReqChangeNickNameEvent_.Add(owner, std::move(callback));
    Server().ReqChangeNickName(name);
}

void SystemSetUp::ReqChangeHeadIcon(Asker owner, Answer callback, const std::string& icon) {
    onReqChangeHeadIconEvent_.Add(owner, std::move(callback));
    Server().ReqChangeHeadIcon(icon);
}

void SystemSetUp::ReqChangeFrameIcon(Asker owner, Answer callback, const std::string& frame) {
    onReqChangeFrameIconEvent_.Add(owner, std::move(callback));
    Server().ReqChangeFrameIcon(frame);
}

// A reply without a code is a success.
void SystemSetUp::OnReqChangeNickName(const Json& reply) {
    // The code is tested for presence first, since a missing one must not be compared with
    // kCodeOk.
    if (reply["code"] && CodeOf(reply) != kCodeOk) return;
    const auto changes = Me().UserDataUpdate(reply);
    Me().UpdateNickName(reply["nickName"].AsString());
    // A rename can change item counts too, and these are applied before the asker is told.
    if (changes) UpdateItem(*changes);
    onReqChangeNickNameEvent_.Fire({true});
    GameManager::SyncSys().CheckToSyncUserData();
}

void SystemSetUp::OnReqChangeHeadIcon(const Json& reply) {
    Me().UpdateHeadIcon(Confirmed(reply, "iconName"));
    onReqChangeHeadIconEvent_.Fire({true});
    GameManager::SyncSys().CheckToSyncUserData();
}

void SystemSetUp::OnReqChangeFrameIcon(const Json& reply) {
    Me().UpdateFrameIcon(Confirmed(reply, "frameName"));
    onReqChangeFrameIconEvent_.Fire({true});
}

void SystemSetUp::UpdateItem(const PlayerUpdateData& changes) {
    for (const PlayerUpdateDataStruct& change : changes.Datas) {
        // An invalid change is logged and skipped, and the rest are still applied.
        if (change.eUpdateType == eDataUpdateType::invalid) {
            DebugManager::LogError(change.ToString());
        } else {
            SystemItemBag::ApplyItemCount(change);
        }
    }
}

}  // namespace Tavrin
