/*
 * Downloads a file by address and reports the outcome through one event, whether it worked or not.
 * GetData wraps Fetch, which either reads from the content folder or waits for an HTTP answer, and
 * turns its exceptions into an unsuccessful result.
 */
#include "services/plover/PloverDataDownloader.h"

#include "engine/base/Strings.h"
#include "engine/io/Content.h"
#include "engine/io/IHttp.h"
#include "services/plover/Logger.h"

namespace underbunk {

// Both strings are taken by value because the routine outlives the call that started it.
Routine PloverDataDownloader::GetData(std::string dataId, std::string url) {
    Logger::Info("Downloading from: " + url);
    DownloadedData result;
    result.DataId = std::move(dataId);
    try {
        result.Data = co_await Fetch(std::move(url));
        // Reached only if Fetch didn't throw, so Success is never true without the data.
        result.Success = true;
    } catch (const std::exception& failure) {
        Logger::Error(std::string("error occurred while downloading: ") + failure.what());
    }
    OnDataDownloadCompleted.Raise(result);
}

Task<std::string> PloverDataDownloader::Fetch(std::string url) {
    constexpr std::string_view ShippedScheme = "shipped://";
    if (url.starts_with(ShippedScheme)) {
        // Waiting a frame lets a caller subscribe after starting even a local read.
        co_await NextFrame{};
        co_return Content::Read(PercentDecoded(std::string_view(url).substr(ShippedScheme.size())));
    }

    // Shared with the callback, so a late answer still has somewhere to go if this routine is
    // gone.
    const auto answer = std::make_shared<std::optional<HttpResponse>>();
    Engine::Find<IHttp>()->Get({.url = url}, [answer](const HttpResponse& response) { *answer = response; });
    co_await Until{[&] { return answer->has_value(); }};
    HttpResponse& response = answer->value();
    if (response.isNetworkError || response.isHttpError) throw std::runtime_error(response.error);
    co_return std::move(response.bytes);
}

} // namespace underbunk
