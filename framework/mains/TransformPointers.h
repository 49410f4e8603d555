#pragma once

#include "framework/foundation/engine/IReferencePointer.h"
#include "framework/foundation/engine/VPointerUtil.h"
#include "platform/core/Ref.h"
#include "platform/objects/Behaviour.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Transform.h"

namespace varnel {

struct TransformPointerAuthored {
    platform::Ref<platform::Transform> _pointedTransform;
};

// Lets an object stand for another object's transform, such as a collider for the body it
// belongs to.
class TransformPointer : public platform::Cloneable<TransformPointer>,
                         public TransformPointerAuthored,
                         public IReferencePointer<platform::Transform> {
  public:
    platform::Transform* PointedTransform() const { return _pointedTransform.Get(); }
    platform::Transform* Pointed() override { return _pointedTransform.Get(); }
    platform::Transform* GetFinal() override { return VPointerUtil::GetFinalPointed(this); }
};

struct TrackingPointerAuthored {
    platform::Ref<platform::Transform> _transform;
};

// Follows tracking pointers from object to object and answers the last one's transform.
class TrackingPointer : public platform::Cloneable<TrackingPointer>, public TrackingPointerAuthored {
  public:
    platform::Transform* PointedTransform() const { return _transform.Get(); }
    platform::Transform* GetFinal() {
        TrackingPointer* current = this;
        // A chain that comes back to a pointer already passed ends there.
        for (int steps = 0; steps < kMaxChain; ++steps) {
            platform::Transform* transform = current->_transform.Get();
            platform::SceneObject* object = transform ? transform->GetSceneObject() : nullptr;
            TrackingPointer* next = object ? object->GetComponent<TrackingPointer>() : nullptr;
            if (!next || next == current) break;
            current = next;
        }
        return current->_transform.Get();
    }

  private:
    static constexpr int kMaxChain = 256;
};

}  // namespace varnel
