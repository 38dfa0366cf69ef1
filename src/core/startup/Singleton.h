#pragma once

#include "engine/Scripting.h"
#include "engine/scene/Scenes.h"

namespace underbunk {

/// The static Instance of a manager of type T.
template <class T>
class InstanceOf {
public:
    /// Absent until the manager is published, and again once it is destroyed.
    static Ref<T> Instance() { return Engine::State<Slot>().instance; }

protected:
    static void Publish(T* instance) { Engine::State<Slot>().instance = instance; }

private:
    struct Slot {
        Ref<T> instance;
    };
};

/// A component that becomes the Instance when it wakes.
template <class T>
class StaticInstance : public Component, public InstanceOf<T> {
protected:
    void Awake() override { this->Publish(static_cast<T*>(this)); }
};

/// A StaticInstance that gives way to an earlier one by destroying its own node.
template <class T>
class Singleton : public StaticInstance<T> {
protected:
    void Awake() override {
        if (this->Instance()) {
            this->GetNode().Destroy();
        } else {
            StaticInstance<T>::Awake();
        }
    }
};

/// A Singleton that outlasts a change of scene.
template <class T>
class PersistentSingleton : public Singleton<T> {
protected:
    void Awake() override {
        Singleton<T>::Awake();
        Scenes::KeepAcrossLoads(this->GetNode());
    }
};

} // namespace underbunk
