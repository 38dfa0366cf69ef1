#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace underbunk {

inline bool IsWebAddress(std::string_view url) { return url.starts_with("https://") || url.starts_with("http://"); }

struct HttpRequest {
    std::string url; ///< Only http and https are spoken, after a redirect too.
    float timeoutSeconds = 120;
    std::size_t maxBytes = std::size_t{32} << 20;
};

struct HttpResponse {
    /// What an exchange that ran to its end amounts to.
    static HttpResponse Answered(int status, std::string bytes) {
        const bool isRefused = status < 200 || status >= 300;
        return {status, false, isRefused, isRefused ? "HTTP " + std::to_string(status) : "", std::move(bytes)};
    }
    static HttpResponse Failed(std::string error) { return {.isNetworkError = true, .error = std::move(error)}; }

    int status = 0;
    bool isNetworkError = false; ///< No whole answer came: unreachable, untrusted, too slow or too large.
    bool isHttpError = false;    ///< The server answered, but not with success.
    std::string error;           ///< Empty unless one of the two is set.
    std::string bytes;
};

/// The platform's web requests: `Engine::Find<IHttp>()`. Every run has one.
class IHttp {
public:
    using Completion = std::function<void(const HttpResponse& response)>;

    virtual ~IHttp() = default;

    /// Returns at once. The completion runs once, in Phase::Completions of a later frame, unless the
    /// Engine ends first.
    virtual void Get(const HttpRequest& request, Completion completion) = 0;
};

} // namespace underbunk
