/*
 * Plays the server to the game's social systems and checks what they keep, what they report and
 * which requests they send. A test prepares tables, texts and replies first, then calls a system
 * or pushes a message and compares the outcome. Looking at the sent requests also clears them, so
 * the order of ExpectSent and TakeRequests decides which calls a check covers.
 */
#include "battle/scene/level/SystemLevel.h"
#include "core/Messenger.h"
#include "core/util/CTools.h"
#include "core/util/Utility.h"
#include "data/records/attr/HeroAttrInfo.h"
#include "data/records/level/LevelInfo.h"
#include "data/records/unit/HeroInfo.h"
#include "engine/platform/Preferences.h"
#include "support/BattleFixture.h"
#include "systems/SystemsFixture.h"
#include "systems/social/SystemChat.h"
#include "systems/social/SystemFriend.h"
#include "systems/social/SystemMail.h"
#include "systems/social/SystemNews.h"
#include "systems/social/SystemOnline.h"
#include "systems/social/SystemRank.h"
#include "systems/social/SystemSocialMedia.h"

namespace Tavrin::test {
namespace {

using Social = SystemsFixture;
using Channel = SystemChat::eChannelDef;

// The list runs from the newest mail to the oldest, so the one sent at 2000 comes first although
// the reply names it second. The old mail's body is filled from its comma-separated params: {0}
// becomes 5 and {1} becomes Gold, while {2}, which has no value, and the unclosed brace stay as
// written.
TEST_F(Social, EnteringTheTownFetchesTheMail) {
    LogIn();
    server.Reply("area.mailHandler.getMail", R"({"code":200,"mails":{
        "old":{"sent":1000,"read":true,"bodyId":1,"params":"5,Gold"},"new":{"sent":2000,"title":"Hi"}}})");
    Configure("Mail", R"([{"id":1,"title":"Gift","body":"Gift"}])");
    AddText("Gift", "{0} {1} {2} {");
    GameClient::GetInstance().ReqEnterTown();
    EXPECT_THAT(TakeRequests(), testing::Contains("area.mailHandler.getMail {}"));

    SystemMail& mail = GameManager::MailSys();
    ASSERT_EQ(mail.MailList().size(), 2u);
    EXPECT_EQ(mail.MailList()[0]->title, "Hi");
    EXPECT_EQ(mail.MailList()[1]->body, "5 Gold {2} {");

    std::vector<int> unread;
    Messenger::AddListener(Messenger::eEvent::unreadMailChange,
                           Callback<int>([&](int n) { unread.push_back(n); }));
    // The push adds one mail and names another that is already held. The held one stays read, so
    // the count told is 2 and not 3. Reading the newest twice then sends one request and tells one
    // further count.
    Push("onNewMail", R"({"newest":{"sent":3000},"old":{"read":false}})");
    mail.ReadMail(*mail.MailList()[0]);
    mail.ReadMail(*mail.MailList()[0]);
    ExpectSent(R"(area.mailHandler.readMail {"mailId":"newest"})");
    EXPECT_THAT(unread, ElementsAre(2, 1));
}

// A template's texts are those of its row's keys, an empty key included; only a missing row shows nothing.
TEST_F(Social, ATemplatedMailReadsTheTextsOfItsRowsKeys) {
    LogIn();
    Configure("Mail", R"([{"id":1,"title":"","body":"Gift"}])");
    AddText("Gift", "A gift");
    Push("onNewMail", R"({"known":{"sent":2000,"bodyId":1},"lost":{"sent":1000,"bodyId":2}})");
    const auto& mails = GameManager::MailSys().MailList();
    ASSERT_EQ(mails.size(), 2u);
    EXPECT_EQ(mails[0]->title, "empty:");
    EXPECT_EQ(mails[0]->body, "A gift");
    EXPECT_EQ(mails[1]->title, "");
    EXPECT_EQ(mails[1]->body, "");
    EXPECT_THAT(TakeErrors(), ElementsAre("No mail data."));
}

