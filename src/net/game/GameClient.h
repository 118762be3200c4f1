#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "base/Json.h"

namespace Tavrin {

class RouteSocketCallback;
class RouteSocketClient;
struct JSONParam;
struct ReplyStep;

// The client of the game server. It asks the gate for a connector, logs in there, and carries the requests of
// every game system. Replies and pushes reach the systems only inside Fire. For the main thread alone.
//
// A request gives false, and sends nothing, unless the client is logged in. True means that it is queued.
class GameClient : public std::enable_shared_from_this<GameClient> {
public:
    enum class eClientState { eCS_Logined, eCS_Disconnected };

    // Do not keep the reference: Disconnect drops the client, and the next call makes a fresh one.
    static GameClient& GetInstance();
    GameClient();

    // The gate's address and the login server's token. An unusable address is logged and changes nothing.
    void Initialize(const std::string& uid, const std::string& ip, int port, const std::string& token);
    // These two block while they connect, and give false when they could not.
    bool QueryConnectorAddr();
    bool ReqReconnect();
    void ReqLoginGame();
    void Disconnect();
    bool IsDisconnected() const { return clientState_ == eClientState::eCS_Disconnected; }

    // Once a frame while online: hands over what has arrived, and lets the next request leave.
    void Fire();

    // To the gate at first, then to the connector; null when there is none.
    std::shared_ptr<RouteSocketClient> Connection() const;
    // After a log-in was refused for a ban: the text that tells the player until when.
    const std::string& BanNotice() const { return banNotice_; }

    // The town
    bool ReqEnterTown();
    void ReqCheckConn();
    bool ReqGetOnlinePlayers();
    void ReqUpdateStatusInTown(const base::Json& status);

    // Levels
    bool ReqSpeedPassLevel(int levelId, int times, bool useTicket);
    bool ReqRelive();
    bool ReqTowerReset();
    bool ReqEnterLevel(const JSONParam& param);
    bool ReqLeaveLevel(const JSONParam& param);
    bool ReqResetLevel(int levelId);
    bool ReqResetAllLevel();
    bool ReqUpdateGuideStep(int guideId);
    bool ReqUpdateLockBtnList(const std::string& list);
    bool ReqGuildManorResetCD();
    bool ReqMoonReset();
    bool ReqMoonResetCD();
    bool ReqWorldBoassInfo(int checkReset);
    bool ReqPvPPair();
    bool ReqPvPQuit();
    bool ReqMoonMyInfo();
    bool ReqMoonMatch();
    bool ReqMoonDefense(const std::string& spirits, int skillId);
    bool ReqMoonHistory(bool newUnreadNotify);
    bool ReqMoonUnreadHistory();
    bool ReqMoonQuit();
    bool ReqPVEPair(int levelID);

    // Summoner skills, spirits and totems
    bool ReqOprSkill(int skillId, int oprCode);
    bool ReqDisciplineSpirit(const std::string& spiritId);
    bool ReqEvolutionSpirit(const std::string& spiritId);
    bool ReqAwakeSpirit(const std::string& spiritId, int awakeTimes);
    bool ReqAddAwakeSkillLevel(const std::string& spiritId, int awakeTimes, int level);
    bool ReqSummonSpirit(const std::string& spiritId);
    bool ReqSyncUserData(const std::string& ids, const std::string& powers);
    bool ReqAutoEquipMagic(const std::string& spiritId, const std::string& magicId, int slotId);
    bool ReqEquipMagic(const std::string& spiritId, const std::string& magicId, int slotId);
    bool ReqUseSpiritExpItem(const std::string& spiritId, int itemCount1, int itemCount2, int itemCount3,
                             int itemCount4);
    bool ReqBindSpirit(const std::string& spiritId);
    bool ReqAutoComposeMagic(const std::string& magicId, int count);
    bool ReqComposeMagic(const std::string& magicId, int count);
    bool ReqPromoteSpirit(const std::string& spiritId);
    bool ReqSetTotemSpirit(const std::string& totemId, const std::string& slotId,
                           const std::string& spiritId);
    bool ReqGetTotemReward(const std::string& totemId);

    // Runes and items
    bool ReqUnequipRune(int fiveElement, int index);
    bool ReqEquipRune(int fiveElement, int index, int runeId);
    bool ReqCombineRuneLots(int star, int count);
    bool ReqCombineRune(const std::vector<int>& runeId);
    bool ReqStrengthenWing();
    bool ReqEquipWing(int wingId);
    bool ReqUnEquipWing();
    bool ReqUpdateEquipment(const std::string& slot, bool oneClick);
    bool ReqUpdateItem(int itemId);
    bool ReqUseItem(int itemId, int useCount);

    // Gifts, tasks and activities
    bool ReqGetLoginGift();
    bool ReqGetAward(int achievementId);
    bool ReqCompleteAchievement(int achievementId, int param);
    bool ReqSingin();
    bool ReqActivityJoin(const std::string& activityId);
    bool ReqActivityAward(const std::string& activityId, const std::string& value);
    bool ReqActivityRebate(const std::string& activityId);
    bool ReqActivityJoinCount(const std::string& activityId);
    bool ReqActivityRefresh();
    bool ReqDivineDraw(const std::string& type, const std::string& operation);
    bool ReqDivineInfo();
    bool ReqGetVipBonus(int level);
    bool ReqDailyAward(const std::string& sDailyId);
    bool ReqDailyRefresh();
    bool ReqNotifyParamUpdate(const std::string& paramType);

