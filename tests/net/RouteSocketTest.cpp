/*
 * Runs RouteSocketClient against a scripted peer on the loopback address. The fixture turns
 * callbacks into lines of text in a shared list, so tests compare labels and JSON. The handshake
 * to be sent has to be set before the connection is opened. Replies and pushes arrive later, so
 * tests poll for a line, and the polling also calls continueReq to move queued requests on. Tests
 * of malformed messages send a good push afterwards, whose arrival shows that the earlier bytes
 * were dealt with and the connection survived.
 */
#include <random>
#include <thread>

#include "base/Encoding.h"
#include "net/NetTest.h"
#include "net/Replies.h"
#include "net/route/RouteSocketClient.h"

namespace Tavrin::test {
namespace {

using namespace std::chrono_literals;

class RouteSocketTest : public NetTest {
protected:
    // Does not wait for the handshake, so it also serves the tests in which the handshake is
    // refused. Handlers are set before connect, so that no early event is missed.
    void Begin() {
        client = std::make_shared<RouteSocketClient>(kLoopback, server.Port());
        client->on("disconnect", Noting("lost"));
        client->on("onNews", Noting("news"));
        client->on("onBag", Noting("bag"));
        ASSERT_TRUE(client->connect({}, Noting("accepted")));
    }

    void Connect() {
        const size_t before = heard.CountWith("accepted");
        Begin();
        ASSERT_TRUE(Eventually([&] { return heard.CountWith("accepted") > before; }));
    }

    // The label is captured by value because the handler outlives this call. A loss that carries
    // no data reads "lost null".
    RouteSocketClient::Handler Noting(std::string label) {
        return [this, label](const Json& object) { heard.Add(label + " " + object.ToString()); };
    }

    // The wait keeps calling continueReq, so that requests queued behind an answered one can go
    // out meanwhile.
    [[nodiscard]] bool Hears(std::string_view text) {
        return Eventually([&] { return heard.CountWith(text) > 0; }, [&] { client->continueReq(); });
    }

