#pragma once

#include "framework/foundation/engine/IReferencePointer.h"

namespace platform {
class SceneObject;
class Transform;
}  // namespace platform

namespace varnel {

class IMainBehaviour;

// One component may point at a main, a transform and a scene object at once; the pointer
// interfaces share their member names, so each is reached through a slot that renames them.
class MainPointerSlot : public IReferencePointer<IMainBehaviour> {
  public:
    IMainBehaviour* Pointed() final { return PointedMain(); }
    IMainBehaviour* GetFinal() final { return FinalMain(); }

  protected:
    virtual IMainBehaviour* PointedMain() = 0;
    virtual IMainBehaviour* FinalMain() = 0;
};

class TransformPointerSlot : public IReferencePointer<platform::Transform> {
  public:
    platform::Transform* Pointed() final { return PointedRoot(); }
    platform::Transform* GetFinal() final { return FinalRoot(); }

  protected:
    virtual platform::Transform* PointedRoot() = 0;
    virtual platform::Transform* FinalRoot() = 0;
};

class GameObjectPointerSlot : public IReferencePointer<platform::SceneObject> {
  public:
    platform::SceneObject* Pointed() final { return PointedObject(); }
    platform::SceneObject* GetFinal() final { return FinalObject(); }

  protected:
    virtual platform::SceneObject* PointedObject() = 0;
    virtual platform::SceneObject* FinalObject() = 0;
};

}  // namespace varnel
