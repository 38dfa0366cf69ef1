#pragma once

#include "engine/base/Engine.h"
#include "engine/base/Log.h"
#include "engine/io/IHttp.h"

#include <cstdint>
#include <string>

namespace underbunk {

/// The machine that the game runs on.
class IDevice {
public:
    virtual ~IDevice() = default;

    /// The wall clock, which the player can set back.
    virtual std::int64_t MillisecondsSince1970() = 0;
    /// What local time is ahead of UTC.
    virtual int UtcOffsetSeconds() = 0;
    /// ISO 639-1, such as "de".
    virtual std::string Language() = 0;
    /// ISO 3166-1, such as "AT"; empty when unknown.
    virtual std::string Country() = 0;
    virtual bool IsNetworkReachable() = 0;
    /// Phones and tablets; elsewhere the player also has keys.
    virtual bool HasTouchScreen() = 0;
    virtual void OpenUrl(const std::string& url) = 0;
    /// Shows a page that ships with the game, such as "pages/privacy.html" under content/, in the browser.
    /// False when no browser started.
    virtual bool OpenShippedPage(const std::string& path) = 0;

protected:
    /// An address may come from a server, and other kinds can start programs or scripts.
    static bool MayOpen(const std::string& url) {
        if (!IsWebAddress(url)) Log::Warning("Only web addresses are opened: " + url);
        return IsWebAddress(url);
    }
    /// A shipped page is named by a relative path that stays inside the content folder.
    static bool IsShippedPage(const std::string& path) {
        const bool isInside = !path.empty() && path.front() != '/' && path.find("..") == std::string::npos &&
                              path.find_first_of(":\\?#%") == std::string::npos;
        if (!isInside) Log::Warning("Not a page of the game: " + path);
        return isInside;
    }
};

/// Every run has one.
inline IDevice& Device() { return *Engine::Find<IDevice>(); }

} // namespace underbunk