    RoutePeer server;
    SharedLines heard;
    // Declared last and so released first, while the list that its handlers write to still exists.
    std::shared_ptr<RouteSocketClient> client;
};

TEST_F(RouteSocketTest, OneRequestIsInFlightWhileNotifiesPass) {
    server.Withhold("first");
    Connect();
    client->request("first", Json::Object({{"__key__", "k1"}}), Noting("first"));
    client->request("second", Noting("second"));
    // With the reply to "first" withheld, this call must not let "second" out, while the notify
    // after it does pass.
    client->continueReq();
    client->notify("aside", {});
    ASSERT_TRUE(Eventually([&] { return server.Requests().size() >= 2; }));
    EXPECT_THAT(server.TakeRequests(), ElementsAre(R"(first {"__key__":"k1"})", "aside {}"));

    // The reply carries another __key__, yet the handler is to see k1, the key its own request was
    // made with.
    server.Release(R"({"__key__":"theirs","code":200})");
    ASSERT_TRUE(Hears("second"));
    EXPECT_THAT(heard.All(),
                ElementsAre("accepted {}", R"(first {"__key__":"k1","code":200})", R"(second {"code":200})"));
}

TEST_F(RouteSocketTest, RouteCodesAndLongIdsSurviveAPeerThatSendsByteByByte) {
    // 258 is 0x0102, two unequal bytes, so a swapped byte order would show. The version entry is
    // text and must not be taken for a route code.
    server.SetHandshake(R"({"code":200,"sys":{"dict":{"version":"x","ask":258,"onNews":7}},"user":{"a":1}})");
    server.SendOneByteAtATime();
    Connect();
    // Ids from 128 on no longer fit into seven bits and take a second byte, which the last three
    // requests cover.
    for (int i = 1; i <= 130; ++i) client->request("ask", Noting(fmt::format("reply{}", i)));
    ASSERT_TRUE(Hears("reply130"));
    EXPECT_EQ(server.Received().back()["id"].AsInt(), 130);
    EXPECT_TRUE(server.Received().back()["coded"].AsBool());
    server.Push("onNews", R"({"text":"捷报"})");
    EXPECT_TRUE(Hears(R"(news {"text":"捷报"})"));
    EXPECT_EQ(heard.All().front(), R"(accepted {"a":1})");
}

TEST_F(RouteSocketTest, WhatCannotBeSentDoesNotBlockTheQueue) {
    Connect();
    // A route has at most 255 bytes, and a package gives its size in three bytes, at most
    // 16777215. The text of 1 << 24 characters alone is one more than that.
    EXPECT_THROW(client->request(std::string(256, 'r'), Noting("never")), ProtocolError);
    EXPECT_THROW(client->request("huge", Json::Object({{"a", std::string(1 << 24, 'x')}}), Noting("never")),
                 ProtocolError);
    // If a refused request were still counted as in flight, this one would never be sent.
    client->request(std::string(255, 'r'), Noting("longest"));
    EXPECT_TRUE(Hears("longest"));
}

TEST_F(RouteSocketTest, MalformedMessagesAreDroppedAndTheConnectionGoesOn) {
    Connect();
    const std::string messages[] = {
        "",                                              // no flag
        "0e7b7d",                                        // unknown type
        "04ffffffffff017b7d",                            // an id of six bytes
        "04ffffffff7f7b7d",                              // an id over 32 bits
        "06ff6162",                                      // a route longer than the message
        "0712347b7d",                                    // an unknown route code
        "0601617b",                                      // broken JSON
        "060161" + base::ToHex(std::string(5000, '[')),  // deep JSON
    };
    // Two hex digits make a byte: "0e7b7d" has six, so its header becomes 04000003.
    for (const std::string& message : messages)
        server.SendRaw(fmt::format("04{:06x}{}", message.size() / 2, message));
    server.SendRaw(
        "0400000404637b7d"
        "63000001ff");  // A reply to nothing, and an unknown package.
    server.Push("onNews", "{}");
    ASSERT_TRUE(Hears("news"));
    EXPECT_THAT(TakeErrors(), testing::AllOf(testing::SizeIs(std::size(messages)),
                                             testing::Each(HasSubstr("Dropped a message"))));
}

TEST_F(RouteSocketTest, DescribedRoutesTravelInTheBinaryFormAndBadBodiesAreDropped) {
    // Under protos, "client" describes the bodies of requests and "server" those of replies and
    // pushes; the numbers are the fields' tags. Pos belongs to one route, while Item and Node
    // serve the whole server side. onBag has a route code, onTree has none.
    server.SetHandshake(R"({"code":200,"sys":{"dict":{"onBag":9},"protos":{
        "client":{"area.bag.use":{"required uInt32 id":1,"optional sInt32 delta":2,"repeated string tags":3,
                                  "optional Pos at":4,"repeated int32 steps":5,
                                  "message Pos":{"required float x":1,"required double y":2}}},
        "server":{"area.bag.use":{"required int32 code":1,"repeated uInt32 ids":2,"optional Item item":3},
                  "onBag":{"repeated Item items":1},"onTree":{"optional Node root":1},
                  "message Item":{"required string name":1,"optional int32 count":2},
                  "message Node":{"optional Node next":1}}}}})");
    server.Reply("area.bag.use", R"({"code":200,"ids":[1,300,4294967295],"item":{"name":"剑","count":-2}})");
    Connect();

    // The fractions are exact in binary, so the texts can be compared. The field "unknown" is not
    // described and is therefore absent from what arrives.
    client->request("area.bag.use",
                    Json::Parse(R"({"id":7,"delta":-2147483648,"tags":["甲","b"],"at":{"x":1.5,"y":-2.25},
                                    "steps":[-1,0,65536],"unknown":1})"),
                    Noting("used"));
    ASSERT_TRUE(Hears("used"));
    const Json sent = server.Received().back();
    EXPECT_TRUE(sent["binary"].AsBool());
    EXPECT_EQ(
        sent["body"].ToString(),
        R"({"id":7,"delta":-2147483648,"tags":["甲","b"],"at":{"x":1.5,"y":-2.25},"steps":[-1,0,65536]})");
    EXPECT_THAT(heard.All().back(),
                testing::Eq(R"(used {"code":200,"ids":[1,300,4294967295],"item":{"name":"剑","count":-2}})"));
    EXPECT_THROW(client->request("area.bag.use", Json::Object({{"delta", 1}}), Noting("never")),
                 ProtocolError);

    std::string deep;  // Forty nodes inside each other.
    // Each round puts the tag and the size so far in front: 0a00, then 0a020a00. The last size
    // written is 78, which fits one byte, so the depth is all that is wrong.
    for (int level = 0; level < 40; ++level) deep = fmt::format("0a{:02x}", deep.size() / 2) + deep;
    const std::string bodies[] = {
        "0a7f",            // a count past the end
        "08",              // a message field as a number
        "0affffffffff01",  // a count of six bytes
        deep,
    };
    for (const std::string& body : bodies) {
        // onTree goes by its name, preceded by the length 06; the other bodies use onBag's code 9
        // in two bytes.
        const std::string message = (body == deep ? "0606" + base::ToHex("onTree") : "070009") + body;
        server.SendRaw(fmt::format("04{:06x}{}", message.size() / 2, message));
    }
    server.Push("onBag", R"({"items":[{"name":"a"},{"name":"b","count":3}]})");
    ASSERT_TRUE(Hears("bag"));
    EXPECT_EQ(heard.All().back(), R"(bag {"items":[{"name":"a"},{"name":"b","count":3}]})");
    EXPECT_THAT(TakeErrors(), testing::AllOf(testing::SizeIs(std::size(bodies)),
                                             testing::Each(HasSubstr("Dropped a message"))));
}

