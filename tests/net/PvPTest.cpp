/*
 * Checks the two-player modes: pairing, joining a room, the exchange of commands, and the lock
 * step that runs them. A pairing push stores the room's address, the level start opens a PvPClient
 * to it, and commands pushed by the room are filed by step in srvCommandDict, from which SystemPvP
 * advances localStep. The room tests use a socket peer, while the lock-step tests hand the steps
 * straight to OnCommand. State lives in systems shared by the process, so a match has to reset the
 * step counter and the random numbers.
 */
#include "battle/scene/level/LevelComponentBase.h"
#include "battle/scene/level/PvPRandom.h"
#include "battle/scene/pvp/PVPReplay.h"
#include "battle/scene/pvp/SystemPVE.h"
#include "battle/scene/pvp/SystemPvP.h"
#include "core/GameManager.h"
#include "core/Messenger.h"
#include "data/records/level/LevelInfo.h"
#include "engine/resources/Resources.h"
#include "net/NetTest.h"
#include "net/game/PvPClient.h"
#include "net/login/SystemLogin.h"

namespace Tavrin::test {
namespace {

SystemPvP& PvP() {
    return GameManager::pvpSys();
}

class PvPRoomTest : public NetTest {
protected:
    // Pair looks this level up by the name pvp, so the row has to exist first.
    void SetUp() override {
        NetTest::SetUp();
        AddRow("Level", {{"id", 1}, {"name", "pvp"}});
    }

    // Takes the pairing push, and starts the level that it names.
    void Pair() {
        GameManager::LoginSys().userId = "u1";
        PvP().OnPvPPair(
            Json::Object({{"ip", kLoopback}, {"port", room.Port()}, {"rid", "r9"}, {"key", "r00mkey"}}));
        TakeErrors();  // No level screen has opened, so there is no level to enter.
        Messenger::Broadcast(Messenger::eEvent::levelstart, LevelInfo::datasByName()["pvp"]);
    }

    [[nodiscard]] static bool UpdateUntil(const std::function<bool()>& condition) {
        return Eventually(condition, [] {
            PvP().Update();
            Step();
        });
    }

    RoutePeer room;
};

TEST_F(PvPRoomTest, EachMatchBeginsFromItsSeedAndStepZero) {
    // Draws a number before any match, so the generator is no longer at its start. The 66 below
    // then appears only if the match seeds it again with 42.
    PvPRandomList::GetInst(0).Range(0, 100);
    room.Ask({"push_with_handshake", "onPvPPrepare", Json::Object({{"seed", 42}})});
    for (int match = 0; match < 2; ++match) {
        Pair();
        ASSERT_TRUE(UpdateUntil([] { return PvP().Client()->connected(); }));
        EXPECT_THAT(room.TakeRequests(),
                    ElementsAre(R"(pvp.pvpHandler.join {"uid":"u1","rid":"r9","key":"r00mkey"})"));
        room.Push("onPvPStart", "{}");
        ASSERT_TRUE(UpdateUntil([] { return PvP().IsPvpStarted(); }));
        EXPECT_EQ(PvP().localStep, 0);
        for (int step = 0; step <= 9; ++step) room.Ask({"push_step", step});
        ASSERT_TRUE(UpdateUntil([] { return PvP().localStep >= 10; }));
        // Steps 0 to 9 bring localStep to 10, the number of the next step to run. A further second
        // must not move it, because no commands for step 10 have come.
        Pass(1);
        EXPECT_EQ(PvP().localStep, 10);
        EXPECT_EQ(PvPRandomList::GetInst(0).Range(0, 100), 66);
        PvP().OnLevelEnd();
        EXPECT_EQ(PvP().Client(), nullptr);
    }
    EXPECT_TRUE(Logged("SystemPvP::OnPvPPair: res is "));
    EXPECT_FALSE(Logged("r00mkey"));
}

TEST_F(PvPRoomTest, ACommandThatDoesNotFitItsDescriptionIsLoggedAndNotSent) {
    // This description requires a field z, which a joystick command with its x and y does not
    // have, so encoding it must fail.
    room.SetHandshake(R"({"code":200,"sys":{"protos":{"client":{
        "pvp.pvpHandler.onCommand":{"required string c":1,"required string uid":2,"required float z":3}}}}})");
    Pair();
    ASSERT_TRUE(UpdateUntil([] { return PvP().Client()->connected(); }));
    PvP().OnStart({});
    // Takes the join out of the list, so that the last check sees only what came after it.
    room.TakeRequests();
    PvP().Client()->NotifyJoyStickCommand({0.5f, -1});
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("PvPClient::NotifyJoyStickCommand: The command was not sent.")));
    PvP().OnLevelEnd();
    EXPECT_THAT(room.TakeRequests(), IsEmpty());
}

