#include "services/plover/PloverDataDownloader.h"

#include "engine/io/Content.h"
#include "engine/io/IHttp.h"
#include "services/plover/Logger.h"

#include <charconv>

namespace underbunk {
namespace {

/// What a web server does with the path of an address, so that a shipped file is found under the
/// same name as one on a server.
std::string PercentDecoded(std::string_view path) {
    std::string decoded;
    for (std::size_t index = 0; index < path.size(); ++index) {
        unsigned int byte = 0;
        const bool isEscape =
            path[index] == '%' && index + 2 < path.size() &&
            std::from_chars(path.data() + index + 1, path.data() + index + 3, byte, 16).ptr == path.data() + index + 3;
        if (isEscape) {
            decoded += static_cast<char>(byte);
            index += 2;
        } else {
            decoded += path[index];
        }
    }
    return decoded;
}

} // namespace

Routine PloverDataDownloader::GetData(std::string dataId, std::string url) {
    Logger::Info("Downloading from: " + url);
    DownloadedData result;
    result.DataId = std::move(dataId);
    try {
        result.Data = co_await Fetch(std::move(url));
        result.Success = true;
    } catch (const std::exception& failure) {
        Logger::Error(std::string("error occurred while downloading: ") + failure.what());
    }
    OnDataDownloadCompleted.Raise(result);
}

Task<std::string> PloverDataDownloader::Fetch(std::string url) {
    constexpr std::string_view ShippedScheme = "shipped://";
    if (url.starts_with(ShippedScheme)) {
        co_await NextFrame{};
        co_return Content::Read(PercentDecoded(std::string_view(url).substr(ShippedScheme.size())));
    }

    const auto answer = std::make_shared<std::optional<HttpResponse>>();
    Engine::Find<IHttp>()->Get({.url = url}, [answer](const HttpResponse& response) { *answer = response; });
    co_await Until{[&] { return answer->has_value(); }};
    HttpResponse& response = answer->value();
    if (response.isNetworkError || response.isHttpError) throw std::runtime_error(response.error);
    co_return std::move(response.bytes);
}

} // namespace underbunk
