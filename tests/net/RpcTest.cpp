/*
 * Tests the rpc layer from the bottom up: the byte buffer, calls in both directions, then the
 * socket and connection beneath them. Packets that arrive are handed over only when
 * rpc::updateAllRPC or a socket's update is called, so waits keep calling one of these. Tests that
 * send bad packets follow them with a good call or watch for the connection to end, which fixes
 * the moment at which errors can be counted.
 */
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "net/NetTest.h"
#include "net/RpcPeer.h"
#include "net/rpc/rpc.h"
#include "net/tcp/TcpConnection.h"

namespace Tavrin::test {
namespace {

using Net::Packet::ByteBuffer;
using Net::Packet::Opcodes;

// 'A' takes two bytes, "hi" a two-byte length and two characters, and -2 four bytes: ten of the
// twelve. "x" would need three more, so it is refused, and the size stays at ten because not even
// its length is written.
TEST(ByteBufferTest, HoldsLittleEndianValuesWithinItsCapacity) {
    ByteBuffer buffer(12);
    buffer.W('A');
    buffer.W("hi");
    buffer.W(-2);
    // The length is given explicitly, as the text contains zero bytes that would otherwise end it.
    EXPECT_EQ(buffer.written(), std::string_view("A\0\2\0hi\xfe\xff\xff\xff", 10));
    EXPECT_THROW(buffer.W("x"), ProtocolError);
    EXPECT_EQ(buffer.size(), 10);

    EXPECT_EQ(buffer.R<std::uint16_t>(), 'A');
    EXPECT_EQ(buffer.R<std::string>(), "hi");
    EXPECT_EQ(buffer.R<int>(), -2);
    // All ten bytes have been read, so even the smallest value is too much.
    EXPECT_THROW(buffer.R<bool>(), ProtocolError);
}

// Keeps the opcode of the last packet a socket handed over.
struct LastPacket : Net::Handler {
    void onPacket(Net::Packet::WorldPack& pack) override { last = pack.opcode(); }
    // MSG_NONE means that nothing has been handed over yet.
    Opcodes last = Opcodes::MSG_NONE;
};

class RpcTest : public NetTest {
protected:
    void Connect() {
        // A test may connect several times and the list keeps old lines, so the wait is for one
        // greeting more than before.
        const size_t before = heard.CountWith("hello");
        game().regist("onConnected", base::Delegate<void()>([this] { heard.Add("hello"); }));
        game().regist("c_say",
                      base::Delegate<void(std::string)>([this](std::string text) { heard.Add(text); }));
        game().connecting(kLoopback, server.Port());
        ASSERT_TRUE(Eventually([&] { return heard.CountWith("hello") > before; }, rpc::updateAllRPC));
    }

    // Everything that the server has sent so far is dispatched.
    void Drain() {
        // The number of lines heard so far makes the mark a new one. The connection keeps the
        // order, so once the mark is heard, whatever was sent before it has been dispatched.
        const std::string mark = fmt::format("mark{}", heard.All().size());
        server.Call("c_say", {mark});
        ASSERT_TRUE(Eventually([&] { return heard.CountWith(mark) > 0; }, rpc::updateAllRPC));
    }

    static rpc& game() { return rpc::Instance(); }

