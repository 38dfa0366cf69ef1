/*
 * Describes an ad network that answers through listeners instead of return values. A placement
 * goes through Initialize, Load and Show in that order, and each step takes its own kind of
 * listener, which hears of success or failure later.
 */
#pragma once

#include "engine/base/Ref.h"

#include <cstdint>
#include <string>

namespace underbunk {

struct AdServiceError {
    std::string name;
    std::string message;
};

// An advert that was skipped can also arrive through OnShowComplete, as it does from
// LocalAdService. The call alone therefore does not prove that a reward was earned; only the state
// Completed does.
enum class AdCompletionState : std::uint8_t { Completed, Skipped, Unknown };

class IAdServiceStartListener {
public:
    virtual ~IAdServiceStartListener() = default;

    virtual void OnInitializationComplete() = 0;
    virtual void OnInitializationFailed(const AdServiceError& error) = 0;
};

class IAdServiceLoadListener {
public:
    virtual ~IAdServiceLoadListener() = default;

    virtual void OnAdLoaded(const std::string& placement) = 0;
    virtual void OnAdFailedToLoad(const std::string& placement, const AdServiceError& error) = 0;
};

class IAdServiceShowListener {
public:
    virtual ~IAdServiceShowListener() = default;

    virtual void OnShowFailure(const std::string& placement, const AdServiceError& error) = 0;
    virtual void OnShowComplete(const std::string& placement, AdCompletionState state) = 0;
};

/// An ad network that loads and shows adverts by placement. Each request ends in one call of its listener.
class IAdService {
public:
    virtual ~IAdService() = default;

    virtual void Initialize(const std::string& gameId, bool isTestMode, Ref<IAdServiceStartListener> listener) = 0;
    virtual void Load(const std::string& placement, Ref<IAdServiceLoadListener> listener) = 0;
    virtual void Show(const std::string& placement, Ref<IAdServiceShowListener> listener) = 0;
    virtual bool IsShowing() const = 0;
};

} // namespace underbunk
