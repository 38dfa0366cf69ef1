/*
 * Answers questions about the desktop it runs on, such as language, clock and network, and opens
 * pages in the system's browser. The language and country are read once, at construction; the
 * clock and the network are asked afresh at each call.
 */
#include "platform/desktop/DesktopDevice.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <chrono>
#include <ctime>
#include <utility>

namespace underbunk {

DesktopDevice::DesktopDevice(std::string contentFolder) : _contentFolder(std::move(contentFolder)) {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    // Looks at the first preference only, and takes the country only along with its language. "pt"
    // with "BR" sets both, while the three-letter "fil" leaves "en" and no country.
    if (locales && locales->language && std::string_view(locales->language).size() == 2) {
        _language = locales->language;
        _country = locales->country ? locales->country : "";
    }
    SDL_free(locales);
}

std::int64_t DesktopDevice::MillisecondsSince1970() {
    return std::chrono::system_clock::now().time_since_epoch() / std::chrono::milliseconds(1);
}

int DesktopDevice::UtcOffsetSeconds() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // Seconds east of UTC with summer time included: 7200 at UTC+2.
    return static_cast<int>(local.tm_gmtoff);
}

bool DesktopDevice::IsNetworkReachable() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return true; // Unknown: let a request find out.
    bool isReachable = false;
    for (const ifaddrs* each = interfaces; each; each = each->ifa_next) {
        // An interface counts if it is running and is not the loopback, which runs even when
        // offline.
        isReachable |= (each->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
    }
    freeifaddrs(interfaces);
    return isReachable;
}

void DesktopDevice::OpenUrl(const std::string& url) {
    if (MayOpen(url) && SDL_OpenURL(url.c_str()) != 0) Log::Warning("Cannot open " + url + ": " + SDL_GetError());
}

bool DesktopDevice::OpenShippedPage(const std::string& path) {
    if (!IsShippedPage(path)) return false;
    const std::string address = "file://" + PercentEncoded(_contentFolder + "/" + path);
    if (SDL_OpenURL(address.c_str()) == 0) return true;
    Log::Warning("Cannot open " + address + ": " + SDL_GetError());
    return false;
}

} // namespace underbunk
