#include "engine/web/CurlTransfer.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "base/FirstUse.h"
#include "base/Text.h"
#include "engine/Owned.h"
#include "engine/platform/Settings.h"

namespace engine {
namespace {

constexpr long kConnectSeconds = 15;
constexpr long kStallSeconds = 30;
constexpr double kMillisecondsPerSecond = 1000;
constexpr long kMaxRedirects = 5;
constexpr size_t kMaxBodyBytes = size_t{512} << 20;
// Far beyond what a server sends with a reply, and within what curl holds of one header line.
constexpr size_t kMaxHeadBytes = size_t{64} << 10;
constexpr long kFirstRedirectStatus = 300;
constexpr long kFirstErrorStatus = 400;
constexpr std::string_view kLocationHeader = "location:";

std::string Escaped(const std::string& url) {
    return base::Replace(url, " ", "%20");
}

// Where an address leads: its scheme, host and port. Empty when it cannot be read.
std::string ServerOf(const std::string& url, const std::string& base = {}) {
    const Owned<CURLU, curl_url_cleanup> parsed{curl_url()};
    if (!base.empty() && curl_url_set(parsed.get(), CURLUPART_URL, base.c_str(), 0) != CURLUE_OK) return {};
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return {};
    std::string server;
    for (const CURLUPart part : {CURLUPART_SCHEME, CURLUPART_HOST, CURLUPART_PORT}) {
        char* text = nullptr;
        if (curl_url_get(parsed.get(), part, &text, CURLU_DEFAULT_PORT) != CURLUE_OK) return {};
        server += base::ToLower(text) + ' ';
        curl_free(text);
    }
    return server;
}

// Why an answer cannot be used: in words for the log, and as a kind for callers that use their own.
struct Fault {
    HttpFault kind = HttpFault::none;
    std::string detail;
    std::string text;
};

Fault TooLarge() {
    return {HttpFault::tooLarge, std::to_string(kMaxBodyBytes >> 20),
            fmt::format("the reply is over {} MB", kMaxBodyBytes >> 20)};
}

Fault HeadTooLarge() {
    return {HttpFault::headTooLarge, std::to_string(kMaxHeadBytes >> 10),
            fmt::format("its headers are over {} KB", kMaxHeadBytes >> 10)};
}

// Every running transfer holds a copy, so its use count tells how many there are.
using Ticket = std::shared_ptr<const bool>;

const Ticket& TheTicket() {
    return base::FirstUse<Ticket, Transfer>(base::Scope::Process,
                                            [] { return std::make_shared<const bool>(); });
}

class CurlTransfer final : public Transfer {
public:
    explicit CurlTransfer(const HttpRequest& request)
        : secure_(base::ToLower(request.url).starts_with("https:")),
          staysOnServer_(request.staysOnServer),
          server_(ServerOf(Escaped(request.url))) {
        SetAddress(request.url);
        SetLimits(request);
        SetHeaders(request);
        if (request.form) SetBody(*request.form);
        Set(CURLOPT_ERRORBUFFER, error_.data());
        Set(CURLOPT_WRITEFUNCTION, &CurlTransfer::Receive);
        Set(CURLOPT_WRITEDATA, this);
        Set(CURLOPT_HEADERFUNCTION, &CurlTransfer::ReceiveHeader);
        Set(CURLOPT_HEADERDATA, this);
        curl_multi_add_handle(multi_.get(), easy_.get());
    }

    ~CurlTransfer() override { curl_multi_remove_handle(multi_.get(), easy_.get()); }

    std::optional<HttpReply> Advance() override {
        int count = 0;
        if (const CURLMcode failure = curl_multi_perform(multi_.get(), &count)) {
            return HttpReply::Failure(curl_multi_strerror(failure));
        }
        const CURLMsg* finished = curl_multi_info_read(multi_.get(), &count);
        if (!finished) return std::nullopt;
        if (const CURLcode failure = finished->data.result) return Failed(failure);
        return HttpReply{static_cast<int>(Get<long>(CURLINFO_RESPONSE_CODE)), std::move(body_)};
    }

    float UploadProgress() const override {
        return Fraction(CURLINFO_SIZE_UPLOAD_T, CURLINFO_CONTENT_LENGTH_UPLOAD_T);
    }

