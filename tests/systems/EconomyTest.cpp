/*
 * Checks stores, VIP levels, energy and divine draws against a scripted server. A test sets
 * configuration rows and the player's record, makes a request, and compares what was sent, what
 * was logged and what the client then holds. Replies have to be set before the request they
 * answer, and errors that a step logs are taken before the next step is judged. The callbacks made
 * by Note collect in answers, whose order and length show which requests were reported back.
 */
#include "player/model/Item.h"
#include "systems/SystemsFixture.h"
#include "systems/economy/SystemDivine.h"
#include "systems/economy/SystemEnergy.h"
#include "systems/economy/SystemStore.h"
#include "systems/economy/SystemVip.h"
#include "systems/social/SystemNews.h"

namespace Tavrin::test {
namespace {

using base::TimeSpan;
using enum SystemDivine::DivineType;
using Draw = SystemDivine::DivineOpr;

class Economy : public SystemsFixture {
protected:
    void SetUp() override {
        SystemsFixture::SetUp();
        // The stores, the energy and the goods below are priced in this item.
        AddRow("Item", {{"id", 2}, {"name", "daibi"}});
        Configure("StoreRefresh", R"([
            {"id":1,"type":"shop","times":0,"mall":1,"time":"21|0|0#30|0|0"},
            {"id":2,"type":"shop","times":1,"mall":1,"priority":2,"moneyType":"daibi","price":20},
            {"id":3,"type":"blackStore","times":0,"mall":1,"vip":2,"priority":1}])");
        Configure("StoreRepo", R"([{"id":7,"item":"sword","count":2,"moneyType":"daibi","price":5}])");
        Configure("Divine", R"([{"id":1,"name":"pay1","freeCD":10,"freeResetHour":5},
            {"id":2,"name":"pay2","freeCD":10},{"id":3,"name":"vip"}])");
    }

    SystemStore& stores() { return GameManager::StoreSys(); }
    SystemEnergy& energy() { return GameManager::EnergySys(); }
    SystemDivine& divine() { return GameManager::DivineSys(); }
};

TEST_F(Economy, GoodsSellOnceUntilTheStoreIsRefreshed) {
    LogIn();
    // The reply names a store and goods that have no configuration row. Each is logged and left
    // out, and the rest of the reply still counts.
    server.Reply("misc.storeRefreshHandler.getAllStoreInfo",
                 R"({"code":200,"storeInfo":{"gone":{},"shop":{"sell":[99,7]}}})");
    stores().GetStoreInfo(this, Note());
    ExpectSent(R"(misc.storeRefreshHandler.getAllStoreInfo {"level":10})");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Failed to find store gone"), "No Store goods data."));
    // Goods 99 is dropped, so 7 is the first in the list, yet it keeps its place in the server's
    // array: the purchase below names slot 1, not 0.
    const SystemStore::Goods sword = stores().GetStore("shop")->goodsList.at(0);

    server.Reply("area.storeHandler.buyGoods", R"({"code":200,"storeType":"shop","slotId":"1"})");
    EXPECT_TRUE(stores().BuyGoods(this, Note(), "shop", sword));
    ExpectSent(R"(area.storeHandler.buyGoods {"storeType":"shop","goodsId":"7","slotId":"1"})");
    // The slot was sold a moment ago, so the purchase is refused without a callback; answers ends
    // with three entries for four calls.
    EXPECT_FALSE(stores().BuyGoods(this, Note(), "shop", sword));

    server.Reply("area.storeHandler.refreshStore",
                 R"({"code":200,"storeType":"shop","refreshTimes":5,"sell":[7]})");
    stores().RefreshStore(this, Note(), "shop");
    ExpectSent(R"(area.storeHandler.refreshStore {"storeType":"shop"})");
    EXPECT_TRUE(stores().GetStore("shop")->IsGoodsAvail(1));
    // Five refreshes go beyond the last configured row, times 1, and its price of 20 goes on
    // applying.
    EXPECT_EQ(stores().GetRefreshStorePrice("shop")->ItemCounter(), 20);
    EXPECT_THAT(answers, ElementsAre(true, true, true));
}