    RpcPeer server;
    SharedLines heard;
};

TEST_F(RpcTest, ArgumentsTravelInTheirSmallestType) {
    Connect();
    game().callServerMethod("s_logon", {"acc", "", -1});
    // The codes checked below follow the value, not the declared type: 32767 is an int but gets
    // code 2 like the std::int16_t, and 32768 gets 3. The uint16 65535 is too large for a signed
    // 16-bit value and also gets 3.
    game().callServerMethod("s_all", {true, 32767, -32768, 32768, -32769, std::uint16_t{65535}, 4000000000u,
                                      std::uint64_t{1} << 40, std::int16_t{-5}, "字"});
    EXPECT_THAT(server.Take(2),
                Contains(R"(s_all[true,32767,-32768,32768,-32769,65535,4000000000,1099511627776,-5,"字"])"));
    EXPECT_EQ(server.Received()[0]["hex"].Text(), "1a0022000000a40000000700735f6c6f676f6e03006163630000ffff");
    EXPECT_EQ(server.Received()[1]["codes"].ToString(), "[1,2,2,3,3,3,6,7,2,4]");

    // Eleven arguments are one more than the call above carries, and a text's two-byte length ends
    // at 65535. Both calls return false and log one error each, while the connection stays up.
    EXPECT_FALSE(game().callServerMethod("s_many", rpc::Arguments(11, 0)));
    EXPECT_FALSE(game().callServerMethod("s_long", {std::string(70000, 'x')}));
    EXPECT_EQ(TakeErrors().size(), 2u);
    EXPECT_TRUE(game().isConnected());
}

TEST_F(RpcTest, ValuesWidenAndABadCallFailsAlone) {
    server.SendOneByteAtATime();
    Connect();
    game().regist("c_sum", base::Delegate<void(int, std::int64_t)>(
                               [this](int a, std::int64_t b) { heard.Add(fmt::format("sum {}", a + b)); }));
    // Both numbers are sent in smaller types than the delegate takes and are widened, giving
    // 100001. In the next call 1 << 40 does not fit an int, so the delegate must not run.
    server.Call("c_sum", {1, 100000});
    server.Call("c_sum", {std::int64_t{1} << 40, 1});
    server.Call("c_sum", {1});
    server.Call("c_sum", {1, 2, 3, 4, 5, 6, 7, 8, 9});
    server.Call("c_nobody");
    server.SendRaw("0b002300000004000000010061");  // The text that the mask announces is missing.
    server.SendRaw("0b0023000000ffffffff010061");  // The mask has no end.
    Drain();
    EXPECT_EQ(heard.CountWith("sum"), 1u);
    EXPECT_THAT(heard.All(), Contains("sum 100001"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("do not fit"), HasSubstr("do not fit"),
                                          HasSubstr("ends too early"), HasSubstr("has no end")));
    // An unknown name is logged, but is not among the errors counted above.
    EXPECT_TRUE(Logged("can not find client function[c_nobody]."));
}

TEST_F(RpcTest, NamesAreAnnouncedOnceAndThenCoded) {
    Connect();
    // From here on, the first use of a name sends r_uk with a key for it, and calls then carry the
    // key. Two calls therefore make three packets.
    game().initRPCFilter();
    game().callServerMethod("s_go", {1});
    game().callServerMethod("s_go", {2});
    EXPECT_THAT(server.Take(3), ElementsAre(R"(r_uk["1","s_go"])", "1[1]", "1[2]"));

    // The same works the other way: the server announces "7" for c_say and then calls it by the
    // key. With r_qurryKey it asks what "1" means, and the client announces that name again.
    server.Call("r_uk", {"7", "c_say"});
    server.Call("7", {"coded"});
    server.Call("r_qurryKey", {"1"});
    Drain();
    EXPECT_THAT(heard.All(), Contains("coded"));
    EXPECT_EQ(rpc::getRpcStringTranslate("7"), "c_say");
    EXPECT_THAT(server.Take(1), ElementsAre(R"(r_uk["1","s_go"])"));
}

TEST_F(RpcTest, AnOfflineCallIsResentOnceUnderItsFullName) {
    // The call returns false but is kept for resend.
    EXPECT_FALSE(game().callServerMethod("s_buy", {3}));
    EXPECT_EQ(server.OpenConnections(), 0);
    Connect();
    game().initRPCFilter();
    // The kept call goes out under its full name although the filter is on. The second resend must
    // find nothing; s_end is sent after both, so a repeated s_buy would appear before it.
    game().resend();
    game().resend();
    game().callServerMethodNoNeedResend("s_end", {});
    EXPECT_THAT(server.Take(2), ElementsAre("s_buy[3]", "s_end[]"));
}

TEST_F(RpcTest, AHostilePeerOnlyLosesItsConnection) {
    const std::string filler(2 * 11000, 'a');
    for (const std::string& bytes :
         {"ffff23000000" + filler, "010023000000" + filler, std::string("200023")}) {
        Connect();
        server.SendRaw(bytes);
        // Only the third text is shorter than the filler. It is an unfinished packet that the
        // client would go on waiting for, so the server has to hang up; with the others the client
        // ends the connection.
        if (bytes.size() < filler.size()) server.HangUp();
        ASSERT_TRUE(Eventually([] { return !game().isConnected(); }, rpc::updateAllRPC));
        EXPECT_THAT(TakeErrors(), Contains("NetErrorCode.NET_RECV_ERROR"));
    }
    EXPECT_TRUE(Logged("packetSize<4!!"));
}

TEST_F(RpcTest, TheSocketPingsAndReportsAFailedAttempt) {
    // The socket is given a plain pointer to the handler. Declared before the socket, the handler
    // is destroyed after it.
    LastPacket handler;
    const auto socket = std::make_shared<Net::Socket>();
    socket->setHandler(&handler);
    socket->TryToConnect(kLoopback, 1, 2000);
    ASSERT_TRUE(
        Eventually([&] { return handler.last == Opcodes::SMSG_CONNECT_FAILED; }, [&] { socket->update(); }));

    socket->Connect("localhost", server.Port());
    ASSERT_TRUE(socket->connected());
    // SendPing is called over and over, but a second ping is sent only once the first has its
    // pong.
    EXPECT_TRUE(Eventually([&] { return server.Received().size() >= 2; }, [&] { socket->SendPing(); }))
        << "a pong allows the next ping";
    socket->Destory();
    // No pong can come after Destory, so a further ping finds the one before it unanswered and
    // logs that.
    socket->SendPing();
    socket->SendPing();
    EXPECT_TRUE(Logged("did not get ack for ping id"));
}

TEST_F(RpcTest, APongBeforeAnyPingIsTimedFromTheSocketsMaking) {
    LastPacket handler;
    const auto socket = std::make_shared<Net::Socket>();
    socket->setHandler(&handler);
    socket->Connect("localhost", server.Port());
    ASSERT_TRUE(socket->connected());
    // A pong for id 0, then any packet, which is handed over only after the pong was read.
    server.SendRaw(
        "0800dd010000"
        "00000000");
    server.SendRaw("040023000000");
    ASSERT_TRUE(Eventually([&] { return handler.last != Opcodes::MSG_NONE; }, [&] { socket->update(); }));
    constexpr std::uint32_t kMinute = 60'000;
    // If the pong were timed from a start of zero, the latency would be the clock's whole reading.
    // A minute leaves ample room for a slow machine.
    EXPECT_LT(socket->latency(), kMinute);
}

// A listener whose queue of connections is full, so that the next attempt gets no answer.
class FullListener {
public:
    FullListener() {
        // Port 0 lets the system choose a free port. getsockname then writes the chosen one into
        // the address, which has to happen before filler_ connects to it.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        const auto named = reinterpret_cast<sockaddr*>(&address);
        // A backlog of 0 still leaves room for one waiting connection on Linux, and filler_ takes
        // it.
        if (bind(listener_, named, length) != 0 || listen(listener_, 0) != 0 ||
            getsockname(listener_, named, &length) != 0 || connect(filler_, named, length) != 0)
            throw std::runtime_error("no listener");
        port_ = ntohs(address.sin_port);
    }
    ~FullListener() {
        close(filler_);
        close(listener_);
    }

