#pragma once

#include "platform/core/Log.h"
#include "platform/core/Ref.h"
#include "platform/core/StaticReset.h"
#include "platform/core/Type.h"
#include "platform/objects/Behaviour.h"
#include "platform/objects/Objects.h"

namespace tavik {

// One keeps the singleton in its scene; Infinite keeps it alive across scene loads.
enum class SingletonType { One = 0, Infinite = 1 };

struct SingletonBehaviourAuthored {
    SingletonType myType = SingletonType::One;
};

// A scene-wide service component: the first instance of T to wake is Instance; a later one destroys
// its whole scene object, with whatever else that object carries. Instance reads as none again once
// its object is destroyed.
template <class T>
class SingletonBehaviour : public platform::Behaviour, public SingletonBehaviourAuthored {
  public:
    static T* Instance() { return Slot().Get(); }
    static void SetInstance(T* instance) { Slot() = instance; }

    void Awake() override { Initialize(); }

    // Derived singletons override it and call the base first.
    virtual void Initialize();

  protected:
    SingletonBehaviour() = default;
    SingletonBehaviour(const SingletonBehaviour& o) : platform::Behaviour(o), SingletonBehaviourAuthored(o) {}

  private:
    static platform::Ref<T>& Slot() {
        static platform::Ref<T> instance;
        static platform::StaticReset::Registration reset([] { instance = nullptr; });
        return instance;
    }
};

template <class T>
void SingletonBehaviour<T>::Initialize() {
    static const std::string name = platform::TypeOf<T>().FullName();
    platform::Log::Message("Singleton Awake : " + name);
    T* self = static_cast<T*>(this);
    if (!Instance()) {
        SetInstance(self);
    } else if (Instance() != self) {
        // During play the object goes at the end of the frame, not inside its own wake-up.
        platform::Destroy(GetSceneObject());
        platform::Log::Warning("An instance of this singleton already exist");
    }
    if (myType == SingletonType::Infinite) platform::DontDestroyOnLoad(GetSceneObject());
}

}  // namespace tavik