TEST_F(Economy, StoresGoByTheClock) {
    // The times are hours, minutes and seconds: from 12:00 to 21:00 is nine hours.
    EXPECT_EQ(stores().GetStore("shop")->GetNextRefreshTime(), TimeSpan(9, 0, 0));
    SetServerClock(kNoon + 10 * kHour + 30 * kMinute);
    // At 22:30 the times of the day are over. The entry 30|0|0 means 06:00 on the next day, seven
    // and a half hours away, so the search need not wrap round to the first entry.
    EXPECT_EQ(stores().GetStore("shop")->GetNextRefreshTime(), TimeSpan(7, 30, 0));
    // A store without a time entry gives a zero span.
    EXPECT_EQ(stores().GetStore("blackStore")->GetNextRefreshTime(), TimeSpan());

    // The server's clock stands at 22:30 by now, well after this end at 13:00. The store counts as
    // open because the device's clock still reads noon.
    Record(R"({"blackStore":{"start":1,"end":@}})", {kNoon + kHour});
    EXPECT_EQ(stores().GetMallStoreList().at(0)->storeType, "blackStore") << "open by the device's clock";
    // An end long past closes the black store, and the plain shop is left alone in the list.
    Record(R"({"blackStore":{"start":1,"end":2}})");
    EXPECT_EQ(stores().GetMallStoreList().size(), 1u);
}

TEST_F(Economy, TheVipLevelFollowsTheExperience) {
    SystemVip& vip = GameManager::VipSys();
    EXPECT_EQ(vip.GetChapterPlayTimes(4), 7);
    EXPECT_EQ(vip.GetChapterPlayTimes(5), -1);
    EXPECT_EQ(vip.GetRequireRealMoney(), 400);
    // The steps lie at 100 and 500. 99 and 499 test the last point below each, and 9000 shows that
    // the level stops at the highest row.
    for (const auto& [experience, level] : {std::pair(99u, 0), {100u, 1}, {499u, 1}, {9000u, 2}}) {
        Record(R"({"vipExp":@})", {experience});
        EXPECT_EQ(vip.GetVipLevel(), level) << experience;
    }
    // At the top level the progress reads as full, and the next goal stays at the last step.
    EXPECT_EQ(vip.GetLevelPercent(), 1);
    EXPECT_EQ(vip.GetNextVipLevelExp(), 500);
    // Today is the 3rd: a card that ends today has 0 days left, one that ends on the 13th has 10.
    // A card that ended yesterday and the impossible date 2026-1-32 both give -1.
    for (const auto& [day, left] : {std::pair(2u, -1), {3u, 0}, {13u, 10}, {32u, -1}}) {
        Record(R"({"memberCard":{"30":{"expire":"2026-1-@"}}})", {day});
        EXPECT_EQ(vip.LeftDaysForMemberCardFor30Days(), left) << day;
    }

    LogIn();
    // The gift counts as received through the update that comes with the reply, not through the
    // code alone.
    server.Reply("area.vipHandler.getVipBonus", R"({"code":200,"update":[{"t":"c","k":"k62.1","v":1}]})");
    vip.ReqGetVipBonus(this, Note(), 1);
    ExpectSent(R"(area.vipHandler.getVipBonus {"level":1})");
    EXPECT_TRUE(vip.ReceivedVipGift(1));
}

TEST_F(Economy, EnergyRevivesOnlyBelowItsLimitAndIsBoughtWithinTheVipLimit) {
    Configure("Energy", R"([{"id":1,"maxLimit":100,"reviveTime":"0|6|0","resetTime":"5|0|0","times":1,
        "moneyType":"daibi","price":10},{"id":2,"times":2,"moneyType":"daibi","price":30}])");
    // The last revival was at 11:58 and the period is six minutes, so the next is due at 12:04.
    Record(R"({"energy":{"count":100,"buyTimes":1,"lastRevive":@,"lastReset":@}})",
           {kNoon - 2 * kMinute, kNoon});
    LogIn();
    energy().Init();
    energy().StartBackgroundJob();
    // The price rows end at the second purchase, and the fifth costs what that row says.
    EXPECT_EQ(energy().GetEnergyPrice(5)->ItemCounter(), 30);
    energy().SetEnergy(98);
    EXPECT_EQ(energy().TotalReviveTime(), TimeSpan(0, 16, 0));

    // Energy is below its limit here, but the period has not run out, so the timer passes without
    // a request.
    Pass(1.1f);
    EXPECT_THAT(TakeRequests(), IsEmpty());
    // 12:04 completes the period, and the next tick asks for the revival.
    SetServerClock(kNoon + 4 * kMinute);
    Pass(1.1f);
    ExpectSent("area.energyHandler.reviveEnergy {}");
    EXPECT_EQ(energy().Energy(), 100);

    server.Reply("area.energyHandler.buyEnergy", R"({"code":7008})");
    energy().ReqBuyEnergy(this, Note());
    ExpectSent("area.energyHandler.buyEnergy {}");
    server.Reply("area.energyHandler.buyEnergy", R"({"code":200,"update":[{"t":"u","k":"k19.k22","v":2}]})");
    energy().ReqBuyEnergy(this, Note());
    ExpectSent("area.energyHandler.buyEnergy {}");
    // The update of the accepted purchase has brought the count to the limit, so this one is
    // turned down before it is sent.
    energy().ReqBuyEnergy(this, Note());
    EXPECT_THAT(TakeRequests(), IsEmpty());
    // Three purchases leave two answers, so a caller cannot count on one callback for each call.
    EXPECT_THAT(answers, ElementsAre(true, false));
}

