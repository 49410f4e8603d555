#pragma once

#include "platform/core/Delegate.h"
#include "platform/core/EngineEvent.h"
#include "platform/core/Ref.h"
#include "platform/objects/Behaviour.h"
#include "platform/objects/DataAsset.h"

namespace varnel {

// Names one input component; its identity is the key.
class InputKey : public platform::DataAsset {};

// The activation inputEvents of an input generator.
class InputGeneratorEvents {
  public:
    platform::EngineEvent<>& OnActivateInput() { return _onActivateInput; }
    platform::EngineEvent<>& OnDeactivateInput() { return _onDeactivateInput; }

  private:
    platform::EngineEvent<> _onActivateInput;
    platform::EngineEvent<> _onDeactivateInput;
};

struct InputGeneratorAuthored {
    bool isActive = true;
    platform::Ref<InputKey> inputKey;
    InputGeneratorEvents inputEvents;
};

// The keyed base of input components: one generator registers under its key when it is created, so
// others find it by key.
class InputGenerator : public platform::Behaviour, protected InputGeneratorAuthored {
  public:
    using KeyChange = platform::Delegate<void(InputKey* oldKey, InputKey* newKey)>;

    static constexpr const char* kActiveSet = "ON SET INPUT IS ACTIVE";
    static constexpr const char* kActiveSetFalse = "ON SET INPUT IS ACTIVE = FALSE";
    static constexpr const char* kActiveSetTrue = "ON SET INPUT IS ACTIVE = TRUE";

    virtual bool HasInput() const = 0;

    bool IsActive() const { return isActive; }
    void SetIsActive(bool active);
    InputKey* GetInputKey() const { return inputKey.Get(); }
    // A different key is stored and reported to the key-change callback; the registration stays
    // under the key the generator was created with.
    void SetInputKey(InputKey* key);
    KeyChange& onInputKeyChanged() { return _onInputKeyChanged; }
    platform::EngineEvent<>& OnActivateInput() { return inputEvents.OnActivateInput(); }
    platform::EngineEvent<>& OnDeactivateInput() { return inputEvents.OnDeactivateInput(); }

    // The generator registered under the key; throws KeyNotFoundError when there is none.
    static InputGenerator* FindInputGenerator(InputKey* key);

    void Awake() override;
    void OnDestroy() override;

  protected:
    InputGenerator() = default;
    InputGenerator(const InputGenerator& other) : platform::Behaviour(other), InputGeneratorAuthored(other) {}

    virtual void OnInputDeactivate() { inputEvents.OnDeactivateInput().Invoke(); }
    virtual void OnInputActivate() { inputEvents.OnActivateInput().Invoke(); }

  private:
    KeyChange _onInputKeyChanged;
};

}  // namespace varnel
