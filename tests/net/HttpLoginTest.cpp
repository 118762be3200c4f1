/*
 * Checks the HTTP side of the log-in: server lists, redirects, certificate checks, the handling of
 * secrets, and replies that fail or come late. Requests go out through SystemLogin or HttpManager,
 * and their callbacks run from SystemLogin::Update, so a test has to keep calling Update to get an
 * answer. One group of tests talks over HTTPS to a peer process, and the other to a handler inside
 * this process whose reply the test sets beforehand. Both share a fixture that collects the answer
 * codes.
 */
#include "base/Files.h"
#include "core/GameManager.h"
#include "core/debug/OutLogBehaviour.h"
#include "engine/platform/Application.h"
#include "engine/platform/Settings.h"
#include "net/NetTest.h"
#include "net/login/HttpManager.h"
#include "net/login/SystemLogin.h"
#include "player/account/UserDataManager.h"

namespace Tavrin::test {
namespace {

using engine::Application;
using engine::Settings;

constexpr const char* kSignedIn =
    R"({"code":200,"uid":"u7","token":"t0ps3cret","openId":"o7","clusters":[4,2]})";

// Builds a list reply with the ids 1 to count, of which 1 to recommended are marked:
// ServerList(13, 12) leaves only s13 unmarked. Ids are added from the highest down, so a result in
// ascending order was put in order by the client.
std::string ServerList(int count, int recommended) {
    Json servers = Json::Object();
    for (int id = count; id >= 1; --id)
        servers.Set(fmt::format("s{}", id),
                    Json::Object({{"id", id}, {"recommand", id <= recommended ? 1 : 0}}));
    return Json::Object({{"code", 200}, {"serverInfo", Json::Object({{"serverList", servers}})}}).ToString();
}

class LoginTest : public NetTest {
protected:
    static SystemLogin& Login() { return GameManager::LoginSys(); }

    Callback<int> Answer() {
        return [this](int code) { answers.push_back(code); };
    }

    // Drives Update until an answer arrives and returns its code, or -1 if none comes in time. The
    // extra Update afterwards would bring out a second answer to the same request, which the size
    // check then reports. Old answers are cleared here, after the request was made, so an answer
    // given inside the request call itself would be lost.
    int Await() {
        answers.clear();
        if (!Eventually([&] { return !answers.empty(); }, [] { Login().Update(); })) return -1;
        Login().Update();
        EXPECT_EQ(answers.size(), 1u);
        return answers.front();
    }

    int ListServers() {
        Login().ReqServerList(Answer());
        return Await();
    }

    std::vector<int> answers;
};

// Against tests/peers/login_server.py.
class HttpsLoginTest : public LoginTest {
protected:
    void SetUp() override {
        LoginTest::SetUp();
        server.emplace("login_server.py", std::vector{Application::DataFolder()});
        Trust("peer");
        Aim(kLoopback);
    }

    static void Trust(const std::string& name) {
        Settings::Set("caFile", Application::DataFolder() + "/" + name + ".pem");
    }
    void Aim(const char* host) {
        HttpManager::GetInstance().SetServerURL(fmt::format("https://{}:{}/", host, server->Address()));
    }
    // The peer serves the last text again when the list runs out. The endless redirect and the
    // three log-ins on one kSignedIn depend on that.
    void Replies(std::initializer_list<Json> texts) { server->Ask({"set_replies", Json::Array(texts)}); }

