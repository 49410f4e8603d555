#pragma once

#include <memory>
#include <mutex>

#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"

namespace qv::Pz::Extend {

// A plain singleton made on first use, under a lock, through T's parameterless constructor; T
// finishes its set-up in OnSingletonInit.
template <class T>
class Singleton {
  public:
    virtual ~Singleton() = default;

    static T& Instance() {
        Held& held = TheHeld();
        std::lock_guard<std::mutex> guard(held.lock);
        if (!held.instance) {
            platform::Log::Message("new Instance()");
            held.instance.reset(new T());
            static_cast<Singleton&>(*held.instance).OnSingletonInit();
        }
        return *held.instance;
    }

  protected:
    Singleton() = default;
    virtual void OnSingletonInit() {}

  private:
    struct Held {
        std::mutex lock;
        std::unique_ptr<T> instance;
    };
    static Held& TheHeld() {
        static Held held;
        static platform::StaticReset::Registration reset([] { held.instance.reset(); });
        return held;
    }
};

}  // namespace qv::Pz::Extend
