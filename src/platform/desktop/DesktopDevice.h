/*
 * Declares the desktop's IDevice, which keeps the locale it found at construction and the folder
 * its shipped pages lie in.
 */
#pragma once

#include "engine/io/IDevice.h"

namespace underbunk {

class DesktopDevice final : public IDevice {
public:
    /// Shipped pages are looked for in the content folder.
    explicit DesktopDevice(std::string contentFolder);

    std::int64_t MillisecondsSince1970() override;
    int UtcOffsetSeconds() override;
    std::string Language() override { return _language; }
    std::string Country() override { return _country; }
    bool IsNetworkReachable() override;
    bool HasTouchScreen() override { return false; }
    void OpenUrl(const std::string& url) override;
    bool OpenShippedPage(const std::string& path) override;

private:
    // Stays in force, with an empty country, when the system names no language with a two-letter
    // code.
    std::string _language = "en";
    std::string _country;
    std::string _contentFolder;
};

} // namespace underbunk
