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
    virtual void OpenUrl(const std::string& url) = 0;

protected:
    /// An address may come from a server, and other kinds can start programs or scripts.
    static bool MayOpen(const std::string& url) {
        if (!IsWebAddress(url)) Log::Warning("Only web addresses are opened: " + url);
        return IsWebAddress(url);
    }
};

/// Every run has one.
inline IDevice& Device() { return *Engine::Find<IDevice>(); }

} // namespace underbunk