    float DownloadProgress() const override {
        return Fraction(CURLINFO_SIZE_DOWNLOAD_T, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T);
    }

private:
    // Taking less than is given ends the transfer.
    static size_t Receive(char* bytes, size_t, size_t count, void* target) {
        auto& transfer = *static_cast<CurlTransfer*>(target);
        if (transfer.body_.size() + count > kMaxBodyBytes) {
            transfer.refusal_ = TooLarge();
            return 0;
        }
        transfer.body_.append(bytes, count);
        return count;
    }

    static size_t ReceiveHeader(char* bytes, size_t, size_t count, void* target) {
        auto& transfer = *static_cast<CurlTransfer*>(target);
        const std::string_view line(bytes, count);
        return transfer.NoteHead(line) && transfer.NoteHeader(line) ? count : 0;
    }

    // Refuses a head that is too large. Every reply, a redirect's too, starts a head of its own.
    bool NoteHead(std::string_view line) {
        if (line.starts_with("HTTP/")) {
            inHead_ = true;
            headBytes_ = 0;
        }
        headBytes_ += line.size();
        if (headBytes_ > kMaxHeadBytes) {
            refusal_ = HeadTooLarge();
            return false;
        }
        if (base::Trim(line).empty()) inHead_ = false;
        return true;
    }

    // Notes where a redirect leads, and refuses one that leaves the server when it must not.
    bool NoteHeader(std::string_view line) {
        const long status = Get<long>(CURLINFO_RESPONSE_CODE);
        if (status < kFirstRedirectStatus || status >= kFirstErrorStatus) return true;
        if (!base::ToLower(line.substr(0, kLocationHeader.size())).starts_with(kLocationHeader)) return true;
        location_ = base::Trim(line.substr(kLocationHeader.size()));
        if (!staysOnServer_) return true;
        char* current = nullptr;
        curl_easy_getinfo(easy_.get(), CURLINFO_EFFECTIVE_URL, &current);
        const std::string target = ServerOf(location_, current ? current : "");
        // A redirect out of https is refused anyway, and told as such.
        if ((!target.empty() && target == server_) || (secure_ && !target.starts_with("https "))) return true;
        refusal_ = {HttpFault::redirectElsewhere, location_,
                    fmt::format("it redirected to {}, which is another server", location_)};
        return false;
    }

    // A server that sent no status, or took too long, is told as one that could not be reached.
    HttpReply Failed(CURLcode failure) const {
        const auto status = static_cast<int>(Get<long>(CURLINFO_RESPONSE_CODE));
        Fault fault = Reason(failure);
        if (status == 0 || failure == CURLE_OPERATION_TIMEDOUT)
            return HttpReply::Failure(std::move(fault.text), NoAnswer(failure));
        return {status, {}, std::move(fault.text), fault.kind, std::move(fault.detail)};
    }

    // Why no answer came, for a caller that tells it in its own words.
    static HttpFault NoAnswer(CURLcode failure) {
        switch (failure) {
            case CURLE_OPERATION_TIMEDOUT: return HttpFault::timedOut;
            case CURLE_COULDNT_RESOLVE_HOST:
            case CURLE_COULDNT_RESOLVE_PROXY:
            case CURLE_COULDNT_CONNECT: return HttpFault::noConnection;
            case CURLE_PEER_FAILED_VERIFICATION:
            case CURLE_SSL_CACERT_BADFILE: return HttpFault::notTrusted;
            // A handshake may break on the way, as a connection may.
            case CURLE_SSL_CONNECT_ERROR:
            case CURLE_SSL_CERTPROBLEM: return HttpFault::noSecureConnection;
            default: return HttpFault::connectionLost;
        }
    }

