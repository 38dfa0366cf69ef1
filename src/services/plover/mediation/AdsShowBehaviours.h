#pragma once

#include "services/plover/mediation/IAdsShowBehaviour.h"
#include "services/plover/mediation/RandomWeightedPicker.h"

#include <memory>

namespace underbunk {

/// By chance, in proportion to the weights.
class AdsShowBehaviourRandom final : public IAdsShowBehaviour {
public:
    void Initialize(std::vector<AdsNetworkInfo> networks) override;
    std::optional<AdsNetworkInfo> Next() override { return _randomPicker.Next(); }

private:
    RandomWeightedPicker<AdsNetworkInfo> _randomPicker;
};

/// Each in turn, the highest weight first.
class AdsShowBehaviourWeightIsPriority final : public IAdsShowBehaviour {
public:
    void Initialize(std::vector<AdsNetworkInfo> networks) override;
    std::optional<AdsNetworkInfo> Next() override;

private:
    std::vector<AdsNetworkInfo> _networks;
    std::size_t _currentIndex = 0;
};

/// A stack of networks with the lowest weight on top, which fills up again when it runs out.
class NetworksStack {
public:
    explicit NetworksStack(std::vector<AdsNetworkInfo> networks = {});

    const AdsNetworkInfo& Top() const { return _networks[_height - 1]; }
    std::size_t FullHeight() const { return _networks.size(); }
    void Pop();
    void Refill() { _height = FullHeight(); }

private:
    std::vector<AdsNetworkInfo> _networks;
    std::size_t _height;
};

/// The lowest weight first, each as often as the metadata under its name says (else once) or until it fails.
class AdsShowBehaviourWeightIsPriorityAndSpecified final : public IAdsShowBehaviour {
public:
    void Initialize(std::vector<AdsNetworkInfo> networks) override;
    void ReportNetworkFail(const AdsNetworkInfo& /*network*/) override { MoveOn(); }
    std::optional<AdsNetworkInfo> Next() override;

private:
    void MoveOn();
    void StackUpdated();

    NetworksStack _networksStacks;
    int _currentNetworkLeft = 0;
};

/// Always the lowest weight; the next only after a failure, and only until one succeeds.
class AdsShowBehaviourWeightIsPriorityAndForce final : public IAdsShowBehaviour {
public:
    void Initialize(std::vector<AdsNetworkInfo> networks) override;
    void ReportNetworkSuccess(const AdsNetworkInfo& /*network*/) override { _networksStacks.Refill(); }
    void ReportNetworkFail(const AdsNetworkInfo& /*network*/) override { _networksStacks.Pop(); }
    std::optional<AdsNetworkInfo> Next() override { return _networksStacks.Top(); }

private:
    NetworksStack _networksStacks;
};

namespace AdsShowBehaviourFactory {
/// The behaviour that the metadata "show_type" numbers, in the order above; else the first.
std::unique_ptr<IAdsShowBehaviour> Create();
} // namespace AdsShowBehaviourFactory

} // namespace underbunk