    // Optional because the process can start only in SetUp, once the engine knows its data folder.
    std::optional<PeerProcess> server;
};

TEST_F(HttpsLoginTest, ARedirectIsFollowedAndAnsweredOnce) {
    // The redirect is a JSON reply with code 201, not an HTTP status, and it leads back to the
    // same peer, so that both requests are counted in one place.
    const std::string redirect =
        fmt::format(R"({{"code":201,"host":"127.0.0.1","port":{}}})", server->Address());
    Replies({redirect, ServerList(2, 0)});
    EXPECT_EQ(ListServers(), 200);
    const Json requests = server->Ask({"received"});
    ASSERT_EQ(requests.Size(), 2);
    EXPECT_EQ(requests[1]["path"].Text(), "/getServerList");
    EXPECT_THAT(requests[1]["form"].Keys(), ElementsAre("app", "platform", "version", "operator", "channel"));

    Replies({redirect});
    EXPECT_EQ(ListServers(), 400) << "redirects come to an end";
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Bad redirect")));
}

TEST_F(HttpsLoginTest, ARedirectGoesOnlyToAPlainHostAndAPort) {
    // The bad hosts are paired with the peer's real port, so that a redirect followed by mistake
    // could reach the peer and raise its request count. The bad ports lie just outside the valid
    // range of 1 to 65535.
    const std::string port = server->Address();
    const std::string targets[] = {
        fmt::format(R"("host":"127.0.0.1/x?","port":{})", port),
        fmt::format(R"("host":"me@127.0.0.1","port":{})", port),
        fmt::format(R"("host":"","port":{})", port),
        R"("host":"127.0.0.1","port":0)",
        R"("host":"127.0.0.1","port":65536)",
    };
    for (const std::string& target : targets) {
        Replies({R"({"code":201,)" + target + "}"});
        EXPECT_EQ(ListServers(), 400) << target;
    }
    EXPECT_EQ(server->Ask({"received"}).Size(), std::ssize(targets)) << "no redirect was followed";
    EXPECT_THAT(TakeErrors(), testing::AllOf(testing::SizeIs(std::size(targets)),
                                             testing::Each(HasSubstr("Bad redirect"))));
}

TEST_F(HttpsLoginTest, AnUntrustedServerGetsNothing) {
    // The first attempt trusts the right authority but uses another host name; the second uses the
    // right name but trusts another authority. Each must fail before a request is sent, so the
    // peer counts none.
    Aim("localhost");
    EXPECT_EQ(ListServers(), 400);
    Aim(kLoopback);
    Trust("stranger");
    EXPECT_EQ(ListServers(), 400);
    EXPECT_EQ(server->Ask({"received"}).Size(), 0);
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("HttpManager::ProcessMsg: error is "), testing::_));
}

TEST_F(HttpsLoginTest, SecretsReachTheServerButNeitherTheLogNorTheDisk) {
    // The file log has to be running before the first log-in, or the search for secrets in it
    // would prove nothing.
    OutLogBehaviour::CheckActive();
    Step();
    Settings::Set("passwordSalt", "salt");
    Replies({kSignedIn});
    Login().ReqLogin("liubei", "pw密", Answer());
    ASSERT_EQ(Await(), 200);
    const std::string digest = "d707caf350b501fe9a3c504a814a6ae2ba32dc57";  // printf 'pw?salt' | sha1sum
    EXPECT_EQ(server->Ask({"received"})[0]["form"]["password"].Text(), digest);
    EXPECT_THAT(Login().playerClusterIdList, ElementsAre(2, 4));
    EXPECT_TRUE(Login().UserRegistered());
    EXPECT_THAT(*base::ReadFile(UserDataManager::playerAccountFile()), testing::Not(HasSubstr(digest)));
    EXPECT_EQ(std::filesystem::status(UserDataManager::playerAccountFile()).permissions(),
              std::filesystem::perms{0600});

    Login().ReqQorvLogin("o1", "t0ps3cret", Answer());
    EXPECT_EQ(Await(), 200);
    Login().ReqI4Login("t0ps3cret", Answer());
    EXPECT_EQ(Await(), 200);
    EXPECT_EQ(UserDataManager::ThePlayerAccount().OpenId, "o7");
    Step();
    const std::string outLog = base::ReadFile(Application::DataFolder() + "/outLog.txt").value_or("");
    // Proves that the log file was written and covers the last log-in, so the search for the token
    // below cannot pass on an empty text.
    EXPECT_THAT(outLog, HasSubstr("SystemLogin::OnI4Login: Result "));
    EXPECT_THAT(outLog, testing::Not(HasSubstr("t0ps3cret")));
}

// Against a service in this process, which gives `reply`.
class LoginRepliesTest : public LoginTest {
protected:
    void SetUp() override {
        LoginTest::SetUp();
        // The handler reads reply when a request arrives, so a test can change it between requests
        // without registering the handler again.
        engine::WebRequest::Serve("", [this](const engine::HttpRequest& request) {
            lastForm = request.form->UrlEncoded();
            return engine::HttpReply::Ok(reply);
        });
    }

    // For cases in which no answer is due, where Await would run into its time limit. Several
    // rounds also give a callback the chance to run twice by mistake.
    static void Poll() {
        for (int i = 0; i < 3; ++i) Login().Update();
    }

