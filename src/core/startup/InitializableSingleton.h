#pragma once

#include "core/startup/InitializableObject.h"
#include "core/startup/Singleton.h"

namespace underbunk {

/// A manager that becomes the Instance at its turn in the start-up list, when its override of
/// Initialize comes to `co_await InitializableSingleton::Initialize()`. A duplicate destroys its node.
template <class T>
class InitializableSingleton : public InitializableObject, public InstanceOf<T> {
public:
    Task<> Initialize() override {
        if (this->Instance()) {
            GetNode().Destroy();
            co_return;
        }
        this->Publish(static_cast<T*>(this));
        co_await InitializableObject::Initialize();
    }
};

} // namespace underbunk
