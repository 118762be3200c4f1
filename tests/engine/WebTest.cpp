/*
 * Runs web requests against a small HTTP server inside the test process and checks what they
 * report. A test gives the server the text that ends the expected request and a canned reply,
 * sends a request to its URL and polls until it is done. The server works on a thread of its own
 * and hands the raw request back through a future. The last test needs no server: files and
 * handlers in the process answer it.
 */
#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <thread>

#include "base/Files.h"
#include "engine/EngineTest.h"
#include "engine/platform/Application.h"
#include "engine/web/WebRequest.h"

namespace engine {
namespace {

using testing::ContainsRegex;
using testing::HasSubstr;
using testing::StartsWith;
using WebTest = EngineTest;

// Answers one request on a loopback port, once it has read up to `lastText`.
class OneShotServer {
public:
    OneShotServer(const std::string& lastText, const std::string& reply) {
        // The port is left at 0, so the system picks a free one, which getsockname reads back for
        // the URL.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(listener_, reinterpret_cast<sockaddr*>(&address), size), 0);
        // Listening starts before the URL is handed out, so a client that connects before the
        // thread reaches accept waits in the backlog instead of being refused.
        listen(listener_, 1);
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
        url_ = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
        // async copies both strings into the task, which may outlive the constructor's arguments.
        request_ = std::async(std::launch::async, &OneShotServer::Serve, this, lastText, reply);
    }

    ~OneShotServer() {
        // Wakes a thread still waiting in accept; the wait before close keeps the descriptor open
        // until the thread has ended. After Request() the future is no longer valid, and the
        // thread's work is already done.
        shutdown(listener_, SHUT_RDWR);
        if (request_.valid()) request_.wait();
        close(listener_);
    }

    const std::string& Url() const { return url_; }
    std::string Request() { return request_.get(); }

private:
    std::string Serve(const std::string& lastText, const std::string& reply) const {
        const int peer = accept(listener_, nullptr, nullptr);
        std::string request;
        // Reads one byte at a time to stop right at the expected text, since the client keeps the
        // connection open for the reply. An empty text matches at once, and nothing is read.
        for (char byte = 0; !request.ends_with(lastText) && recv(peer, &byte, 1, 0) == 1;) request += byte;
        send(peer, reply.data(), reply.size(), MSG_NOSIGNAL);
        close(peer);
        return request;
    }