TEST_F(Social, AChannelKeepsItsLastThirtyMessages) {
    LogIn();
    // Message 31 pushes out message 1, which leaves 2 to 31. The number in m arrives as a JSON
    // number and is kept as text.
    for (int number = 1; number <= 31; ++number)
        server.Push("onChat", Json::Object({{"c", "DB6486"}, {"m", number}, {"t", kNoon}}).ToString());
    Push("onChat", R"({"c":"3EDCBD","n":"Bo","m":"hi"})");
    const auto& messages = GameManager::ChatSys().GetChannelMsg(Channel::world);
    ASSERT_EQ(messages.size(), 30u);
    EXPECT_EQ(messages.front().message, "2");
    EXPECT_EQ(messages.front().sentTime, "12:00:00");
    EXPECT_TRUE(GameManager::ChatSys().NeedNotify());
    Push("onChat", R"({"c":"other"})");
    EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr("Bad scope.")));
}

TEST_F(Social, SendingNeedsTheRightToSpeak) {
    LogIn();
    SystemChat& chat = GameManager::ChatSys();
    // Of the four channels tried, the world channel alone yields a request and an answer. The
    // refused sends do not call Note at all.
    for (const Channel channel : {Channel::guild, Channel::priv, Channel::system, Channel::world})
        chat.SendMsg(this, Note(), channel, "hi");
    ExpectSent(R"(chat.chatHandler.send {"c":"DB6486","n":"Ann","m":"hi","l":10})");
    EXPECT_THAT(answers, ElementsAre(true));
    // A new object reads the wait, so the time of the last send has to lie outside SystemChat, in
    // the preference that is overwritten below.
    EXPECT_EQ(SystemChat().GetLeftSeconds(), 120) << "also after a restart";

    Push("onMute", Json::Object({{"time", kNoon + kHour}}).ToString());
    chat.SendMsg(this, Note(), Channel::world, "hi");
    EXPECT_THAT(TakeRequests(), IsEmpty());

    engine::Preferences::SetString("lastSendChatTime", "damaged");
    EXPECT_EQ(SystemChat().GetLeftSeconds(), -1);
}

TEST_F(Social, TheFilterNeverReplacesAnEmptyMatch) {
    // Without rows in IllegalText the text passes unchanged. With them a hit is replaced as a
    // whole: the three letters of bad become one star.
    EXPECT_EQ(SystemChat().FilterString("a bad day"), "a bad day");
    Configure("IllegalText", R"([{"id":1,"name":""},{"id":2,"name":"bad"}])");
    EXPECT_EQ(SystemChat().FilterString("a bad day"), "a * day");
}

TEST_F(Social, FriendsListByLevelAndSuggestionsComeInThrees) {
    LogIn();
    SystemFriend& friends = GameManager::FriendSys();
    // The friends member is itself a string of JSON and has to be parsed a second time. The entry
    // with invited set is left out, and the others are asked for by falling level: b at 30, then a
    // at 12.
    server.Reply(
        "area.friendHandler.getFriends",
        R"({"code":200,"friends":)"
        R"("[{\"uid\":\"a\",\"level\":12},{\"uid\":\"b\",\"level\":30},{\"uid\":\"c\",\"invited\":1}]"})");
    friends.ReqGetFriend();
    ExpectSent("area.friendHandler.getFriends {}");
    friends.ReqFriendList(0, 5);
    ExpectSent(R"(area.friendHandler.list {"ouids":"#b#a"})");

    server.Reply("area.friendHandler.search3",
                 R"({"code":200,"data":[{"uid":1},{"uid":2},{"uid":3},{"uid":4}]})");
    // One reply brings four suggestions, shown three at a time. The first call sends a request and
    // shows 1 to 3, the second shows the 4 still held and sends nothing, and the third has nothing
    // left and asks again.
    for (const std::string shown : {"1#2#3#", "4#", "1#2#3#"}) {
        friends.ReqFriendSearch3();
        EXPECT_EQ(TakeRequests().size(), shown == "4#" ? 0u : 1u);
        friends.ReqFriendApplyAll();
        ExpectSent(R"(area.friendHandler.apply {"ouid":")" + shown + "\"}");
    }
    Push("onSyncMessage", R"({"type":"friendNew"})");
    EXPECT_TRUE(friends.newFriendNotify);
    EXPECT_FALSE(friends.newApproveNotify);
}

TEST_F(Social, RankingsAreNumberedInTheirOrderAndAwardsCoverRanges) {
    Configure("Rank", R"([{"id":1,"name":"power","type":1}])");
    Configure("RankAward", R"([{"id":1,"rankName":"power","highRank":1,"lowRank":1,"award":"gold"},
        {"id":2,"rankName":"power","highRank":2,"lowRank":4,"award":"silver"}])");
    LogIn();
    server.Reply("misc.rankHandler.getRankList",
                 R"({"code":200,"data":{"name":"power","my":{"info":{"rank":9}},
        "list":{"power":{"x":{"rank":5},"y":{"rank":2,"spirits":{"a":{"power":1},"b":{"power":2}}}}}}})");
    SystemRank& ranks = GameManager::RankSys();
    ranks.ReqRankList("power");
    // Asking for level while the answer for power is under way makes that answer outdated. It is
    // dropped when it comes in, and the power list stays empty until it is asked for again.
    ranks.ReqRankList("level");
    Settle();
    EXPECT_THAT(ranks.GetRankList("power"), IsEmpty()) << "a late reply";
    ranks.ReqRankList("power");
    EXPECT_THAT(TakeRequests().back(), HasSubstr(R"("rankName":"power")"));
    EXPECT_EQ(ranks.GetRankList("power").at(1).nRank, 2);
    EXPECT_EQ(ranks.GetRankList("power").at(1).power, 1);
    EXPECT_EQ(ranks.GetMyRankInfo("power")->sName, "Ann");
    // Both ends of an award's range count: 2 and 4 get silver, while 5 lies beyond both rows.
    for (const auto& [place, award] : {std::pair(1, "gold"), {2, "silver"}, {4, "silver"}, {5, ""}})
        EXPECT_EQ(ranks.GetAward("power", place), award);
}