TEST_F(PvPRoomTest, BothPlayersGetTheSameCommandsAndNoneGoOutBeforeTheStart) {
    Pair();
    PvPClient other(kLoopback, room.Port());
    other.Connect("u2", "r9", "r00mkey");
    PvPClient& own = *PvP().Client();
    ASSERT_TRUE(Eventually([&] { return own.connected() && other.connected(); }));
    room.TakeRequests();
    own.NotifyJoyStickCommand({9, 9});
    EXPECT_TRUE(Logged("PvPClient::NotifyJoyStickCommand: Ignore command."));

    PvP().OnStart({});
    own.NotifyOpenCurHeroAutoAICommand(1);
    own.NotifyJoyStickCommand({0.5f, -1});
    own.NotifyJoyTransformCommand({1, 2, 3}, {0, 1, 0, 0});
    own.NotifySkillCommand("x", false);
    own.NotifySpiritCommand("fox");
    own.NotifyAnimHitEvent();
    own.NotifySyncCheck(12, "abc");
    // Requests still counts what TakeRequests has already taken, so the two joins are added to the
    // seven commands.
    ASSERT_TRUE(Eventually([&] { return room.Requests().size() >= 2 + 7; }));
    // The command made before the start would appear here as the first entry if it had been held
    // back instead of dropped.
    EXPECT_THAT(
        room.TakeRequests(),
        ElementsAre(R"(pvp.pvpHandler.onCommand {"c":"o","uid":"u1","f":"1"})",
                    EndsWith(R"({"c":"j","uid":"u1","x":0.5,"y":-1})"),
                    EndsWith(R"("px":1,"py":2,"pz":3,"rx":0,"ry":1,"rz":0,"rw":0})"),
                    EndsWith(R"({"c":"s","uid":"u1","b":"x","n":0})"),
                    EndsWith(R"({"c":"t","uid":"u1","s":"fox"})"), EndsWith(R"({"c":"h","uid":"u1"})"),
                    EndsWith(R"({"c":"c","uid":"u1","i":12,"s":"abc"})")));

    room.Push("onPvPPrepare", R"({"seed":42})");
    room.Ask({"push_step", 4});
    for (PvPClient* client : {&own, &other}) {
        // Both clients write into the same SystemPvP. Without the clear, the wait for the second
        // client would succeed on the step that the first one filed. The seed push is handled once
        // for each client too, so both draw 66.
        PvP().srvCommandDict.clear();
        ASSERT_TRUE(Eventually([] { return PvP().srvCommandDict.contains(4); }, [&] { client->Fire(); }));
        EXPECT_EQ(PvPRandomList::GetInst(0).Range(0, 100), 66);
        const std::vector<OpCommand>& commands = PvP().srvCommandDict[4];
        ASSERT_EQ(commands.size(), 7u);
        EXPECT_TRUE(commands[0].open);
        EXPECT_EQ(commands[1].joyStickVec, engine::Vec2(0.5f, -1));
        EXPECT_EQ(commands[2].position, engine::Vec3(1, 2, 3));
        EXPECT_EQ(commands[2].rotation.y, 1);
        EXPECT_FALSE(commands[3].isNext);
        EXPECT_EQ(commands[4].spiritName, "fox");
        EXPECT_EQ(commands[5].uid, "u1");
    }
}

TEST_F(PvPRoomTest, ARefusedJoinAndALossBeforeTheReplyBothDropTheClient) {
    room.Reply("pvp.pvpHandler.join", R"({"code":500})");
    Pair();
    ASSERT_TRUE(UpdateUntil([] { return !PvP().Client(); }));
    EXPECT_THAT(TakeErrors(),
                ElementsAre(R"(SystemPvP::OnPrepare: Failed to join room. Result is {"code":500})"));

    room.Withhold("pvp.pvpHandler.join");
    Pair();
    // The refused join of the first pairing is still counted, so two means that the second join
    // has arrived and the loss comes while its reply is outstanding.
    ASSERT_TRUE(Eventually([&] { return room.Requests().size() == 2; }));
    room.HangUp();
    EXPECT_TRUE(UpdateUntil([] { return !PvP().Client(); }));

    EXPECT_THROW(PvPClient(kLoopback, 1024), std::invalid_argument);
    TakeErrors();
}

// A room on a port that the system keeps for itself is bad peer data, like a missing address: no level
// starts for it, so nothing throws inside the level start.
TEST_F(PvPRoomTest, APairingThatNamesASystemPortIsRefused) {
    // 1024 itself is the highest port tested here that must be refused.
    for (const int port : {1024, 80, 0}) {
        PvP().OnPvPPair(Json::Object({{"ip", kLoopback}, {"port", port}, {"rid", "r9"}, {"key", "r00mkey"}}));
        EXPECT_THAT(TakeErrors(), ElementsAre(fmt::format("SystemPvP::OnPvPPair: Bad ip or port: {}:{}. "
                                                          "The pairing is refused.",
                                                          kLoopback, port)));
    }
    PvP().OnPvPPair(Json::Object({{"port", room.Port()}}));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("The pairing is refused.")));
}

class LockStepTest : public NetTest {
protected:
    static void PushSteps(int first, int last) {
        for (int step = first; step <= last; ++step) PvP().OnCommand(Json::Object({{"step", step}}));
    }