TEST_F(Economy, AMalformedEnergyPeriodStartsNoTimer) {
    // A period needs three parts. reviveTime has two and is logged, while resetTime is well formed
    // and adds no second error.
    Configure("Energy", R"([{"id":1,"maxLimit":100,"reviveTime":"6|0","resetTime":"5|0|0"}])");
    LogIn();
    energy().Init();
    EXPECT_THAT(TakeErrors(), ElementsAre("EnergyCfgData::GetTimeSpan: bad time string."));
    energy().StartBackgroundJob();
    Pass(1.1f);
    EXPECT_THAT(TakeRequests(), IsEmpty());
}

TEST_F(Economy, ARefusedUnsentOrLostDrawDoesNotBlockTheNext) {
    const auto draw = [&] { divine().ReqDivineDraw(pay2, Draw::tenTime, nullptr, this, Note()); };
    const std::string request = R"(area.divineHandler.draw {"type":"pay2","opr":"tenTime"})";
    // Nothing is connected yet. Were this draw left marked as running, the ones after the login
    // would be held back.
    draw();
    LogIn();
    server.Reply("area.divineHandler.draw", R"({"code":500})");
    draw();
    // The draw before it is still in flight, so this one is dropped and a single request goes out
    // for the two.
    draw();
    ExpectSent(request);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("500")));

    server.Reply("area.divineHandler.draw", kLevelUp);
    draw();
    ExpectSent(request);
    EXPECT_EQ(Me().GetHeroLevel(), 11);
    EXPECT_THAT(answers, ElementsAre(false, true));

    draw();
    EXPECT_TRUE(divine().isDivining());
    // The reply to this draw will not be waited for: losing the connection ends the draw, or the
    // player could not draw again after reconnecting.
    GameClient::GetInstance().Disconnect();
    EXPECT_FALSE(divine().isDivining());
    TakeErrors();
}

TEST_F(Economy, FreeDrawsWaitForTheirCooldownOrTheDailyReset) {
    divine().Init();
    TakeErrors();
    Record(R"({"divine":{"pay1":{"free":3,"prevTime":1},"pay2":{"prevTime":@}}})", {kNoon - 4 * kMinute});
    // The cooldown of pay1 ended long ago, but its draw waits for the reset at 5: from noon to
    // 05:00 is 17 hours.
    EXPECT_EQ(divine().GetRemainSecondForFree(pay1), 17 * 3600);
    // pay2 has no reset hour and waits for its cooldown: four of its ten minutes are gone, and 360
    // seconds remain.
    EXPECT_EQ(divine().GetRemainSecondForFree(pay2), 360);
    EXPECT_FALSE(divine().NeedNotify());
    // Eleven minutes after its last draw, pay2 is free again, which is enough for a notice.
    SetServerClock(kNoon + 7 * kMinute);
    EXPECT_TRUE(divine().NeedNotify());
}

TEST_F(Economy, LuckyDrawsOfOthersScrollBy) {
    Configure("Spirit", R"([{"id":4,"name":"fox","mpCost":3,"locName":"Fox"}])");
    AddText("Fox", "Nine Tails");
    AddText("UI.Divine.Message", "{0} got {1} {2}");
    LogIn();
    // The data field is a JSON text inside the JSON body and is parsed a second time, hence the
    // escaped quotes. The name shown comes from spId 4 by way of the row's locName.
    Push("onDivineMessage", R"({"data":"[{\"spId\":4,\"nickName\":\"Bo\"}]"})");
    EXPECT_EQ(GameManager::NewsSys().PopMarquee(), "Bo got S Nine Tails");
}

}  // namespace
}  // namespace Tavrin::test
