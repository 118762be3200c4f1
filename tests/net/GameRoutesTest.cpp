/*
 * Checks, for a table of client operations, that each one sends the expected route and body. Every
 * row pairs a captureless call on the shared GameClient with the text that the server should see.
 * The test makes all the calls once before the log-in, where they must be refused, and once after
 * it. It then queues a marker request, waits for its reply, and compares the frames that the
 * server recorded with the table. Since frames are compared in table order, the order of the rows
 * is part of the test.
 */
#include <gmock/gmock.h>

#include "battle/scene/level/LevelResults.h"
#include "net/game/GameClient.h"
#include "net/route/RouteSocketClient.h"
#include "support/GameServerFixture.h"

namespace Tavrin::test {
namespace {

// Names the third field of a row and also serves as an array index in the test: kNotify converts
// to 1 and !kNotify to 0, the slots for notifies and for requests.
constexpr bool kNotify = true;

// What the servers expect of one operation.
struct Route {
    // A plain function pointer, so a row's lambda can capture nothing. What a call needs has to be
    // a literal or come from a function at namespace scope, as with OneParam.
    bool (*call)();
    // The route, one space and the body as compact JSON, matched as whole text. Field order
    // therefore counts, and so does the type of a value: ReqUseItem(1, 2) must give "itemId":"1"
    // as a string but "count":2 as a number.
    const char* onTheWire;
    // A row that leaves this out is expected as a request. If the row of a notify omitted it, its
    // text would land in the wrong expected list and both comparisons would fail.
    bool isNotify = false;
};

JSONParam OneParam() {
    JSONParam param;
    // The value goes in as the integer 5, while the rows for ReqEnterLevel and ReqLeaveLevel
    // expect the string "5" on the wire. Those rows thus pin the conversion as well as the route.
    param.AddParam("levelId", 5);
    return param;
}

// Puts the call into a lambda body, so GetInstance and the arguments, OneParam() among them, are
// evaluated when the test runs the row and not while the table is initialised. The operation has
// to return exactly bool, or the lambda would not convert to the type of Route::call.
#define CALL(...) [] { return GameClient::GetInstance().__VA_ARGS__; }
// Distinct arguments make swapped fields visible: ReqSyncUserData("a", "b") has to send
// "powers":"b" and "ids":"a". ReqUpdateEquipment has two rows to cover both branches, "oneClick":1
// for true and no such field for false. The uid u1001 is in no call, so the client has to supply
// it. Some bodies also carry "__key__", which repeats an argument or, for ReqGuildInfoField, joins
// two of them as b#c.
const Route kRoutes[] = {
    {CALL(ReqGetLoginGift()), R"(area.loginGiftHandler.getGift {})"},
    {CALL(ReqOprSkill(1, 2)), R"(area.skillHandler.operation {"uid":"u1001","skillId":1,"oprCode":2})"},
    {CALL(ReqGetAward(1)), R"(area.achieveHandler.award {"achievementId":1,"uid":"u1001"})"},
    {CALL(ReqCompleteAchievement(1, 2)),
     R"(area.achieveHandler.complete {"achievementId":1,"param":2,"uid":"u1001"})"},
    {CALL(ReqSpeedPassLevel(1, 2, true)),
     R"(area.areaHandler.speedPassLevel {"levelId":1,"times":2,"useTicket":true})"},
    {CALL(ReqRelive()), R"(area.areaHandler.reviveHero {"uid":"u1001"})"},
    {CALL(ReqSingin()), R"(area.signinHandler.sign {})"},
    {CALL(ReqActivityJoin("a")), R"(area.activityHandler.join {"id":"a"})"},
    {CALL(ReqActivityAward("a", "b")), R"(area.activityHandler.award {"id":"a","val":"b"})"},
    {CALL(ReqActivityRebate("a")), R"(area.activityHandler.rebate {"id":"a"})"},
    {CALL(ReqActivityJoinCount("a")), R"(area.activityHandler.joinCount {"id":"a","__key__":"a"})"},
    {CALL(ReqActivityRefresh()), R"(area.activityHandler.processRefresh {})"},
    {CALL(ReqDivineDraw("a", "b")), R"(area.divineHandler.draw {"type":"a","opr":"b"})"},
    {CALL(ReqDivineInfo()), R"(area.divineHandler.getInfo {})"},
    {CALL(ReqTowerReset()), R"(area.towerHandler.towerReset {})"},
    {CALL(ReqResetLevel(1)), R"(area.areaHandler.resetLevelTimes {"levelId":1})"},
    {CALL(ReqResetAllLevel()), R"(area.areaHandler.resetAllLevelTimes {})"},
    {CALL(ReqUpdateGuideStep(1)), R"(area.areaHandler.updateGuideStep {"guideId":1})"},
    {CALL(ReqUpdateLockBtnList("a")), R"(area.areaHandler.updateLockBtnList {"list":"a"})"},
    {CALL(ReqGuildManorResetCD()), R"(area.areaHandler.resetGuildManorLevelCD {})"},
    {CALL(ReqMoonReset()), R"(area.areaHandler.resetMoonLevelTimes {})"},
    {CALL(ReqMoonResetCD()), R"(area.areaHandler.resetMoonLevelCD {})"},
    {CALL(ReqDisciplineSpirit("a")), R"(area.spiritHandler.discipline {"objId":"a"})"},
    {CALL(ReqEvolutionSpirit("a")), R"(area.spiritHandler.evolution {"objId":"a"})"},
    {CALL(ReqAwakeSpirit("a", 2)), R"(area.spiritHandler.awake {"objId":"a","awakeTimes":2})"},
    {CALL(ReqAddAwakeSkillLevel("a", 2, 3)),
     R"(area.spiritHandler.addAwakeSkillLevel {"objId":"a","awakeTimes":2,"level":3})"},
    {CALL(ReqSummonSpirit("a")), R"(area.spiritHandler.summonSpirit {"spId":"a"})"},
    {CALL(ReqSyncUserData("a", "b")), R"(area.spiritHandler.power {"powers":"b","ids":"a"})"},
    {CALL(ReqAutoEquipMagic("a", "b", 3)),
     R"(area.spiritHandler.equipMagic {"objId":"a","magicId":"b","slotId":"3"})"},
    {CALL(ReqEquipMagic("a", "b", 3)),
     R"(area.spiritHandler.equipMagic {"objId":"a","magicId":"b","slotId":"3"})"},
    {CALL(ReqUseSpiritExpItem("a", 2, 3, 4, 5)),
     R"(area.spiritHandler.useSpiritExpItem {"objId":"a","itemCount1":2,"itemCount2":3,"itemCount3":4,"itemCount4":5})"},
    {CALL(ReqBindSpirit("a")), R"(area.spiritHandler.bindSpirit {"spiritId":"a"})"},
    {CALL(ReqAutoComposeMagic("a", 2)), R"(area.spiritHandler.composeMagic {"magicId":"a","count":"2"})"},
    {CALL(ReqComposeMagic("a", 2)), R"(area.spiritHandler.composeMagic {"magicId":"a","count":"2"})"},
    {CALL(ReqPromoteSpirit("a")), R"(area.spiritHandler.promote {"objId":"a"})"},
    {CALL(ReqUnequipRune(1, 2)), R"(area.runeHandler.unequipRune {"fiveElement":1,"index":2})"},
    {CALL(ReqEquipRune(1, 2, 3)), R"(area.runeHandler.equipRune {"fiveElement":1,"index":2,"runeId":3})"},
    {CALL(ReqCombineRuneLots(1, 2)), R"(area.runeHandler.combineRuneLots {"star":1,"count":2})"},
    {CALL(ReqStrengthenWing()), R"(area.itemHandler.strengthenWing {})"},
    {CALL(ReqEquipWing(1)), R"(area.itemHandler.equipWing {"wingId":1})"},
    {CALL(ReqUnEquipWing()), R"(area.itemHandler.unEquipWing {})"},
    {CALL(ReqUpdateEquipment("a", true)), R"(area.itemHandler.updateEquipment {"slot":"a","oneClick":1})"},
    {CALL(ReqUseItem(1, 2)), R"(area.itemHandler.useItem {"itemId":"1","count":2})"},
    {CALL(ReqBuyEnergy()), R"(area.energyHandler.buyEnergy {})"},
    {CALL(ReqReviveEnergy()), R"(area.energyHandler.reviveEnergy {})"},
    {CALL(ReqResetBuyEnergy()), R"(area.energyHandler.resetBuyEnergy {})"},
    {CALL(ReqGetMail()), R"(area.mailHandler.getMail {})"},
    {CALL(ReqReadMail("a")), R"(area.mailHandler.readMail {"mailId":"a"})", kNotify},
    {CALL(ReqDeleteMail("a")), R"(area.mailHandler.deleteMail {"mailId":"a"})", kNotify},
    {CALL(ReqGetAttachment("a")), R"(area.mailHandler.getAttachment {"mailId":"a"})"},
    {CALL(ReqGetVipBonus(1)), R"(area.vipHandler.getVipBonus {"level":1})"},
    {CALL(ReqWorldBoassInfo(1)), R"(area.bossHandler.getInfo {"reset":1})"},
    {CALL(ReqRefreshStore("a")), R"(area.storeHandler.refreshStore {"storeType":"a"})"},
    {CALL(ReqBuyGoods("a", 2, 3)),
     R"(area.storeHandler.buyGoods {"storeType":"a","goodsId":"2","slotId":"3"})"},
    {CALL(ReqSetTotemSpirit("a", "b", "c")),
     R"(area.totemHandler.setTotemSpirit {"totemId":"a","slotId":"b","spiritId":"c"})"},
    {CALL(ReqGetTotemReward("a")), R"(area.totemHandler.getTotemReward {"totemId":"a"})"},
    {CALL(ReqChangeNickName("a")), R"(area.setUpHandler.changeNickName {"nickName":"a"})"},
    {CALL(ReqChangeHeadIcon("a")), R"(area.setUpHandler.changeHeadIcon {"iconName":"a"})"},
    {CALL(ReqChangeFrameIcon("a")), R"(area.setUpHandler.changeFrameIcon {"frameName":"a"})"},
    {CALL(ReqDailyAward("a")), R"(area.dailyHandler.award {"dailyId":"a"})"},
    {CALL(ReqDailyRefresh()), R"(area.dailyHandler.processRefresh {})"},
    {CALL(ReqNotifyParamUpdate("a")), R"(area.dailyHandler.notifyParamUpdate {"paramType":"a"})", kNotify},
    {CALL(ReqPvPPair()), R"(area.pvpHandler.pair {})", kNotify},
    {CALL(ReqPvPQuit()), R"(area.pvpHandler.quit {})", kNotify},
    {CALL(ReqBuyGold()), R"(area.goldFingerHandler.buyGold {})"},
    {CALL(ReqResetGoldFinger()), R"(area.goldFingerHandler.resetBuyTimes {})"},
    {CALL(ReqFriend()), R"(area.friendHandler.getFriends {})"},
    {CALL(ReqFriendDelete("a")), R"(area.friendHandler.delete {"ouid":"a"})"},
    {CALL(ReqFriendList("a")), R"(area.friendHandler.list {"ouids":"a"})"},
    {CALL(ReqFriendDetail("a")), R"(area.friendHandler.detail {"ouid":"a","__key__":"a"})"},
    {CALL(ReqFriendSearch("a")), R"(area.friendHandler.search {"val":"a"})"},
    {CALL(ReqFriendSearch3()), R"(area.friendHandler.search3 {})"},
    {CALL(ReqFriendApproveList()), R"(area.friendHandler.approveList {})"},
    {CALL(ReqFriendApprove("a", 2)), R"(area.friendHandler.approve {"ouid":"a","agree":2})"},
    {CALL(ReqFriendApply("a")), R"(area.friendHandler.apply {"ouid":"a"})"},
    {CALL(ReqFriendApplyAll("a")), R"(area.friendHandler.apply {"ouid":"a"})"},
    {CALL(ReqFriendGiveEnergy()), R"(area.friendHandler.giveEnergy {})"},
    {CALL(ReqFriendGetEnergy()), R"(area.friendHandler.getEnergy {})"},
    {CALL(ReqMyGuildInfo("a")), R"(misc.guildHandler.getGuildInfo {"guildId":"a"})"},
    {CALL(ReqGuildUserInfoUpdate("a")), R"(misc.guildHandler.updateUserInfo {"guildId":"a"})"},
    {CALL(ReqGuildList()), R"(misc.guildHandler.getGuildList {})"},
    {CALL(ReqGuildInfoField("a", "b", "c")),
     R"(misc.guildHandler.getGuildInfoField {"guildId":"a","field":"b","__key__":"b#c"})"},
    {CALL(ReqGuildCreate("a", "b")), R"(misc.guildHandler.createGuild {"name":"a","icon":"b"})"},
    {CALL(ReqGuildSetNotice("a", "b")),
     R"(misc.guildHandler.setNotice {"notice":"a","guildId":"b","__key__":"a"})"},
    {CALL(ReqGuildSetAnnounce("a", "b")),
     R"(misc.guildHandler.setAnnounce {"announce":"a","guildId":"b","__key__":"a"})"},
    {CALL(ReqGuildSetting(1, 2, "c")),
     R"(misc.guildHandler.setting {"freeJoin":1,"reqLevel":2,"guildId":"c"})"},
    {CALL(ReqGuildJoin("a")), R"(misc.guildHandler.reqJoinGuild {"guildId":"a","__key__":"a"})"},
    {CALL(ReqGuildQuit("a")), R"(misc.guildHandler.quitGuild {"guildId":"a"})"},
    {CALL(ReqGuildAppointChairman("a", "b")),
     R"(misc.guildHandler.appointChairman {"guildId":"a","uid":"b","__key__":"b"})"},
    {CALL(ReqGuildAppointElder("a", "b")),
     R"(misc.guildHandler.appointElder {"guildId":"a","uid":"b","__key__":"b"})"},
    {CALL(ReqGuildDisAppointElder("a", "b")),
     R"(misc.guildHandler.disAppointElder {"guildId":"a","uid":"b","__key__":"b"})"},
    {CALL(ReqGuildKickMember("a", "b")),
     R"(misc.guildHandler.dismissMember {"guildId":"a","uid":"b","__key__":"b"})"},
    {CALL(ReqGuildRejectJoin("a", "b")),
     R"(misc.guildHandler.rejectJoinApp {"guildId":"a","uid":"b","__key__":"b"})"},
    {CALL(ReqGuildApproveJoin("a", "b")),
     R"(misc.guildHandler.approveJoinApp {"guildId":"a","uid":"b","__key__":"b"})"},
    {CALL(ReqGuildFind("a")), R"(misc.guildHandler.findGuild {"name":"a"})"},
    {CALL(ReqGuildFindForRank("a")), R"(misc.guildHandler.findGuild {"name":"a"})"},
    {CALL(ReqGuildGiveEnergy("a")), R"(misc.guildHandler.giveEnergy {"guildId":"a"})"},
    {CALL(ReqGuildGetEnergy("a")), R"(misc.guildHandler.getEnergy {"guildId":"a"})"},
    {CALL(ReqGuildFeedStove("a", 2, 3)),
     R"(misc.guildHandler.feedStove {"guildId":"a","magicId":2,"count":3})"},
    {CALL(ReqGuildRefineStoveStart("a", 2)),
     R"(misc.guildHandler.refineStoveStart {"guildId":"a","magicId":2})"},
    {CALL(ReqGuildRefineStoveEnd("a", 2)),
     R"(misc.guildHandler.refineStoveEnd {"guildId":"a","magicId":2,"__key__":2})"},
    {CALL(ReqGuildFacility("a", "b")), R"(misc.guildHandler.facility {"guildId":"a","facilityName":"b"})"},
    {CALL(ReqGuildDonate("a", "b", 3)),
     R"(misc.guildHandler.donate {"guildId":"a","facilityName":"b","itemId":"3"})"},
    {CALL(ReqGuildManorAreaOwner()), R"(misc.guildHandler.manorAreaOwner {})"},
    {CALL(ReqGuildManorArea()), R"(misc.guildHandler.manorArea {})"},
    {CALL(ReqGuildManor("a")), R"(misc.guildHandler.manor {"manorId":"a"})"},
    {CALL(ReqGetStoreInfo()), R"(misc.storeRefreshHandler.getAllStoreInfo {"level":1})"},
    {CALL(ReqRankListTop3("a")), R"(misc.rankHandler.getRankListTop3 {"rankName":"a"})"},
    {CALL(ReqRankList("a", "b")), R"(misc.rankHandler.getRankList {"uid":"a","rankName":"b"})"},
    {CALL(ReqRankDetail("a", "b", 3)),
     R"(misc.rankHandler.getRankDetail {"uid":"a","rankName":"b","type":3})"},
    {CALL(ReqRankUserInfoUpdate()), R"(misc.rankHandler.updateUserInfo {})"},
    {CALL(ReqMoonMyInfo()), R"(misc.moonHandler.getInfo {})"},
    {CALL(ReqMoonMatch()), R"(misc.moonHandler.match {})"},
    {CALL(ReqMoonDefense("a", 2)), R"(misc.moonHandler.defense {"spirits":"a","skillId":2})"},
    {CALL(ReqMoonHistory(true)), R"(misc.moonHandler.history {"unread":1})"},
    {CALL(ReqMoonUnreadHistory()), R"(misc.moonHandler.hasUnreadHistory {})"},
    {CALL(ReqMoonQuit()), R"(misc.moonHandler.quit {})"},
    {CALL(ReqPVEPair(1)), R"(misc.pveHandler.pair {"levelID":1})"},
    {CALL(ReqCombineRune({})), R"(area.runeHandler.combineRune {})"},
    {CALL(ReqCombineRune({7, 8})), R"(area.runeHandler.combineRune {"rune0":7,"rune1":8})"},
    {CALL(ReqUpdateEquipment("a", false)), R"(area.itemHandler.updateEquipment {"slot":"a"})"},
    {CALL(ReqEnterLevel(OneParam())), R"(area.areaHandler.enterLevel {"levelId":"5"})"},
    {CALL(ReqLeaveLevel(OneParam())), R"(area.areaHandler.leaveLevel {"levelId":"5"})"},
    {CALL(ReqGetOnlinePlayers()), R"(town.townHandler.getOnlinePlayers {})"},
    {CALL(SendChatMsg("a", "b", 3, "")), R"(chat.chatHandler.send {"c":"a","n":"","m":"b","l":3})"},
    {CALL(SendChatMsg("a", "b", 3, "d")),
     R"(chat.chatHandler.send {"c":"a","n":"","m":"b","l":3,"peerId":"d"})"},
};
#undef CALL

using GameRoutesTest = GameServerFixture;

// A refused call must not be kept for later either. If one were queued and sent after the log-in,
// its text would turn up twice among the received frames and the comparison at the end would fail.
TEST_F(GameRoutesTest, EachOperationSendsItsRouteAndFieldsOnlyAfterTheLogIn) {
    for (const Route& route : kRoutes) EXPECT_FALSE(route.call()) << route.onTheWire;
    // Has to be read before LogIn, after which a connection exists. It shows that a refused call
    // does not open one by itself.
    EXPECT_EQ(server.OpenConnections(), 0);

    LogIn();
    const auto connection = GameClient::GetInstance().Connection();
    // ASSERT stops at the first refusal, because the expected lists below are built from the whole
    // table and could no longer match what was sent.
    for (const Route& route : kRoutes) ASSERT_TRUE(route.call()) << route.onTheWire;

    // Notifies overtake the queue. Without Fire no reply reaches a system, so none adds requests of its own.
    std::vector<std::string> expected[2], sent[2];
    // The bool is the index, so false goes to slot 0 and true to slot 1. With the five notify
    // rows, expected[1] reads readMail, deleteMail, notifyParamUpdate, pair, quit; the other rows
    // keep their table order in expected[0].
    for (const Route& route : kRoutes) expected[route.isNotify].push_back(route.onTheWire);
    // Shared with the callback, so the flag outlives this function if the wait fails and a late
    // reply still arrives. It is atomic so that the callback may run on another thread than the
    // one that polls it.
    const auto answered = std::make_shared<std::atomic<bool>>(false);
    // The marker joins the queue behind the requests of the table. Its reply shows that those
    // ahead of it have gone out, so the frames can be read without a fixed delay. The wait calls
    // continueReq to move the queue on until then.
    connection->request(RoutePeer::kSyncRoute, [answered](const base::Json&) { *answered = true; });
    ASSERT_TRUE(Eventually([&] { return answered->load(); }, [&] { connection->continueReq(); }));
    for (const base::Json& frame : server.Received()) {
        const std::string route = frame["route"].Text();
        // Drops frames that belong to no row: those without a route, the marker, and the gate and
        // connector traffic. A row with such a route would be dropped here too and could never
        // match.
        if (route.empty() || route == RoutePeer::kSyncRoute || route.starts_with("gate.") ||
            route.starts_with("connector."))
            continue;
        // Rebuilds the format of Route::onTheWire. A readMail notify becomes
        // area.mailHandler.readMail {"mailId":"a"} and goes to slot 1.
        sent[frame["kind"].Text() == "notify"].push_back(route + " " + frame["body"].ToString());
    }
    // ElementsAreArray compares position by position and also the length, so a lost, repeated,
    // extra or reordered request fails. The two kinds are compared apart because a notify can
    // reach the server ahead of requests that were made before it.
    EXPECT_THAT(sent[!kNotify], testing::ElementsAreArray(expected[!kNotify]));
    EXPECT_THAT(sent[kNotify], testing::ElementsAreArray(expected[kNotify]));
}

}  // namespace
}  // namespace Tavrin::test