    // Advances the scene one millisecond at a time and returns how many it took to reach the step.
    // The result is 0 if the step is already reached, and 1000 if it is not reached within a
    // second.
    static int MillisecondsUntilStep(int step) {
        int passed = 0;
        for (; PvP().localStep < step && passed < 1000; ++passed) engine::Scene::Get().Step(0.001f);
        return passed;
    }
};

TEST_F(LockStepTest, APeerThatIsBehindCatchesUpAndThenKeepsThePace) {
    PushSteps(0, 2);
    PvP().PvPStart();
    // The first step takes the normal 30 ms. Then localStep is 1 with steps 1 and 2 waiting, so
    // the next takes 5 ms, and the same holds after step 3 is pushed. Once step 3 is the last one
    // waiting, the pace returns to 30 ms. When step 4 comes after the long wait, it runs within 6
    // ms instead of a full interval.
    EXPECT_EQ(MillisecondsUntilStep(1), 30);
    EXPECT_EQ(MillisecondsUntilStep(2), 5);
    PushSteps(3, 3);
    EXPECT_EQ(MillisecondsUntilStep(3), 5);
    EXPECT_EQ(MillisecondsUntilStep(4), 30);
    EXPECT_EQ(MillisecondsUntilStep(5), 1000) << "no step runs without its commands";
    PushSteps(4, 4);
    EXPECT_EQ(MillisecondsUntilStep(5), 1 + 5);
}

TEST_F(LockStepTest, AFailedCheckStopsTheMatchAndAReplayFeedsTheStepsBeforeIt) {
    engine::Resources::AddTemplate("Scenes/Duel", Json::Object());
    engine::Scene::Get().Load("Duel");
    PvP().PvPStart();
    PushSteps(0, 5);
    // Six steps are waiting, so only the failed check can explain that localStep is at most 1
    // after a second.
    PvP().OnSyncCheck(OpCommand::Parse(Json::Parse(R"({"c":"c","step":3,"uid1":"a","uid2":"b"})")));
    Pass(1);
    EXPECT_LE(PvP().localStep, 1);
    EXPECT_THAT(TakeErrors(),
                ElementsAre(StartsWith("SystemPvP::OnSyncCheck: Not equal. Step is 3. Uid1 is a.")));

    PvP().srvCommandDict.clear();
    PVPReplay::instance()->replayImmediately = true;
    Pass(2);
    // The check failed at step 3, so the replay feeds steps 0, 1 and 2 and localStep ends at 3.
    EXPECT_EQ(PvP().srvCommandDict.size(), 3u);
    EXPECT_EQ(PvP().localStep, 3);
}

TEST_F(LockStepTest, AnUnknownCommandIsLoggedAndKept) {
    PvP().ParseCommand(Json::Parse(R"({"step":1,"msg":[{"c":"x","uid":"u"}]})"));
    EXPECT_THAT(TakeErrors(), ElementsAre(R"(SystemPvP::ParseCommand: {"c":"x","uid":"u"})"));
    // The unknown command still takes its place in the list for step 1, while its raw text goes to
    // the log.
    ASSERT_EQ(PvP().srvCommandDict[1].size(), 1u);
    EXPECT_EQ(PvP().srvCommandDict[1][0].uid, "");
}

using PartnerTest = NetTest;

TEST_F(PartnerTest, APairingAlwaysAnswersButOnlyGoodDataChangeThePartner) {
    const auto level = std::make_shared<LevelComponentBase>();
    LevelComponentBase::SetActiveComponent(level);
    SystemPVE& pve = GameManager::PVESys();
    int answers = 0;
    // The order matters: the good data come first, so the same expectations after the broken text
    // show that the partner was left as it was. Both rounds must still answer, which makes the sum
    // 2.
    for (const char* data : {R"({"p1":{"uid":"u2","nickName":"Yun","spirits":{"a":1,"b":2}}})", "not json"}) {
        pve.ReqPVEPair(
            this, [&](const WeakCallbackArgs& answer) { answers += answer.result; }, 7);
        pve.OnReqPVEPair(Json::Object({{"data", data}}));
        EXPECT_EQ(pve.virtualPlayer.PlayerName, "Yun");
        EXPECT_EQ(pve.virtualPlayer.SpiritList.size(), 2u);
        EXPECT_EQ(level->GetTargetUid(), "u2");
    }
    EXPECT_EQ(answers, 2);

    int invited = 0;
    Messenger::AddListener(Messenger::eEvent::addPVERightPlayer, Callback<>([&] { ++invited; }));
    // Even empty data must send the event, so the two calls give two invitations. Only the second
    // names a partner, and its gold field is not passed on to the level.
    pve.OnGetRightFriendInfo({});
    pve.OnGetRightFriendInfo(Json::Object({{"uid", "u3"}, {"gold", 5}}));
    EXPECT_EQ(invited, 2);
    EXPECT_EQ(level->GetTargetUid(), "u3");
    EXPECT_FALSE(level->GetRemoteAvatarData().Has("gold"));
}

}  // namespace
}  // namespace Tavrin::test
