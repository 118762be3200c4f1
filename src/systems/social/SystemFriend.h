#pragma once

#include <string>
#include <vector>

#include "base/Json.h"
#include "systems/SystemBase.h"

namespace Tavrin {

// The player's friends, the requests that go both ways, the players suggested as friends, and the energy that
// friends give each other daily.
class SystemFriend : public SystemBase {
public:
    struct FriendInfo {
        // The values of `giveEnergy` and `getEnergy`.
        static constexpr int kNotGiven = 0, kGiven = 1;
        static constexpr int kWaiting = 1, kCollected = 2;

        static FriendInfo FromJson(const base::Json& entry);
        static FriendInfo WithUid(std::string uid);

        const base::Json& FriendData() const { return friendData; }
        void SetDetailData(base::Json data) { friendData = std::move(data); }

        int avatarId = 0;
        std::string name;
        int level = 0;
        int online = 0;
        int power = 0;
        int vip = 0;
        std::string icon;
        std::string uid;
        bool invited = false;
        int giveEnergy = kNotGiven;
        int getEnergy = 0;
        std::string skillId;
        std::string bindSpiritId;
        base::Json friendData;
    };

    using List = std::vector<FriendInfo>;

    // Only the first call acts.
    void Init();
    // The invite list, the notices and the settings stay.
    void Reset() override;

    // Highest level first.
    const List& MyFriendList() const { return myFriendList_; }
    // The uids of those not yet invited, in the same order.
    const std::vector<std::string>& MyFriendInviteList() const { return myInviteFriendList_; }
    // Who has asked the player, and whom the player has asked.
    const List& MyApproveList() const { return myApproveList_; }
    const List& MyApplyList() const { return myApplyList_; }
    // The pool of suggestions, and the suggestions or the search result on show.
    const List& ToApplyListTotal() const { return toApplyListTotal_; }
    const List& ToApplyList() const { return toApplyList_; }
    int MaxGetEnergy() const { return maxGetEnergy_; }
    int GiveEnergyPerTime() const { return giveEnergyPerTime_; }

    static const FriendInfo* GetInfo(const List& list, const std::string& uid);
    bool IsFriend(const std::string& uid) const { return GetInfo(myFriendList_, uid); }
    bool IsInApply(const std::string& uid) const { return GetInfo(myApplyList_, uid); }
    bool CanGiveEnergy() const;
    bool CanGetEnergy() const;
    // Neither list has a limit.
    static bool CanApply() { return true; }
    static bool CanApprove() { return true; }
    // The first call also asks for the approval list.
    bool NeedNotify();
    // Makes the friend the partner in the cooperative level.
    static void PVEInvite(const FriendInfo& partner);

    void ReqGetFriend();
    void ReqFriendDelete(const std::string& uid);
    // The data of a page of the invite list.
    void ReqFriendList(int start, int count);
    // The reply starts a battle against the friend's team.
    void ReqFriendDetail(const std::string& uid);
    void ReqFriendSearch(const std::string& text);
    // Shows the next suggestions; the server is asked only when the pool is used up.
    void ReqFriendSearch3();
    void ReqFriendApproveList();
    void ReqFriendApprove(const std::string& uid, int agree);
    void ReqFriendApply(const std::string& uid);
    // To all that are on show.
    void ReqFriendApplyAll();
    void ReqFriendGiveEnergy();
    void ReqFriendGetEnergy();

    void OnResGetFriend(const base::Json& reply);
    void OnResFriendDelete(const base::Json& reply);
    void OnResFriendList(const base::Json& reply);
    void OnResFriendDetail(const base::Json& reply);
    void OnResFriendSearch(const base::Json& reply);
    void OnResFriendSearch3(const base::Json& reply);
    void OnResFriendApproveList(const base::Json& reply);
    void OnResFriendApprove(const base::Json& reply);
    void OnResFriendApply(const base::Json& reply);
    // The requests show with the next friend list.
    void OnResFriendApplyAll(const base::Json&) {}
    void OnResFriendGiveEnergy(const base::Json& reply);
    void OnResFriendGetEnergy(const base::Json& reply);

    bool newApproveNotify = false;
    bool newFriendNotify = false;

private:
    FriendInfo* FindFriend(const std::string& uid);
    void TakeSuggestions();

    std::vector<std::string> myInviteFriendList_;
    List myFriendList_;
    List myApproveList_;
    List myApplyList_;
    List toApplyListTotal_;
    List toApplyList_;
    int maxGetEnergy_ = 0;
    int giveEnergyPerTime_ = 0;
    bool bFirstTimeGetApproveList_ = true;
    bool bInit_ = false;
};

}  // namespace Tavrin