    int listener_ = socket(AF_INET, SOCK_STREAM, 0);
    std::string url_;
    std::future<std::string> request_;
};

constexpr const char* kFine = "HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\nfine";

WebRequest Finished(WebRequest request) {
    while (!request.IsDone()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return request;
}

TEST_F(WebTest, AFormIsPostedInOrderAndEscaped) {
    OneShotServer server("a=1", kFine);
    WebForm form;
    form.AddField("z", "x&y 蜀");
    form.AddField("a", 1);
    WebRequest request = WebRequest::Post(server.Url() + "/auth", form);
    EXPECT_TRUE(WebRequest::AnyOnNetwork());

    EXPECT_EQ(Finished(std::move(request)).Body(), "fine");
    // The ampersand becomes %26, the space %20 and the one character 蜀 its three UTF-8 bytes, E8
    // 9C 80.
    EXPECT_THAT(server.Request(),
                AllOf(StartsWith("POST /auth "), HasSubstr("\r\n\r\nz=x%26y%20%E8%9C%80&a=1")));
    EXPECT_FALSE(WebRequest::AnyOnNetwork());
}

TEST_F(WebTest, AFileMakesTheFormMultipart) {
    OneShotServer server("--\r\n", kFine);
    // The length is given because the bytes hold a zero, at which a plain C string would end.
    const std::string bytes("a\0b", 3);
    WebForm form;
    form.AddField("openid", "guest");
    form.AddFile("file", bytes, "tavrin");

    EXPECT_FALSE(Finished(WebRequest::Post(server.Url(), form)).Failed());
    EXPECT_THAT(
        server.Request(),
        AllOf(ContainsRegex("multipart/form-data.*openid.*guest.*filename=\"tavrin\""), HasSubstr(bytes)));
}

TEST_F(WebTest, ErrorStatusesCutRepliesAndRedirectsToFilesFail) {
    for (const char* reply :
         {"HTTP/1.1 503 Busy\r\nContent-Length: 0\r\n\r\n",
          "HTTP/1.1 200 OK\r\nContent-Length: 99\r\n\r\nshort",
          "HTTP/1.1 302 Found\r\nLocation: file:///etc/hostname\r\nContent-Length: 0\r\n\r\n"}) {
        OneShotServer server("\r\n\r\n", reply);
        const WebRequest request = Finished(WebRequest::Get(server.Url()));
        EXPECT_TRUE(request.Failed()) << reply;
        EXPECT_EQ(request.Body(), "");
    }
}

// A status of 0 is a server that did not answer in time; any other, one whose answer cannot be used. The
// kind of fault is for callers that tell it in words of their own.
TEST_F(WebTest, AFailureTellsWhetherTheServerAnsweredAndWhy) {
    struct Case {
        const char* reply;
        int status;
        const char* error;
        HttpFault fault;
    };
    // For the reply of 600000000 bytes only headers are sent, so it must be refused by its
    // announced length, over 512 * 1024 * 1024 = 536870912; judged by what arrived, it would be
    // cut short.
    for (const auto& [reply, status, error, fault] :
         {Case{"HTTP/1.1 200 OK\r\nContent-Length: 99\r\n\r\nshort", 200, "the reply was cut short",
               HttpFault::cutShort},
          {"HTTP/1.1 200 OK\r\nContent-Length: 600000000\r\n\r\n", 200, "the reply is over 512 MB",
           HttpFault::tooLarge},
          {"HTTP/1.1 307 Moved\r\nLocation: https://127.0.0.2/auth\r\nContent-Length: 0\r\n\r\n", 307,
           "it redirected to https://127.0.0.2/auth, which is another server", HttpFault::redirectElsewhere},
          {"", 0, "Operation timed out after", HttpFault::timedOut}}) {
        // With an empty reply the server waits for text that never comes, which keeps the
        // connection open and silent until the client's limit of one second.
        OneShotServer server(*reply ? "\r\n\r\n" : "never sent", reply);
        WebRequest request({.url = server.Url() + "/auth", .timeLimitSeconds = 1, .staysOnServer = true});
        request = Finished(std::move(request));
        EXPECT_EQ(request.Status(), status) << reply;
        EXPECT_THAT(request.Error(), StartsWith(error));
        EXPECT_EQ(request.Fault(), fault) << reply;
    }
}

// A handshake may break on the way, as a connection may: that is no server whose certificate failed.
TEST_F(WebTest, AServerThatSpeaksNoTlsIsNoUntrustedOne) {
    OneShotServer server("", kFine);
    const std::string url = "https" + server.Url().substr(server.Url().find(':'));
    const WebRequest request = Finished(WebRequest::Get(url));
    EXPECT_EQ(request.Status(), 0);
    EXPECT_EQ(request.Fault(), HttpFault::noSecureConnection) << request.Error();
}

TEST_F(WebTest, FilesAndServicesAnswerButNotAtOnce) {
    const std::string path = base::JoinPath(Application::DataFolder(), "a 100%.txt");
    ASSERT_TRUE(base::WriteFileAtomic(path, "stored"));
    // The empty prefix takes what no longer prefix claims: "/x" comes here, but "local:/epoch"
    // goes to the handler below, though this one was set first.
    WebRequest::Serve("", [](const HttpRequest& request) { return HttpReply::Ok("any " + request.url); });
    WebRequest::Serve("local:", [](const HttpRequest&) { return HttpReply::Ok("local"); });

    for (const auto& [url, body] : {std::pair<std::string, std::string>{"file:///" + path, "stored"},
                                    {"local:/epoch", "local"},
                                    {"/x", "any /x"}}) {
        WebRequest request = WebRequest::Get(url);
        // The first poll says no and the second yes: even an answer at hand does not count as done
        // at once.
        EXPECT_FALSE(request.IsDone());
        EXPECT_TRUE(request.IsDone());
        EXPECT_EQ(request.Body(), body);
    }
    EXPECT_TRUE(Finished(WebRequest::Get("file:///no/such/file")).Failed());
}

}  // namespace
}  // namespace engine