    Fault Reason(CURLcode failure) const {
        if (refusal_.kind != HttpFault::none) return refusal_;
        switch (failure) {
            case CURLE_FILESIZE_EXCEEDED: return TooLarge();
            case CURLE_PARTIAL_FILE: return {HttpFault::cutShort, {}, "the reply was cut short"};
            case CURLE_TOO_MANY_REDIRECTS:
                return {HttpFault::redirectLoop, std::to_string(kMaxRedirects),
                        fmt::format("it redirected more than {} times", kMaxRedirects)};
            case CURLE_UNSUPPORTED_PROTOCOL:
                if (location_.empty()) break;
                if (secure_)
                    return {HttpFault::redirectNotSecure, location_,
                            fmt::format("it redirected to {}, which is not https", location_)};
                return {HttpFault::redirectNotWeb, location_,
                        fmt::format("it redirected to {}, which is not a web address", location_)};
            // Curl gives up so on a header line longer than it holds, before that line reaches us.
            case CURLE_OUT_OF_MEMORY:
                if (inHead_) return HeadTooLarge();
                break;
            default: break;
        }
        return {HttpFault::other, {}, error_[0] ? error_.data() : curl_easy_strerror(failure)};
    }

    void Set(CURLoption option, auto value) { curl_easy_setopt(easy_.get(), option, value); }

    template <class T>
    T Get(CURLINFO info) const {
        T value{};
        curl_easy_getinfo(easy_.get(), info, &value);
        return value;
    }

    float Fraction(CURLINFO done, CURLINFO total) const {
        const auto whole = static_cast<float>(Get<curl_off_t>(total));
        return whole > 0 ? static_cast<float>(Get<curl_off_t>(done)) / whole : 0;
    }

    void SetAddress(const std::string& url) {
        Set(CURLOPT_URL, Escaped(url).c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        // A redirect may not lead from a verified peer to an unverified one.
        Set(CURLOPT_REDIR_PROTOCOLS_STR, secure_ ? "https" : "http,https");
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
        const std::string caFile = Settings::Get("caFile");
        if (!caFile.empty()) Set(CURLOPT_CAINFO, caFile.c_str());
    }

    void SetLimits(const HttpRequest& request) {
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_MAXREDIRS, kMaxRedirects);
        Set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(kMaxBodyBytes));
        // Never 0, which would be no limit at all.
        Set(CURLOPT_TIMEOUT_MS, std::max(1L, std::lround(request.timeLimitSeconds * kMillisecondsPerSecond)));
        Set(CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
        Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        Set(CURLOPT_LOW_SPEED_TIME, kStallSeconds);
    }

    void SetHeaders(const HttpRequest& request) {
        // Without this a large upload first waits for a go-ahead that many servers never send.
        headers_.reset(curl_slist_append(nullptr, "Expect:"));
        for (const auto& [name, value] : request.headers) {
            curl_slist_append(headers_.get(), (name + ": " + value).c_str());
        }
        Set(CURLOPT_HTTPHEADER, headers_.get());
    }

    void SetBody(const WebForm& form) {
        if (!form.HasFile()) {
            Set(CURLOPT_COPYPOSTFIELDS, form.UrlEncoded().c_str());
            return;
        }
        multipart_.reset(curl_mime_init(easy_.get()));
        for (const WebForm::Field& field : form.Fields()) {
            curl_mimepart* part = curl_mime_addpart(multipart_.get());
            curl_mime_name(part, field.name.c_str());
            curl_mime_data(part, field.value.data(), field.value.size());
            if (!field.IsFile()) continue;
            curl_mime_filename(part, field.fileName.c_str());
            curl_mime_type(part, field.contentType.c_str());
        }
        Set(CURLOPT_MIMEPOST, multipart_.get());
    }

    Ticket ticket_ = TheTicket();
    bool secure_;
    bool staysOnServer_;
    std::string server_;    // Its scheme, host and port; empty when they cannot be read.
    std::string location_;  // Where the latest redirect leads.
    Fault refusal_;         // Why the transfer was stopped from here.
    bool inHead_ = false;   // Between a reply's status line and the end of its headers.
    size_t headBytes_ = 0;
    std::string body_;
    std::array<char, CURL_ERROR_SIZE> error_{};
    Owned<curl_slist, curl_slist_free_all> headers_;
    Owned<curl_mime, curl_mime_free> multipart_;
    Owned<CURL, curl_easy_cleanup> easy_{curl_easy_init()};
    Owned<CURLM, curl_multi_cleanup> multi_{curl_multi_init()};
};

}  // namespace

std::unique_ptr<Transfer> StartCurlTransfer(const HttpRequest& request) {
    return std::make_unique<CurlTransfer>(request);
}

int RunningCurlTransfers() {
    return static_cast<int>(TheTicket().use_count()) - 1;
}

}  // namespace engine
