#pragma once

#include <array>

#include "companion/core/IPoolableObject.h"
#include "companion/core/PhysicsInteraction.h"
#include "platform/core/Ref.h"
#include "platform/math/LayerMask.h"
#include "platform/math/Vector3.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/tweening/Ease.h"

namespace tavik {

struct T_BackToPoolAuthored {
    bool DestroyIfNotInPool = false;
};

// Returns pooled objects that touch it to their pool; others it destroys or leaves.
class T_BackToPool final : public platform::Cloneable<T_BackToPool, BaseTriggerResponse>,
                           public T_BackToPoolAuthored {
  public:
    T_BackToPool() = default;
    T_BackToPool(const T_BackToPool& o) : Cloneable(o), T_BackToPoolAuthored(o) {}
    void OnResponse(platform::Collider* other) override;
};

struct T_BlackHoleAuthored {
    float destroyTime = 1.0f;
    platform::Ref<platform::Transform> movePosition;
    platform::Ease ease = platform::Ease::Unset;
    float targetScale = 0.3f;
    float scaleDuration = 0.9f;
};

// Swallows what touches it: shrinks it, draws it in, then pools or destroys it.
class T_BlackHole final : public platform::Cloneable<T_BlackHole, BaseTriggerResponse>,
                          public T_BlackHoleAuthored {
  public:
    T_BlackHole() = default;
    T_BlackHole(const T_BlackHole& o) : Cloneable(o), T_BlackHoleAuthored(o) {}
    void OnResponse(platform::Collider* other) override;
};

struct T_CloneAuthored {
    float clonePositionRandomness = 0.0f;
    platform::Vector3 clonePositionRandomnessAxis{1.0f, 0.0f, 0.0f};
    int cloneAmount = 1;
    int maxCloneAmount = 10;
};

// Clones what touches it through the pool, at most maxCloneAmount times over its life.
class T_Clone final : public platform::Cloneable<T_Clone, BaseTriggerResponse>, public T_CloneAuthored {
  public:
    T_Clone() = default;
    T_Clone(const T_Clone& o) : Cloneable(o), T_CloneAuthored(o) {}
    void OnResponse(platform::Collider* other) override;
    int ClonedAmount() const { return currentdClonedAmount; }

  private:
    int currentdClonedAmount = 0;
};

struct ZoneCloneAuthored {
    platform::LayerMask LayerMask;
    // Bounds the zone.
    platform::Ref<platform::BoxCollider> Collider;
    int cloneAmount = 1;
    int maxCloneAmount = 10;
};

// The zone-cloning responses: what a box zone holds, found into a fixed buffer.
class ZoneCloneResponse : public BaseTriggerResponse, public ZoneCloneAuthored {
  public:
    static constexpr int kResultCount = 50;

    int ClonedAmount() const { return currentClonedAmount; }

  protected:
    ZoneCloneResponse() = default;
    ZoneCloneResponse(const ZoneCloneResponse& o) : BaseTriggerResponse(o), ZoneCloneAuthored(o) {}

    // The colliders overlapping the zone box, at most kResultCount; only these slots are valid.
    int QueryZone();
    // The poolable of a zone collider that may be cloned now, or none.
    IPoolableObject* Clonable(const platform::Collider& collider) const;
    // Takes an instance of `poolable`'s pool at `position` with `rotation`; false when the pool has none.
    bool CloneAt(IPoolableObject& poolable, platform::Vector3 position, platform::Quaternion rotation);
    bool TriggerOnce() const;

    std::array<platform::Collider*, kResultCount> results{};
    int currentClonedAmount = 0;
};

struct T_EncapsluatedCloneAuthored {
    platform::Vector3 clonePositionMinRandomness{1.0f, 0.0f, 0.0f};
    platform::Vector3 clonePositionMaxRandomness{-1.0f, 0.0f, 0.0f};
    // The random offset turns with the collider that touched the zone.
    bool localPositionRandom = false;
};

// Clones everything inside its zone, at random offsets, when something touches it.
class T_EncapsluatedClone final : public platform::Cloneable<T_EncapsluatedClone, ZoneCloneResponse>,
                                  public T_EncapsluatedCloneAuthored {
  public:
    T_EncapsluatedClone() = default;
    T_EncapsluatedClone(const T_EncapsluatedClone& o) : Cloneable(o), T_EncapsluatedCloneAuthored(o) {}
    void OnResponse(platform::Collider* other) override;
};

// Clones everything inside its zone as a square grid in front of each object.
class T_OrderedEncapsluatedClone final
    : public platform::Cloneable<T_OrderedEncapsluatedClone, ZoneCloneResponse> {
  public:
    void OnResponse(platform::Collider* other) override;
};

}  // namespace tavik
