#include "engine/web/CurlTransfer.h"

#include <curl/curl.h>

#include <array>

#include "base/FirstUse.h"
#include "base/Text.h"
#include "engine/Owned.h"
#include "engine/platform/Settings.h"

namespace engine {
namespace {

constexpr long kConnectSeconds = 15;
constexpr long kStallSeconds = 30;
constexpr long kMaxRedirects = 5;
constexpr size_t kMaxBodyBytes = size_t{512} << 20;

// Every running transfer holds a copy, so its use count tells how many there are.
using Ticket = std::shared_ptr<const bool>;

const Ticket& TheTicket() {
    return base::FirstUse<Ticket, Transfer>(base::Scope::Process,
                                            [] { return std::make_shared<const bool>(); });
}

class CurlTransfer final : public Transfer {
public:
    explicit CurlTransfer(const HttpRequest& request) {
        SetAddress(request.url);
        SetLimits();
        SetHeaders(request);
        if (request.form) SetBody(*request.form);
        Set(CURLOPT_ERRORBUFFER, error_.data());
        Set(CURLOPT_WRITEFUNCTION, &CurlTransfer::Receive);
        Set(CURLOPT_WRITEDATA, &body_);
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
        if (const CURLcode failure = finished->data.result) {
            return HttpReply::Failure(error_[0] ? error_.data() : curl_easy_strerror(failure));
        }
        return HttpReply{static_cast<int>(Get<long>(CURLINFO_RESPONSE_CODE)), std::move(body_)};
    }

    float UploadProgress() const override {
        return Fraction(CURLINFO_SIZE_UPLOAD_T, CURLINFO_CONTENT_LENGTH_UPLOAD_T);
    }

    float DownloadProgress() const override {
        return Fraction(CURLINFO_SIZE_DOWNLOAD_T, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T);
    }

private:
    static size_t Receive(char* bytes, size_t, size_t count, void* target) {
        auto& body = *static_cast<std::string*>(target);
        if (body.size() + count > kMaxBodyBytes) return 0;
        body.append(bytes, count);
        return count;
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
        Set(CURLOPT_URL, base::Replace(url, " ", "%20").c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        // A redirect may not lead from a verified peer to an unverified one.
        Set(CURLOPT_REDIR_PROTOCOLS_STR, base::ToLower(url).starts_with("https:") ? "https" : "http,https");
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
        const std::string caFile = Settings::Get("caFile");
        if (!caFile.empty()) Set(CURLOPT_CAINFO, caFile.c_str());
    }

    void SetLimits() {
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_MAXREDIRS, kMaxRedirects);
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
