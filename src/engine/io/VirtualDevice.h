/*
 * Stands in for the real device with plain fields that a run can set beforehand and read
 * afterwards. Only the clock is computed, from a fixed start and the engine's own time.
 */
#pragma once

#include "engine/base/Time.h"
#include "engine/io/IDevice.h"

#include <vector>

namespace underbunk {

/// The device of a repeatable run: its wall clock moves with the frames.
struct VirtualDevice final : IDevice {
    // Fractions of a millisecond are cut off: 1.5 seconds into the run gives the start plus 1500.
    std::int64_t MillisecondsSince1970() override {
        return millisecondsAtStart + static_cast<std::int64_t>(Time::RealSinceStart() * 1000);
    }
    int UtcOffsetSeconds() override { return utcOffsetSeconds; }
    std::string Language() override { return language; }
    std::string Country() override { return country; }
    bool IsNetworkReachable() override { return isNetworkReachable; }
    bool HasTouchScreen() override { return hasTouchScreen; }
    void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }
    // The path is recorded even when hasBrowser is false and the call reports failure.
    bool OpenShippedPage(const std::string& path) override {
        openedUrls.push_back(path);
        return hasBrowser;
    }

    std::int64_t millisecondsAtStart = 1'767'268'800'000; ///< Noon on 1 January 2026.
    int utcOffsetSeconds = 0;
    std::string language = "en";
    std::string country = "GB";
    bool isNetworkReachable = true;
    bool hasTouchScreen = false;
    bool hasBrowser = true;
    std::vector<std::string> openedUrls;
};

} // namespace underbunk
