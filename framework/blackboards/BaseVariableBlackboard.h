#pragma once

#include <memory>
#include <string>

#include "framework/blackboards/ICustomVariableBlackboard.h"
#include "framework/variables/BlackboardKey.h"
#include "framework/variables/CustomVariable.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/RefMap.h"
#include "platform/objects/Behaviour.h"
#include "platform/objects/Transform.h"

namespace varnel {

// What an author sets on every scene blackboard.
struct BaseVariableBlackboardAuthored {
    bool _isGlobal = false;
    bool _isPersisting = false;
    bool _handleSavesOnAppQuitAndPause = false;
    bool _handleReadAfterInitialize = false;
    platform::Ref<BlackboardKey> _blackboardKey;
    // Acted on by the subclasses.
    bool _globalAtAwake = false;
    // The scene object whose overriders preset this blackboard's values.
    platform::Ref<platform::Transform> _overriderLocation;
};

// The scene-object component every scene blackboard derives from: registration as a global
// blackboard, the standard initialisation and the moments at which the blackboard saves itself.
class BaseVariableBlackboard : public platform::Behaviour,
                               public BaseVariableBlackboardAuthored,
                               public virtual ICustomVariableBlackboard {
  public:
    using ExitViewEvent = platform::Event<>;

    // Process-wide; raising it makes every live blackboard that handles saves save itself.
    static ExitViewEvent& OnExitViewShown();

    bool IsGlobal() const final { return _isGlobal; }
    bool IsPersisting() const { return _isPersisting; }
    bool HandleSavesOnAppQuitAndPause() const { return _handleSavesOnAppQuitAndPause; }
    bool HandleReadAfterInitialize() const { return _handleReadAfterInitialize; }
    BlackboardKey* GetBlackboardKey() const { return _blackboardKey.Get(); }

    BBType BlackboardType() const final { return BBType::Varnel; }
    // Through StringKeyDictionary; a missing ID is a key-not-found failure.
    IVariable<>& GetBoxed(const std::string& keyId) final;
    using IVariableBlackboard::GetBoxed;
    void SaveBlackboardToFile() final;
    void LoadBlackboardFromFile() final;
    // The name of the blackboard's scene object.
    const std::string& Name() const override { return platform::Behaviour::Name(); }

    // Builds when not built, applies overrides when not applied, then reads the save file when
    // the blackboard reads after initialising. The file is read once, at the first call that
    // finds the blackboard registered; later calls keep the values changed since.
    void InitializeStandard() final;
    // Registers in the keeper once, when global.
    void EnsureGlobalCheck();

    virtual bool IsDictionaryCreated() const = 0;
    virtual bool IsOverridesApplied() const = 0;
    void CreateInitialDictionary() override {}
    void Remove(const IVariableKeyProvider<>& key) override { (void)key; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;
    void OnApplicationPause(bool paused) override;
    // A copy's overrider location follows it into the copy.
    void RemapRefs(const platform::RefMap& map) override;

  protected:
    BaseVariableBlackboard() = default;
    // A copy carries the authored fields; registration and the read of the save file start anew.
    BaseVariableBlackboard(const BaseVariableBlackboard& o)
        : platform::Behaviour(o), BaseVariableBlackboardAuthored(o) {}

    // A new variable of the class chosen for the value type, assigned to this blackboard and to
    // `key` (a key asset or a pseudo key).
    std::shared_ptr<CustomVariable<>> CreateAssignedVariable(platform::Type valueType,
                                                             const IVariableKeyProvider<>& key);

  private:
    void Save();
    // The quit, pause and exit-view save; a blackboard that reads after initialising saves only
    // once it has read, so its defaults never overwrite the file.
    void SaveOnLeave();
    void Read();
    void OnExitViewShownFunction();

    bool _isRegisteredToGlobal = false;
    bool _hasReadSaveFile = false;
};

}  // namespace varnel
