#pragma once

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "framework/mains/movement/AnimatorMotion.h"
#include "framework/variables/GenericKey.h"
#include "platform/animation/Animator.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/math/Bounds.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/SceneObject.h"
#include "platform/rendering/Renderer.h"

namespace varnel {

// Names a slot of a slot handler.
class SlotKey : public platform::DataAsset {};
class CustomizationObjectKey : public platform::DataAsset {};

struct CustomizationObjectAuthored {
    platform::Ref<GenericKey> _customizationKey;
};

// An object that a customization slot can hold.
class CustomizationObject : public platform::Cloneable<CustomizationObject>,
                            public CustomizationObjectAuthored {
  public:
    CustomizationObject() = default;
    CustomizationObject(const CustomizationObject& o) : Cloneable(o), CustomizationObjectAuthored(o) {}

    // Empty without a key.
    std::string CustomizationKey() const {
        return _customizationKey ? _customizationKey->ID() : std::string();
    }
};

// A place that holds one customization object. Adding answers whether the slot took the object.
class CustomizationSlotBase : public platform::Behaviour {
  public:
    using ObjectEvent = platform::Event<CustomizationObject*>;

    void Initialize() { OnInitialize(); }
    bool AddCustomizationObject(CustomizationObject& object) { return TryAddCustomizationObject(object); }

    virtual void OnInitialize() {}
    virtual bool TryAddCustomizationObject(CustomizationObject& object) = 0;
    // `object` is the held object, whatever the key; false when the slot is empty.
    virtual bool TryUnbindCustomizationObject(const std::string& customizationKey,
                                              CustomizationObject*& object) = 0;

    ObjectEvent& onCustomizationBind() { return _onCustomizationBind; }
    ObjectEvent& onCustomizationUnbind() { return _onCustomizationUnbind; }

  protected:
    CustomizationSlotBase() = default;
    CustomizationSlotBase(const CustomizationSlotBase& o) : platform::Behaviour(o) {}

    // Parents the object under the slot at the slot's world pose.
    void Attach(CustomizationObject& object);

  private:
    ObjectEvent _onCustomizationBind;
    ObjectEvent _onCustomizationUnbind;
};

struct BasicCustomizationSlotAuthored {
    bool _autoReplace = false;
};

// Holds its object at its own place.
class BasicCustomizationSlot : public platform::Cloneable<BasicCustomizationSlot, CustomizationSlotBase>,
                               public BasicCustomizationSlotAuthored {
  public:
    BasicCustomizationSlot() = default;
    BasicCustomizationSlot(const BasicCustomizationSlot& o)
        : Cloneable(o), BasicCustomizationSlotAuthored(o) {}

    CustomizationObject* CurrentOccupyingObject() const { return _currentOccupyingObject.Get(); }
    bool AutoReplaces() const { return _autoReplace; }

    // With auto-replace an occupant is destroyed first; an occupied slot refuses.
    bool TryAddCustomizationObject(CustomizationObject& object) override;
    bool TryUnbindCustomizationObject(const std::string& customizationKey,
                                      CustomizationObject*& object) override;

  private:
    platform::Ref<CustomizationObject> _currentOccupyingObject;
};

struct SkinnedObjectCustomizationSlotAuthored {
    bool _autoReplace = false;
    platform::Ref<platform::Transform> _rootBoneTransform;
    platform::Ref<platform::SceneObject> _rigParent;
    platform::Ref<AnimatorMotion> _animatorMotion;
    platform::Ref<platform::Animator> _animator;
};

// Re-skins its object's meshes onto a rig and keeps the copies' local bounds.
class SkinnedObjectCustomizationSlot
    : public platform::Cloneable<SkinnedObjectCustomizationSlot, CustomizationSlotBase>,
      public SkinnedObjectCustomizationSlotAuthored {
  public:
    SkinnedObjectCustomizationSlot() = default;
    SkinnedObjectCustomizationSlot(const SkinnedObjectCustomizationSlot& o)
        : Cloneable(o), SkinnedObjectCustomizationSlotAuthored(o) {}

    CustomizationObject* CurrentOccupyingObject() const { return _currentOccupyingObject.Get(); }
    bool AutoReplaces() const { return _autoReplace; }
    const std::vector<platform::SceneObject*>& SkinnedMeshRendererObjects() const {
        return _skinnedMeshRendererObjects;
    }
    size_t RecordedBoundsCount() const { return _localBoundsDictionary.size(); }

    // With auto-replace the occupant and its rig copies go first; an occupied slot refuses.
    bool TryAddCustomizationObject(CustomizationObject& object) override;
    bool TryUnbindCustomizationObject(const std::string& customizationKey,
                                      CustomizationObject*& object) override;
    void RefreshLocalBounds();
    void ValidateAnimatorAndRebind();
    void RemapRefs(const platform::RefMap& map) override;

  private:
    platform::Ref<CustomizationObject> _currentOccupyingObject;
    std::vector<platform::SceneObject*> _skinnedMeshRendererObjects;
    bool _triedAnimatorGet = false;
    // The rig copies' renderers, by handle: one destroyed elsewhere is skipped and dropped.
    std::vector<std::pair<platform::Ref<platform::SkinnedMeshRenderer>, platform::Bounds>>
        _localBoundsDictionary;
};

// A slot and the key that names it.
struct KeySlotPair {
    platform::Ref<SlotKey> Key;
    platform::Ref<CustomizationSlotBase> Value;
};

struct CustomizationSlotHandlerAuthored {
    std::vector<KeySlotPair> _keySlotPairList;
};

// Finds slots by key; the first slot of a key wins.
class CustomizationSlotHandler : public platform::Cloneable<CustomizationSlotHandler>,
                                 public CustomizationSlotHandlerAuthored {
  public:
    CustomizationSlotHandler() = default;
    CustomizationSlotHandler(const CustomizationSlotHandler& o)
        : Cloneable(o), CustomizationSlotHandlerAuthored(o) {}

    void Awake() override;
    // A key without a slot logs "Slot Key <name> doesn't exist" and answers false.
    virtual bool TryAddCustomizationObject(SlotKey& slotKey, CustomizationObject& object);
    virtual bool TryUnbindCustomizationObject(SlotKey& slotKey, const std::string& customizationKey,
                                              CustomizationObject*& object);
    void RemapRefs(const platform::RefMap& map) override;

  private:
    CustomizationSlotBase* Find(SlotKey& slotKey) const;

    std::unordered_map<const SlotKey*, platform::Ref<CustomizationSlotBase>> _slotDictionary;
};

namespace CustomizationSystemExtension {
// Instantiates the template and hands its customization object to the handler's slot; false when
// the copy has none or the slot refuses it.
bool ApplyItemCustomizationToSlot(SlotKey& slotKey, CustomizationSlotHandler& handler,
                                  const platform::SceneObject& objectTemplate);
}  // namespace CustomizationSystemExtension

}  // namespace varnel
