#pragma once

#include <string>

#include "platform/objects/SceneObject.h"

namespace tavik {

// An instance the pool manager hands out and takes back; the template and all its instances answer
// one Name, the pool's.
class IPoolableObject {
  public:
    virtual ~IPoolableObject() = default;
    // Engine time (scaled seconds) at which the pool last handed the object out.
    virtual float ActivateTime() const = 0;
    virtual void ActivateTime(float time) = 0;
    // Seconds after ActivateTime during which contact responses must not clone the object.
    virtual float CloneCooldown() const = 0;
    virtual const std::string& PoolName() const = 0;
    virtual bool IsActive() const = 0;
    virtual void IsActive(bool active) = 0;
    virtual platform::SceneObject* GameObject() const = 0;
    // Leaving and entering the pool.
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
};

// The bookkeeping most poolables share: the hand-out time and active flag, and no clone cooldown.
class PoolableObjectState : public IPoolableObject {
  public:
    float ActivateTime() const override { return _activateTime; }
    void ActivateTime(float time) override { _activateTime = time; }
    float CloneCooldown() const override { return 0.0f; }
    bool IsActive() const override { return _isActive; }
    void IsActive(bool active) override { _isActive = active; }

  private:
    float _activateTime = 0.0f;
    bool _isActive = false;
};

}  // namespace tavik
