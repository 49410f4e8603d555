#pragma once

#include <cstdint>

namespace varnel {

// Marker base of the entity model's interfaces.
class ICastableInterface {
  public:
    virtual ~ICastableInterface() = default;
};

enum class MainTypes : int32_t { Unit = 0, Actor = 1, Custom = 2, Zerg = 3 };

// The main (live entity) interface.
class IMainBehaviour : public virtual ICastableInterface {
  public:
    // Actors and custom mains carry their own blackboard; units do not.
    virtual bool OwnsBlackboard() const = 0;
    virtual MainTypes MainType() const = 0;
    virtual void InitializeIfNot() = 0;
    // Prepares a template's data once so that it can be read without an instance.
    virtual void PreparePrefabData() = 0;
};

// The light main; it owns no blackboard.
class IUnit : public virtual IMainBehaviour {};

}  // namespace varnel
