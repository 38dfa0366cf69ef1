/*
 * Fetches web addresses without blocking the frame. Get wraps the request in a Transfer, which
 * sets up a libcurl easy handle and gathers the answer, and hands it to Transfers, an Engine
 * system that drives them all through one multi handle. The completion is called from the
 * Completions phase of a later step, not from inside Get, and is dropped uncalled if the system
 * shuts down first.
 */
#include "platform/desktop/CurlHttp.h"

#include "engine/base/Engine.h"
#include "engine/base/Log.h"

#include <curl/curl.h>

#include <algorithm>
#include <map>
#include <memory>

namespace underbunk {
namespace {

constexpr const char* Protocols = "http,https";
constexpr long RedirectLimit = 8;

class Transfer {
public:
    Transfer(const HttpRequest& request, IHttp::Completion completion)
        : _completion(std::move(completion)), _maxBytes(request.maxBytes) {
        // An address that begins safe stays safe through its redirects.
        const char* redirectProtocols = request.url.starts_with("https:") ? "https" : Protocols;
        Set(CURLOPT_URL, request.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, Protocols);
        Set(CURLOPT_REDIR_PROTOCOLS_STR, redirectProtocols);
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, RedirectLimit);
        // To libcurl a timeout of 0 means none at all, so anything that rounds down to 0
        // milliseconds becomes 1.
        Set(CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(request.timeoutSeconds * 1000)));
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_QUICK_EXIT, 1L); // Giving up does not wait for a slow name server.
        Set(CURLOPT_WRITEFUNCTION, &Receive);
        // libcurl keeps this pointer, so a Transfer must stay at one address; it lives behind a
        // unique_ptr for that reason.
        Set(CURLOPT_WRITEDATA, this);
    }

    CURL* Handle() const { return _handle.get(); }

    // Only a transfer that broke off counts as failed. A status such as 404 is an answer like any
    // other, and its body is passed on.
    void Complete(CURLcode result) {
        if (result != CURLE_OK) {
            // When Receive refuses data libcurl reports a mere write error, so the flag supplies
            // the real reason.
            _completion(HttpResponse::Failed(_isTooLarge ? "The answer is too large" : curl_easy_strerror(result)));
            return;
        }
        long status = 0;
        curl_easy_getinfo(Handle(), CURLINFO_RESPONSE_CODE, &status);
        _completion(HttpResponse::Answered(static_cast<int>(status), std::move(_bytes)));
    }

private:
    template <class Value>
    void Set(CURLoption option, Value value) const {
        curl_easy_setopt(Handle(), option, value);
    }

    // Called by libcurl for each piece of the body; the item size is always 1, so the count is in
    // bytes. With a limit of 100 and 90 bytes held, a piece of 10 is kept and one of 11 aborts the
    // transfer.
    static std::size_t Receive(const char* bytes, std::size_t /*itemSize*/, std::size_t count, void* transfer) {
        Transfer& self = *static_cast<Transfer*>(transfer);
        self._isTooLarge = self._bytes.size() + count > self._maxBytes;
        if (self._isTooLarge) return CURL_WRITEFUNC_ERROR;
        self._bytes.append(bytes, count);
        return count;
    }

    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> _handle{curl_easy_init(), curl_easy_cleanup};
    IHttp::Completion _completion;
    std::string _bytes;
    std::size_t _maxBytes;
    bool _isTooLarge = false;
};

class Transfers final : public System {
public:
    void Add(std::unique_ptr<Transfer> transfer) {
        CURL* handle = transfer->Handle();
        curl_multi_add_handle(_multi.get(), handle);
        _running.emplace(handle, std::move(transfer));
    }

    void Step(Phase phase) override {
        if (phase != Phase::Completions || _running.empty()) return;
        int count = 0;
        // Does what can be done now and returns without waiting for the network. The count is
        // needed by the calls but not read.
        curl_multi_perform(_multi.get(), &count);
        while (const CURLMsg* message = curl_multi_info_read(_multi.get(), &count)) {
            // Copied before Take, because removing the handle invalidates the message.
            const CURLcode result = message->data.result;
            // Out of the map before its completion runs, so the completion may start new requests,
            // and the transfer is freed even if it throws.
            const std::unique_ptr<Transfer> finished = Take(message->easy_handle);
            LogFailureOf([&] { finished->Complete(result); });
        }
    }

    void Shutdown() override {
        while (!_running.empty()) Take(_running.begin()->first);
    }

private:
    // Detaches the handle from the multi handle first, as libcurl requires before the Transfer's
    // destructor cleans it up. The handle must be one that is running.
    std::unique_ptr<Transfer> Take(CURL* handle) {
        curl_multi_remove_handle(_multi.get(), handle);
        return std::move(_running.extract(handle).mapped());
    }

    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> _multi{curl_multi_init(), curl_multi_cleanup};
    std::map<CURL*, std::unique_ptr<Transfer>> _running;
};

} // namespace

void CurlHttp::Get(const HttpRequest& request, Completion completion) {
    // The Transfer first: making it starts libcurl, which Transfers relies on.
    auto transfer = std::make_unique<Transfer>(request, std::move(completion));
    Engine::State<Transfers>().Add(std::move(transfer));
}

} // namespace underbunk
