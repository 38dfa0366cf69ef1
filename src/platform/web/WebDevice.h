/*
 * Answers the engine's questions about the device by asking the page, except for language and
 * country, which are handed in at construction and stay fixed from then on.
 */
#pragma once

#include "engine/io/IDevice.h"
#include "platform/web/PageCalls.h"

namespace underbunk {

class WebDevice final : public IDevice {
public:
    WebDevice(std::string language, std::string country)
        : _language(std::move(language)), _country(std::move(country)) {}

    // The page answers with a double, as JavaScript numbers are, and the cast drops any fraction
    // of a millisecond.
    std::int64_t MillisecondsSince1970() override { return static_cast<std::int64_t>(PageMillisecondsSince1970()); }
    int UtcOffsetSeconds() override { return PageUtcOffsetSeconds(); }
    std::string Language() override { return _language; }
    std::string Country() override { return _country; }
    bool IsNetworkReachable() override { return PageIsOnline(); }
    bool HasTouchScreen() override { return PageHasTouchScreen(); }
    void OpenUrl(const std::string& url) override {
        // An address that MayOpen rejects is dropped silently.
        if (MayOpen(url)) PageOpenUrl(url.c_str());
    }
    /// The site serves the pages beside the game, at the same paths.
    bool OpenShippedPage(const std::string& path) override {
        // The page is asked only about a shipped path, so false means either an unknown path or a
        // refusal by the browser.
        return IsShippedPage(path) && PageOpenShippedPage(path.c_str()) != 0;
    }

private:
    std::string _language;
    std::string _country;
};

} // namespace underbunk
