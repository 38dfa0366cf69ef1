#pragma once

#include <cstdint>
#include <string_view>

namespace underbunk {

enum class AppStoreType : std::uint8_t { GooglePlay, Other };

/// Tells which campaign an install came from, and what it turned out to be worth.
class IAttributionKit {
public:
    virtual ~IAttributionKit() = default;

    virtual void SetApiKey(std::string_view apiKey) = 0;
    virtual void SetStoreType(AppStoreType store) = 0;
    virtual void OptOutOfParameter(std::string_view parameter) = 0;
    virtual void Connect() = 0;
    virtual void UpdatePostbackConversionValue(int value, std::string_view coarseValue, bool locksWindow) = 0;
};

} // namespace underbunk
