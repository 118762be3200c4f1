/*
 * Mirrors the player's friend lists from the server and looks entries up by uid. The Req methods
 * mostly just send, and the lists change when the matching OnRes method gets the reply;
 * ReqFriendSearch3 differs in that it first works through a local pool of suggestions.
 * OnResGetFriend must have filled the friend list before ReqFriendList can page through it, and
 * the details from that reply are what PVEInvite hands on.
 */
#include "systems/social/SystemFriend.h"

#include <algorithm>

#include "battle/scene/level/SystemLevel.h"
#include "battle/scene/pvp/SystemPVE.h"
#include "core/util/Utility.h"
#include "data/records/level/LevelInfo.h"
#include "net/login/SystemLogin.h"
#include "systems/Online.h"
#include "systems/combat/SystemStatistics.h"
#include "systems/profile/SystemSetUp.h"

namespace Tavrin {
namespace {

using namespace online;
using FriendInfo = SystemFriend::FriendInfo;

constexpr std::ptrdiff_t kSuggestionsShown = 3;
constexpr char kFriendLevel[] = "friend";

SystemFriend::List ReadPlayers(const Json& member) {
    SystemFriend::List players;
    for (const Json& entry : Embedded(member).Items()) players.push_back(FriendInfo::FromJson(entry));
    return players;
}

// Takes out the first match only; a uid that is not listed changes nothing.
void Remove(SystemFriend::List& list, const std::string& uid) {
    const auto entry = std::ranges::find(list, uid, &FriendInfo::uid);
    if (entry != list.end()) list.erase(entry);
}

}  // namespace

// Leaves friendData empty, as only OnResFriendList fills it. A new friend list therefore drops the
// details loaded before.
FriendInfo FriendInfo::FromJson(const Json& entry) {
    FriendInfo info = WithUid(entry["uid"].AsString());
    info.avatarId = entry["avatarId"].AsInt();
    info.name = Utility::ParseHeroName(entry["name"].AsString());
    info.level = entry["level"].AsInt();
    info.online = entry["online"].AsInt();
    info.power = entry["power"].AsInt();
    info.vip = entry["vip"].AsInt();
    info.icon = entry["icon"].AsString();
    // Needs avatarId, so it has to come after that is read.
    if (info.icon.empty()) info.icon = SystemSetUp::GetHeadIconByAvatarId(info.avatarId);
    info.invited = entry["invited"].AsInt() == 1;
    info.giveEnergy = entry["giveEnergy"].AsInt();
    info.getEnergy = entry["getEnergy"].AsInt();
    info.skillId = entry["skillId"].AsString();
    info.bindSpiritId = entry["bindSpiritId"].AsString();
    return info;
}

FriendInfo FriendInfo::WithUid(std::string uid) {
    FriendInfo info;
    info.uid = std::move(uid);
    return info;
}

void SystemFriend::Init() {
    // The flag is set before the settings are read. If one is missing, both energy values stay 0,
    // no factory is created, and a later call does not try again.
    if (std::exchange(bInit_, true)) return;
    const std::optional<int> maxGet = IntSetting("friend.energy.maxGetCount");
    const std::optional<int> givePerTime = IntSetting("friend.energy.givePerTime");
    if (!maxGet || !givePerTime) return;
    maxGetEnergy_ = *maxGet;
    giveEnergyPerTime_ = *givePerTime;
    LevelComponentBase::CreateFactory(eInstanceLevelType::olpvp);
}

void SystemFriend::Reset() {
    for (List* list : {&myFriendList_, &myApproveList_, &myApplyList_, &toApplyListTotal_, &toApplyList_})
        list->clear();
}

// The pointer goes into the list itself, so it must not be kept across a reply that refills or
// trims that list. An unknown uid gives null, which IsFriend and IsInApply turn into false.
const FriendInfo* SystemFriend::GetInfo(const List& list, const std::string& uid) {
    const auto entry = std::ranges::find(list, uid, &FriendInfo::uid);
    return entry != list.end() ? &*entry : nullptr;
}

FriendInfo* SystemFriend::FindFriend(const std::string& uid) {
    // Casting const away is allowed because myFriendList_ is not const in this method.
    return const_cast<FriendInfo*>(GetInfo(myFriendList_, uid));
}

bool SystemFriend::CanGiveEnergy() const {
    return std::ranges::count(myFriendList_, FriendInfo::kNotGiven, &FriendInfo::giveEnergy) > 0;
}

// One friend with energy waiting is enough; 0 and kCollected do not count.
bool SystemFriend::CanGetEnergy() const {
    return std::ranges::count(myFriendList_, FriendInfo::kWaiting, &FriendInfo::getEnergy) > 0;
}

bool SystemFriend::NeedNotify() {
    // The answer comes later, so this first call still returns the flags as they are;
    // OnResFriendApproveList raises the notice for a later one.
    if (std::exchange(bFirstTimeGetApproveList_, false)) ReqFriendApproveList();
    return newApproveNotify || newFriendNotify;
}

// The partner's details must have arrived through OnResFriendList, or empty data is passed on.
void SystemFriend::PVEInvite(const FriendInfo& partner) {
    SystemPVE& level = GameManager::PVESys();
    if (level.isLeftPlayer) {
        level.OnGetLeftFriendInfo(partner.FriendData());
    } else {
        level.OnGetRightFriendInfo(partner.FriendData());
    }
}

void SystemFriend::ReqGetFriend() {
    newFriendNotify = false;
    Server().ReqFriend();
}

void SystemFriend::ReqFriendDelete(const std::string& uid) {
    Server().ReqFriendDelete(uid);
}

// This list has a "#" before each uid.
void SystemFriend::ReqFriendList(int start, int count) {
    // With six uids, start 4 and count 4 give end 6, so the last two are sent. The saturating sum
    // keeps a huge count from wrapping to a negative end. A negative start uses up part of the
    // count: -2 and 5 send the first three.
    const int end = std::min(base::SaturatingAdd(start, count), static_cast<int>(myInviteFriendList_.size()));
    std::string uids;
    for (int index = std::max(start, 0); index < end; ++index) uids += "#" + myInviteFriendList_[index];
    Server().ReqFriendList(uids);
}

void SystemFriend::ReqFriendDetail(const std::string& uid) {
    Server().ReqFriendDetail(uid);
}

void SystemFriend::ReqFriendSearch(const std::string& text) {
    Server().ReqFriendSearch(text);
}

void SystemFriend::ReqFriendSearch3() {
    // What was on show leaves the pool only now. A pool of seven shows three, three and one, and
    // the call after that asks the server. A search result on show need not be in the pool; then
    // nothing is removed.
    for (const FriendInfo& shown : toApplyList_) Remove(toApplyListTotal_, shown.uid);
    if (toApplyListTotal_.empty()) {
        Server().ReqFriendSearch3();
    } else {
        TakeSuggestions();
    }
}

// Copies from the front and leaves the pool whole, so the same players come up until
// ReqFriendSearch3 removes them.
void SystemFriend::TakeSuggestions() {
    const auto count = std::min(std::ssize(toApplyListTotal_), kSuggestionsShown);
    toApplyList_.assign(toApplyListTotal_.begin(), toApplyListTotal_.begin() + count);
}

void SystemFriend::ReqFriendApproveList() {
    Server().ReqFriendApproveList();
}

void SystemFriend::ReqFriendApprove(const std::string& uid, int agree) {
    Server().ReqFriendApprove(uid, agree);
}

void SystemFriend::ReqFriendApply(const std::string& uid) {
    Server().ReqFriendApply(uid);
}

// This list has a "#" after each uid.
void SystemFriend::ReqFriendApplyAll() {
    // Two players "a" and "b" give "a#b#". After a search, only the player found is on show and
    // gets the request.
    std::string uids;
    for (const FriendInfo& shown : toApplyList_) uids += shown.uid + "#";
    Server().ReqFriendApplyAll(uids);
}

void SystemFriend::ReqFriendGiveEnergy() {
    Server().ReqFriendGiveEnergy();
}

void SystemFriend::ReqFriendGetEnergy() {
    Server().ReqFriendGetEnergy();
}

void SystemFriend::OnResGetFriend(const Json& reply) {
    myFriendList_ = ReadPlayers(reply["friends"]);
    // Sorting comes before the invite list is built, so that its pages follow the order on screen.
    // Friends of equal level keep the server's order.
    std::ranges::stable_sort(myFriendList_, std::greater(), &FriendInfo::level);
    myInviteFriendList_.clear();
    for (const FriendInfo& info : myFriendList_) {
        if (!info.invited) myInviteFriendList_.push_back(info.uid);
    }
    myApplyList_ = ReadPlayers(reply["applys"]);
}

void SystemFriend::OnResFriendDelete(const Json& reply) {
    const Json data = Embedded(reply["data"]);
    if (CodeOf(reply) == kCodeOk && data) Remove(myFriendList_, data["uid"].AsString());
}

void SystemFriend::OnResFriendList(const Json& reply) {
    for (const Json& entry : Embedded(reply["data"]).Items()) {
        // Someone who is no longer a friend, such as one deleted since the request, is skipped.
        if (FriendInfo* info = FindFriend(entry["uid"].AsString())) info->SetDetailData(entry);
    }
}

void SystemFriend::OnResFriendDetail(const Json& reply) {
    const Json data = Embedded(reply["data"]);
    if (!data) return;
    SystemLevel& levels = GameManager::LevelSys();
    levels.OpenMainPanel(eInstanceLevelType::friend_, -1, -1, static_cast<int>(LevelInfo::eDiff::normal));
    // Asked for only after the panel is opened. It can still be null, and then the battle is not
    // entered; otherwise it gets the friend's team before the selection opens.
    LevelComponentBase* component = LevelComponentBase::ActiveComponent();
    if (!component) return;
    component->SetRemoteAvatarData(data, reply["__key__"].AsString(), /*autoCombat=*/true,
                                   eAvatarType::heroremote);
    levels.OpenSelectEnter(kFriendLevel);
}

void SystemFriend::OnResFriendSearch(const Json& reply) {
    if (CodeOf(reply) != kCodeOk) return;
    // A successful search without a player empties the display, while a failed one leaves it. The
    // pool is untouched, so suggestions can go on afterwards.
    toApplyList_.clear();
    if (const Json player = Embedded(reply["data"])) toApplyList_.push_back(FriendInfo::FromJson(player));
}

void SystemFriend::OnResFriendSearch3(const Json& reply) {
    const Json players = Embedded(reply["data"]);
    if (!players) return;
    toApplyListTotal_ = ReadPlayers(players);
    TakeSuggestions();
}

void SystemFriend::OnResFriendApproveList(const Json& reply) {
    const Json players = Embedded(reply["data"]);
    if (!players) return;
    myApproveList_ = ReadPlayers(players);
    newApproveNotify = !myApproveList_.empty();
}

void SystemFriend::OnResFriendApprove(const Json& reply) {
    const Json data = Embedded(reply["data"]);
    if (!data) return;
    // The request goes whether it was accepted or declined, and the notice goes out with the last
    // one. A new friend shows only after the next OnResGetFriend.
    Remove(myApproveList_, data["uid"].AsString());
    newApproveNotify = !myApproveList_.empty();
}

void SystemFriend::OnResFriendApply(const Json& reply) {
    const std::string uid = reply["uid"].AsString();
    if (CodeOf(reply) != kCodeOk || uid.empty()) return;
    // Only the uid is known here, which is enough for IsInApply. The other fields keep their
    // defaults until the next friend list.
    myApplyList_.push_back(FriendInfo::WithUid(uid));
    GameManager::StatisticsSys().AddInGameFriendStat(GameManager::LoginSys().openId);
}

void SystemFriend::OnResFriendGiveEnergy(const Json& reply) {
    Me().UserDataUpdate(reply);
    // The request names no uid, so all friends are marked and CanGiveEnergy turns false.
    for (FriendInfo& info : myFriendList_) info.giveEnergy = FriendInfo::kGiven;
}

void SystemFriend::OnResFriendGetEnergy(const Json& reply) {
    Me().UserDataUpdate(reply);
    // The uids are the keys of "getEnergy". Friends not named there stay as they are, so
    // CanGetEnergy may remain true.
    for (const std::string& uid : Embedded(reply["data"])["getEnergy"].Keys()) {
        if (FriendInfo* info = FindFriend(uid)) info->getEnergy = FriendInfo::kCollected;
    }
}

}  // namespace Tavrin