    int Port() const { return port_; }
    // Takes the waiting connection in, which leaves room for one more.
    void MakeRoom() { close(accept(listener_, nullptr, nullptr)); }

private:
    int listener_ = socket(AF_INET, SOCK_STREAM, 0);
    int filler_ = socket(AF_INET, SOCK_STREAM, 0);
    int port_ = 0;
};

TEST_F(RpcTest, AnAttemptThatTimesOutMayBeFollowedByOneThatConnects) {
    using Outcome = TcpConnection::Attempt::Outcome;
    FullListener listener;
    TcpConnection connection;
    const auto attempt = [&](std::chrono::milliseconds timeout) {
        return connection.Connect(kLoopback, listener.Port(), TcpConnection::Family::IPv4,
                                  TcpConnection::NameLookup::No, timeout);
    };
    // The same TcpConnection is used for both attempts, so a timeout must leave it fit for
    // another.
    EXPECT_EQ(attempt(std::chrono::milliseconds(300)).outcome, Outcome::TimedOut);
    EXPECT_FALSE(connection.IsConnected());
    listener.MakeRoom();
    EXPECT_EQ(attempt(std::chrono::seconds(5)).outcome, Outcome::Connected);
    // The listener never accepts this connection, but the system has completed it, so sending
    // works.
    EXPECT_TRUE(connection.Send("hello"));

    LastPacket handler;
    const auto socket = std::make_shared<Net::Socket>();
    socket->setHandler(&handler);
    FullListener silent;
    const auto start = std::chrono::steady_clock::now();
    socket->TryToConnect(kLoopback, silent.Port(), 300);
    ASSERT_TRUE(
        Eventually([&] { return handler.last == Opcodes::SMSG_CONNECT_FAILED; }, [&] { socket->update(); }));
    // The failure must not be reported before the 300 ms given to the attempt are over.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(300));
    EXPECT_FALSE(socket->connecting());
}

TEST_F(RpcTest, AServerOnlyOnIPv6IsReachedWithoutAReportedFailure) {
    RpcPeer six("::1");
    LastPacket handler;
    const auto socket = std::make_shared<Net::Socket>();
    socket->setHandler(&handler);
    socket->TryToConnect("::1", six.Port(), 2000);
    ASSERT_TRUE(Eventually([&] { return socket->connected(); }));
    EXPECT_TRUE(Eventually([&] { return !six.Received().empty(); }, [&] { socket->SendPing(); }));
    // Packets reach the handler only through update, so without this call the check below could
    // not notice a reported failure.
    socket->update();
    EXPECT_NE(handler.last, Opcodes::SMSG_CONNECT_FAILED);
}

}  // namespace
}  // namespace Tavrin::test
