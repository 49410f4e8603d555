#pragma once

namespace platform {

class SceneObject;

// The two moments around storing and loading scene data at which a component turns fields the
// store cannot hold into a storable form and back.
class ISerializationHooks {
  public:
    virtual ~ISerializationHooks() = default;
    // Before the component's fields are stored.
    virtual void OnBeforeSerialize() = 0;
    // After its stored fields were loaded.
    virtual void OnAfterDeserialize() = 0;
};

// Runs the hook on every component of the hierarchy (inactive ones included), as storing or loading
// the hierarchy's scene data does.
void NotifyBeforeStore(SceneObject& root);
void NotifyAfterLoad(SceneObject& root);

}  // namespace platform
