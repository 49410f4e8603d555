#pragma once

#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "platform/objects/Behaviour.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/World.h"

namespace varnel {

class SingletonBase : public platform::Behaviour {
  public:
    virtual void Initialize() = 0;

  protected:
    SingletonBase() = default;
    SingletonBase(const SingletonBase& other) : platform::Behaviour(other) {}
};

// What an author sets on a scene-placed singleton; a copy carries it and is not initialised.
struct NonPersistentSingletonAuthored {
    bool _initializeASAP = false;
    bool _initializeOnEnable = false;
};

// A scene-placed singleton, one registered instance per T, never created on demand.
template <class T>
class NonPersistentSingleton : public SingletonBase, private NonPersistentSingletonAuthored {
  public:
    // The registered instance; none when absent or destroyed.
    static T* Instance() { return Registered().Get(); }
    static bool IsInstanceReady() { return static_cast<bool>(Registered()); }

    // Registers this component when no live instance is registered, reports and removes a
    // duplicate at the end of the frame, and initialises this component once.
    void Initialize() final;

    bool IsInitialized() const { return isInitialized; }
    virtual std::string PrefabLocation() const { return {}; }

    // Authored.
    void SetInitializeASAP(bool value) { _initializeASAP = value; }
    void SetInitializeOnEnable(bool value) { _initializeOnEnable = value; }

    void Awake() override {
        if (_initializeASAP) Initialize();
    }
    void OnEnable() override {
        if (!isInitialized && _initializeOnEnable) Initialize();
    }
    void Start() override {
        if (!isInitialized && _initializeASAP) Initialize();
    }
    void OnDestroy() override {
        if (isInitialized) OnValidDestroy();
    }

  protected:
    NonPersistentSingleton() = default;
    NonPersistentSingleton(const NonPersistentSingleton& other)
        : SingletonBase(other), NonPersistentSingletonAuthored(other) {}

    virtual void OnInitialize() = 0;
    virtual void OnValidDestroy() {}

  private:
    static platform::Ref<T>& Registered() {
        static platform::Ref<T> instance;
        static platform::StaticReset::Registration reset([] { instance = nullptr; });
        return instance;
    }

    bool isInitialized = false;
};

template <class T>
void NonPersistentSingleton<T>::Initialize() {
    platform::Ref<T>& instance = Registered();
    bool duplicate;
    if (!instance) {
        instance = GetComponentInChildren<T>(true);
        duplicate = instance.Get() != this;
    } else {
        duplicate = instance.Get() != this;
    }
    if (duplicate) {
        platform::Log::Warning(
            "There is two of the same type of PersistentSingleton<T> derives. This is not allowed. Removing "
            "this.",
            GetSceneObject());
        if (platform::World* world = GetWorld()) {
            world->DestroyLater(*this, 0.0f);
        } else {
            platform::Destroy(this);
        }
    }
    if (!isInitialized) {
        OnInitialize();
        isInitialized = true;
    }
}

}  // namespace varnel