    std::string reply;
    std::string lastForm;
};

TEST_F(LoginRepliesTest, TheNewestTenRecommendedServersAreKeptAndOneIsOffered) {
    EXPECT_FALSE(Login().GetUserServerInfo());
    reply = ServerList(13, 12);
    // Listing twice shows that a new list replaces the old one. Of the marked ids 1 to 12 the ten
    // highest stay, 3 to 12, so the front is 3 and the server on offer is 12.
    ListServers();
    ASSERT_EQ(ListServers(), 200);
    ASSERT_EQ(Login().recommandSrvList.size(), 10u);
    EXPECT_EQ(Login().recommandSrvList.front().serverId, 3);
    EXPECT_EQ(Login().GetUserServerInfo()->serverId, 12);

    // With no server marked, the highest id of the whole list is offered, here 13. A server id
    // stored for the player goes before both rules.
    reply = ServerList(13, 0);
    ListServers();
    EXPECT_EQ(Login().GetUserServerInfo()->serverId, 13);
    UserDataManager::GetInstance().SetPlayerServerId(2);
    EXPECT_EQ(Login().GetUserServerInfo()->serverId, 2);
}

TEST_F(LoginRepliesTest, OtherListRepliesAnswerWithTheirCodes) {
    const std::string usualServer = HttpManager::GetInstance().ServerURL();
    const std::pair<std::string, int> cases[] = {
        {"<html>", 400},
        {R"({"code":200})", 400},
        {R"({"code":200,"serverInfo":{}})", 400},
        {ServerList(0, 0), 400},
        {R"({"code":201,"host":"a.test/x?","port":443})", 400},
        {R"({"code":201,"host":"a.test","port":65536})", 400},
        {R"({"code":777})", 777},
        {R"({"code":1005,"downloadUrl":"u","md5":"m","size":12})", 1005},
    };
    for (const auto& [text, code] : cases) {
        reply = text;
        EXPECT_EQ(ListServers(), code) << text;
    }
    // The two refused redirects in the table must not leave their host behind as the new server
    // address.
    EXPECT_EQ(HttpManager::GetInstance().ServerURL(), usualServer);
    using testing::Pair;
    EXPECT_THAT(Login().updateInfoFilePost,
                ElementsAre(Pair("downloadUrl", "u"), Pair("md5", "m"), Pair("size", "12")));
    EXPECT_EQ(TakeErrors().size(), 4u);
}

TEST_F(LoginRepliesTest, APlatformLoginAnswersOnlyInTimeAndWithSuccess) {
    reply = R"({"code":500})";
    Login().ReqPlatformLogin("access#open", Answer());
    Poll();
    reply = kSignedIn;
    Login().ReqPlatformLogin("access#open", Answer());
    // Moves the clock past the time limit before Update can deliver the good reply, so the
    // callback must stay silent, as it did for code 500.
    Pass(5.1f);
    Poll();
    EXPECT_THAT(answers, IsEmpty());

    Login().ReqPlatformLogin("access#open", Answer());
    EXPECT_EQ(Await(), 200);
    // The argument is split at the #: the first half is sent as the access token and the second is
    // kept as the open id. That is why OpenId becomes open and not the o7 of the reply.
    EXPECT_EQ(lastForm, "accessToken=access&operator=drummel");
    EXPECT_EQ(UserDataManager::ThePlayerAccount().OpenId, "open");

    Login().ReqBind("bound#guest");
    Poll();
    EXPECT_EQ(lastForm, "accessToken=bound&guestAccessToken=guest&uid=u7&token=t0ps3cret");
    EXPECT_EQ(Login().AccessToken(), "bound");
}

TEST_F(LoginRepliesTest, ACallbackThatThrowsRunsOnceAndHoldsUpNoOther) {
    reply = "{}";
    HttpManager::GetInstance().PostMessage("a", {}, [](const Json&) { throw std::runtime_error("broken"); });
    HttpManager::GetInstance().PostMessage("b", {}, [this](const Json&) { answers.push_back(1); });
    // Update runs three times, so a throwing callback that stayed in the queue would log broken
    // more than once.
    Poll();
    EXPECT_THAT(TakeErrors(), ElementsAre("broken"));
    EXPECT_EQ(answers.size(), 1u);
}

}  // namespace
}  // namespace Tavrin::test