    // Energy, gold and stores
    bool ReqBuyEnergy();
    bool ReqReviveEnergy();
    bool ReqResetBuyEnergy();
    bool ReqRefreshStore(const std::string& storeType);
    bool ReqBuyGoods(const std::string& storeType, int goodsId, int slotId);
    bool ReqBuyGold();
    bool ReqResetGoldFinger();
    bool ReqGetStoreInfo();

    // Profile, mail and chat
    bool ReqGetMail();
    bool ReqReadMail(const std::string& mailId);
    bool ReqDeleteMail(const std::string& mailId);
    bool ReqGetAttachment(const std::string& mailId);
    bool ReqChangeNickName(const std::string& nickName);
    bool ReqChangeHeadIcon(const std::string& headIcon);
    bool ReqChangeFrameIcon(const std::string& frameIcon);
    bool SendChatMsg(const std::string& channelType, const std::string& msg, int level,
                     const std::string& peerId);

    // Friends
    bool ReqFriend();
    bool ReqFriendDelete(const std::string& uid);
    bool ReqFriendList(const std::string& uids);
    bool ReqFriendDetail(const std::string& uid);
    bool ReqFriendSearch(const std::string& value);
    bool ReqFriendSearch3();
    bool ReqFriendApproveList();
    bool ReqFriendApprove(const std::string& uid, int agree);
    bool ReqFriendApply(const std::string& uid);
    bool ReqFriendApplyAll(const std::string& uid);
    bool ReqFriendGiveEnergy();
    bool ReqFriendGetEnergy();

    // Rankings
    bool ReqRankListTop3(const std::string& rankName);
    bool ReqRankList(const std::string& uid, const std::string& rankName);
    bool ReqRankDetail(const std::string& uid, const std::string& rankName, int type);
    bool ReqRankUserInfoUpdate();

    // Guilds
    bool ReqMyGuildInfo(const std::string& guildId);
    bool ReqGuildUserInfoUpdate(const std::string& guildId);
    bool ReqGuildList();
    bool ReqGuildInfoField(const std::string& guildId, const std::string& field,
                           const std::string& nextField);
    bool ReqGuildCreate(const std::string& name, const std::string& icon);
    bool ReqGuildSetNotice(const std::string& notice, const std::string& guildId);
    bool ReqGuildSetAnnounce(const std::string& announce, const std::string& guildId);
    bool ReqGuildSetting(int freeJoin, int reqLevel, const std::string& guildId);
    bool ReqGuildJoin(const std::string& guildId);
    bool ReqGuildQuit(const std::string& guildId);
    bool ReqGuildAppointChairman(const std::string& guildId, const std::string& targetUid);
    bool ReqGuildAppointElder(const std::string& guildId, const std::string& targetUid);
    bool ReqGuildDisAppointElder(const std::string& guildId, const std::string& targetUid);
    bool ReqGuildKickMember(const std::string& guildId, const std::string& targetUid);
    bool ReqGuildRejectJoin(const std::string& guildId, const std::string& targetUid);
    bool ReqGuildApproveJoin(const std::string& guildId, const std::string& targetUid);
    bool ReqGuildFind(const std::string& name);
    bool ReqGuildFindForRank(const std::string& name);
    bool ReqGuildGiveEnergy(const std::string& guildId);
    bool ReqGuildGetEnergy(const std::string& guildId);
    bool ReqGuildFeedStove(const std::string& guildId, int magicId, int count);
    bool ReqGuildRefineStoveStart(const std::string& guildId, int magicId);
    bool ReqGuildRefineStoveEnd(const std::string& guildId, int magicId);
    bool ReqGuildFacility(const std::string& guildId, const std::string& facility);
    bool ReqGuildDonate(const std::string& guildId, const std::string& facility, int itemId);
    bool ReqGuildManorAreaOwner();
    bool ReqGuildManorArea();
    bool ReqGuildManor(const std::string& manorId);

private:
    using Fields = std::initializer_list<base::Json::Member>;

    // All that entering a connector takes. It is gathered on the main thread, for a socket thread to use.
    struct Entry {
        const char* step = "";  // For the log.
        base::Json handshake;
        base::Json request;
        std::shared_ptr<RouteSocketCallback> queue;
        std::function<void(const base::Json&)> onReply;
        std::function<void()> onFailure{};  // The handshake was refused, or the connection lost.
    };

    Entry PrepareEntry();
    void OnQueryConnectorAddr(const base::Json& reply, const Entry& entry);
    bool EnterConnector(const Entry& entry);
    void WatchForLoss(RouteSocketClient& connector, std::shared_ptr<RouteSocketCallback> queue);
    void OnLoginGame(const base::Json& reply);
    void ReconnectOnLoginGameResult(const base::Json& reply);
    void BecomeLoggedIn();

    static bool Sent(const char* route, const std::function<void()>& send);
    bool Send(const char* route, const base::Json& request, const ReplyStep& step);
    bool Request(const char* route, Fields fields, const ReplyStep& step);
    bool Notify(const char* route, const base::Json& message = {});

    std::string serverHost_;
    int serverPort_ = 0;
    std::string sessionStr_;
    std::string userId_;
    base::Json handshakeObj_;
    std::shared_ptr<RouteSocketCallback> cbHandler_;
    std::weak_ptr<RouteSocketClient> pushesFrom_;  // The connection that has the push handlers.
    std::string banNotice_;

    // The socket threads write these too.
    std::atomic<eClientState> clientState_ = eClientState::eCS_Disconnected;
    mutable std::mutex mutex_;
    std::shared_ptr<RouteSocketClient> pc_;
    std::string gameSrvHost_;
    int gameSrvPort_ = 0;
};

}  // namespace Tavrin
