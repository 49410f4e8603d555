#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/services/bridge/AndroidPlatforms.h"
#include "platform/core/Log.h"
#include "platform/core/Ref.h"
#include "platform/core/StaticReset.h"
#include "platform/objects/Behaviour.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"

namespace qv::Pz::Extend {

namespace detail {
// Creates the platform side named "Pz." + tag + "Android"; the no-op base when none of that kind is
// registered (logged).
std::unique_ptr<PlatformBase> CreatePlatform(const std::string& tag);
}  // namespace detail

// A manager of the native bridge: one scene object of its own, named after the manager
// (T::kClassName), kept across scene loads and created on first use, with the platform side V that
// its tag names. The native layer's answers are addressed to the object by that name.
template <class T, class V>
class MonoSingleton : public platform::Behaviour {
  public:
    MonoSingleton() = default;
    MonoSingleton(const MonoSingleton& o) : platform::Behaviour(o) {}

    // The manager, created when there is none; nullptr once the application is quitting.
    static T* Instance() {
        State& state = TheState();
        if (state.quitting) return nullptr;
        if (T* known = state.instance.Get()) return known;
        std::vector<T*> found = platform::FindObjectsOfType<T>();
        if (!found.empty()) {
            if (found.size() > 1) platform::Log::Error("More than 1!");
            state.instance = found.front();
            return found.front();
        }
        const std::string name = T::kClassName;
        platform::Log::Message("Instance Name: " + name);
        platform::SceneObject* object = platform::SceneObject::Find(name);
        if (!object) object = platform::SceneObject::Create(name);
        T* manager = object->template AddComponent<T>();
        state.instance = manager;
        manager->mTag = name.substr(0, name.rfind("Manager"));
        platform::Log::Message("AssemblyCreate platform=ANDROID");
        manager->CreateInterface();
        manager->init();
        platform::DontDestroyOnLoad(object);
        return manager;
    }

    // The platform side, created when still missing.
    V& Interface() {
        if (!mInterface) CreateInterface();
        return *mInterface;
    }

    std::string mTag;
    std::unique_ptr<V> mInterface;

  protected:
    virtual void init() {
        if (!mInterface) CreateInterface();
    }
    // Only the quit ends the managers for good; a destroyed one is made again on next use.
    void OnApplicationQuit() override { TheState().quitting = true; }
    void OnDestroy() override {
        State& state = TheState();
        if (state.instance.Get() == this) state.instance = nullptr;
    }

  private:
    struct State {
        platform::Ref<T> instance;
        bool quitting = false;
    };
    static State& TheState() {
        static State state;
        static platform::StaticReset::Registration reset([] { state = State{}; });
        return state;
    }
    void CreateInterface() {
        std::unique_ptr<PlatformBase> made = detail::CreatePlatform(mTag);
        if (auto* typed = dynamic_cast<V*>(made.get())) {
            made.release();
            mInterface.reset(typed);
        } else {
            mInterface = std::make_unique<V>();
        }
        mInterface->init();
    }
};

}  // namespace qv::Pz::Extend