TEST_F(Social, TheTownHearsOnlyWhatHasChanged) {
    LogIn();
    BattleFixture::PrepareField();
    BattleFixture::AddUnitRows(eAvatarType::hero, {.name = "ann"});
    const auto row = HeroInfo::datasByName()["ann"];
    const auto node = CTools::loadPrefab(Utility::sPrefabsPath + row->path());
    AvatarInstInfo inst;
    inst.faction = "player";
    inst.wayId = 2;
    inst.attInfo = HeroAttrInfo::byName()["ann"];
    const auto hero = AvatarManager::GetInstance().CreateAvatar(node, row, inst);
    ASSERT_TRUE(hero);
    // Reports once per frame. A hundred frames of standing still send one message, and the move
    // afterwards sends the position without the name.
    const auto reportFor = [&](int frames) {
        while (frames-- > 0) {
            Step();
            GameManager::OnlineSys().DoReport(*hero);
        }
    };
    reportFor(100);
    EXPECT_THAT(TakeRequests(), ElementsAre(HasSubstr(R"("nickName":"Ann")")));
    hero->Owner()->SetPosition({2, 0, 0});
    reportFor(1);
    ExpectSent(R"(town.townHandler.updateStatusInTown {"position":{"x":2,"y":0,"z":0}})");
}

TEST_F(Social, TheMarqueeIsAQueue) {
    LogIn();
    for (const char* line : {"a", "b", "a"})
        Push("onScrollingMessage", Json::Object({{"msg", line}}).ToString());
    SystemNews& news = GameManager::NewsSys();
    // Takes out the first a and leaves the later one, so b and a remain. Popping the emptied queue
    // gives an empty text.
    news.RemoveMarquee("a");
    for (const char* line : {"b", "a", ""}) EXPECT_EQ(news.PopMarquee(), line);
}

TEST_F(Social, AFirstPassIsFollowedForSharing) {
    Configure("SocialMedia", R"([{"id":1,"type":"ClearStage","param":7,"firstTime":1},
        {"id":2,"type":"clearstage","param":7}])");
    AddRow("Level", {{"id", 7}, {"name", "seven"}});
    const std::shared_ptr<LevelInfo> level = LevelInfo::datasByName()["seven"];
    SystemSocialMedia& sharing = GameManager::SocialMediaSys();
    sharing.Init();
    Messenger::Broadcast(Messenger::eEvent::levelstart, level);
    // OnLevelEnd takes the stars from the level system's result, so the result has to be filled in
    // before the call.
    GameManager::LevelSys().ResultInfo.win = true;
    GameManager::LevelSys().ResultInfo.stars = 2;
    sharing.OnLevelEnd(7);
    EXPECT_EQ(sharing.ShareInfo().levelStars, 2);

    // The record now holds a result for level 7, so starting it is no first pass and leaves
    // nothing to share.
    Record(R"({"data":{"levels":{"7":{"result":2}}}})");
    sharing.OnLevelStart(level);
    EXPECT_FALSE(sharing.needShareLevelPass);
    EXPECT_EQ(sharing.shareLevelId, 0);
}

}  // namespace
}  // namespace Tavrin::test