TEST_F(RouteSocketTest, GarbageAndAHangUpMidFrameEndInOneLoss) {
    std::mt19937 random(1);
    // Frames with a proper header around eight random bytes. Each adds 24 digits, so the loop ends
    // after 834 frames with 20016 digits.
    std::string garbage;
    while (garbage.size() < 20000) garbage += fmt::format("04000008{:08x}{:08x}", random(), random());
    Connect();
    // The last header announces 16777215 bytes and only two follow, so the hang-up falls inside a
    // frame.
    server.SendRaw(garbage + "04ffffff0102");
    server.HangUp();
    ASSERT_TRUE(Hears("lost null"));
    client->disconnect();
    EXPECT_EQ(heard.CountWith("lost"), 1u);
    EXPECT_FALSE(client->isConnected());
    // The number of errors that random bytes cause is left open, so they are taken out uncounted.
    TakeErrors();
}

TEST_F(RouteSocketTest, BadHandshakesAreRefused) {
    // 4294968 seconds are 4294968000 ms, just beyond 32 bits, and 65536 is one more than a
    // two-byte route code can hold.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"code":500,"sys":{}})", "refused or malformed"},
        {R"({"code":200})", "refused or malformed"},
        {R"({"code":200,"sys":{"heartbeat":4294968}})", "refused or malformed"},
        {R"({"code":200,"sys":{"dict":{"a":65536}}})", "refused or malformed"},
    };
    for (const auto& [reply, error] : cases) {
        const size_t before = log.CountWith(error);
        server.SetHandshake(reply);
        Begin();
        // The binding is copied into a capture of its own, as not every compiler lets a lambda
        // capture a structured binding directly.
        ASSERT_TRUE(Eventually([&, error = error] { return log.CountWith(error) > before; })) << reply;
        EXPECT_EQ(TakeErrors().size(), 1u);
    }
    EXPECT_THAT(heard.All(), IsEmpty());
}

TEST_F(RouteSocketTest, AHostNameIsALoggedFailure) {
    EXPECT_FALSE(std::make_shared<RouteSocketClient>("localhost", server.Port())->connect());
    EXPECT_TRUE(Logged("RouteSocketClient::initClient: unable to connect to server: "));
}

TEST_F(RouteSocketTest, AKickSilencesTheConnectionWithoutALoss) {
    Connect();
    server.SendRaw(
        "05000000"
        "0400000a06066f6e4e6577737b7d");  // A kick, then a push.
    // Notifies go out until the kick has been read.
    const auto notifyIsDropped = [&] {
        // Counted before the notify is sent, so an unchanged count 50 ms later means that it did
        // not arrive.
        const size_t before = server.Requests().size();
        client->notify("aside", {});
        std::this_thread::sleep_for(50ms);
        return server.Requests().size() == before;
    };
    ASSERT_TRUE(Eventually(notifyIsDropped));
    EXPECT_THAT(heard.All(), ElementsAre("accepted {}"));
    // After a kick, the loss is reported only once the client itself disconnects.
    client->disconnect();
    EXPECT_THAT(heard.All(), ElementsAre("accepted {}", "lost null"));
}

// The heartbeat's seconds may have a fraction: 1.5 ticks every 1500 ms.
TEST_F(RouteSocketTest, SilenceEndsTheConnectionAtTheThirdTick) {
    server.SetHandshake(R"({"code":200,"sys":{"heartbeat":1.5}})");
    const auto start = std::chrono::steady_clock::now();
    Connect();
    ASSERT_TRUE(Hears("lost"));
    EXPECT_GE(std::chrono::steady_clock::now() - start, 4500ms);
    // The ticks fall at 1500, 3000 and 4500 ms. The first two send a heartbeat, the third ends the
    // connection instead.
    EXPECT_EQ(std::ranges::count_if(server.Received(),
                                    [](const Json& frame) { return frame["kind"].Text() == "heartbeat"; }),
              2);
    EXPECT_NE(client->getLastHeartbeatTime(), base::DateTime::MinValue());
}

}  // namespace
}  // namespace Tavrin::test
