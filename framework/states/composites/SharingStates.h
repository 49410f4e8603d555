#pragma once

#include <string>
#include <vector>

#include "framework/fields/FieldLines.h"
#include "framework/mains/keys/MainKeys.h"
#include "framework/states/MonoStateComponent.h"
#include "framework/variables/BlackboardKey.h"
#include "framework/variables/CustomVariableKey.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"

namespace varnel {

class RelationStackDefinition;

// Where a sharing rule finds a blackboard: a global one, a related main's, or the one of an actor
// held in a variable of the state's blackboard.
struct SharingSource {
    platform::Ref<RelationStackDefinition> _relationStack;
    platform::Ref<BlackboardKey> _importedBlackboardKey;
    platform::Ref<ActorCVK> _actorCVK;
};

// Puts a variable of one blackboard into another, so both read and write the same object.
struct EqualizeVariablesSetup : SharingSource {
    enum class ImportType : int { FromGlobal = 0, FromRelation = 1, FromActorCVKInSelf = 2 };

    ImportType Type = ImportType::FromGlobal;
    platform::Ref<CustomVariableKey<>> FromKey;
    platform::Ref<CustomVariableKey<>> ToKey;

    bool IsFromGlobal() const { return Type == ImportType::FromGlobal; }
    bool IsFromRelation() const { return Type == ImportType::FromRelation; }
    bool IsFromActorCVK() const { return Type == ImportType::FromActorCVKInSelf; }
    // Both keys set, of one value type; the message names what is missing.
    bool ValidateOfSameType(std::string& message) const;

    void Equalize(IVariableBlackboard& selfBlackboard) const;
};

namespace VariableSharing {
// The target's variable under the key becomes the source's; a source without it shares nothing.
void Share(IVariableBlackboard& source, const IVariableKeyProvider<>& fromKey, IVariableBlackboard& target,
           const IVariableKeyProvider<>& toKey);
}  // namespace VariableSharing

struct OnEnterEqualizeVariablesStateAuthored {
    std::vector<EqualizeVariablesSetup> _setups;
};

// Applies its sharing rules to the state's blackboard on entry, then finishes.
class OnEnterEqualizeVariablesState
    : public platform::Cloneable<OnEnterEqualizeVariablesState, MonoStateComponent>,
      public OnEnterEqualizeVariablesStateAuthored {
  public:
    OnEnterEqualizeVariablesState() = default;
    OnEnterEqualizeVariablesState(const OnEnterEqualizeVariablesState& o)
        : Cloneable(o), OnEnterEqualizeVariablesStateAuthored(o) {}

  protected:
    void OnActorEnter() override;
};

struct OnEnterImportVariablesStateAuthored : SharingSource {
    enum class ImportType : int { FromGlobal = 0, FromRelation = 1, FromActorCVK = 2 };

    std::vector<platform::Ref<CustomVariableKey<>>> _importedVariableKeys;
    ImportType _importType = ImportType::FromGlobal;
};

// Takes the listed variables of another blackboard into the state's, then finishes.
class OnEnterImportVariablesState
    : public platform::Cloneable<OnEnterImportVariablesState, MonoStateComponent>,
      public OnEnterImportVariablesStateAuthored {
  public:
    OnEnterImportVariablesState() = default;
    OnEnterImportVariablesState(const OnEnterImportVariablesState& o)
        : Cloneable(o), OnEnterImportVariablesStateAuthored(o) {}

  protected:
    void OnActorEnter() override;
};

struct OnEnterExportVariablesStateAuthored {
    enum class ExportType : int { ToGlobal = 0, ToRelation = 1, ToActorCVK = 2 };

    bool _allVariables = false;
    std::string _warningAboutAllVariables =
        "All Variables option only supported if source blackboard is a ICustomVariableBlackboard. If it is, "
        "you "
        "are good to go!";
    std::vector<platform::Ref<CustomVariableKey<>>> _exposedVariableKeys;
    ExportType _exportType = ExportType::ToGlobal;
    platform::Ref<RelationStackDefinition> _relationStack;
    platform::Ref<BlackboardKey> _targetBlackboardKey;
    platform::Ref<ActorCVK> _actorCVK;
};

// Gives the state's variables, listed or all, to another blackboard, then finishes.
class OnEnterExportVariablesState
    : public platform::Cloneable<OnEnterExportVariablesState, MonoStateComponent>,
      public OnEnterExportVariablesStateAuthored {
  public:
    OnEnterExportVariablesState() = default;
    OnEnterExportVariablesState(const OnEnterExportVariablesState& o)
        : Cloneable(o), OnEnterExportVariablesStateAuthored(o) {}

  protected:
    void OnActorEnter() override;
};

struct VariableReplacerStateAuthored {
    std::vector<platform::Ref<CustomVariableKey<>>> _replacedKeys;
    platform::Ref<ActorCVK> _otherActorCVK;
};

// Takes the listed variables of the actor held in a variable into the state's, then finishes.
class VariableReplacerState : public platform::Cloneable<VariableReplacerState, MonoStateComponent>,
                              public VariableReplacerStateAuthored {
  public:
    VariableReplacerState() = default;
    VariableReplacerState(const VariableReplacerState& o) : Cloneable(o), VariableReplacerStateAuthored(o) {}

  protected:
    void OnActorEnter() override;

  private:
    HeldVariable<platform::Ref<varnel::Actor>> _otherActor;
};

struct PushMainToGlobalBlackboardStateAuthored {
    platform::Ref<IMainBehaviourCVK> _mainBehaviourCVK;
    platform::Ref<BlackboardKey> _bbKey;
};

// Publishes this state's main in a global blackboard.
class PushMainToGlobalBlackboardState
    : public platform::Cloneable<PushMainToGlobalBlackboardState, MonoStateComponent>,
      public PushMainToGlobalBlackboardStateAuthored {
  public:
    PushMainToGlobalBlackboardState() = default;
    PushMainToGlobalBlackboardState(const PushMainToGlobalBlackboardState& o)
        : Cloneable(o), PushMainToGlobalBlackboardStateAuthored(o) {}

  protected:
    void OnActorEnter() override;
};

struct PushRelativeToGlobalBlackboardStateAuthored {
    platform::Ref<RelationKey> _relationKey;
    platform::Ref<IMainBehaviourCVK> _mainBehaviourCVK;
    platform::Ref<BlackboardKey> _bbKey;
};

// Publishes the owner main of the actor's relative under a key in a global blackboard.
class PushRelativeToGlobalBlackboardState
    : public platform::Cloneable<PushRelativeToGlobalBlackboardState, MonoStateComponent>,
      public PushRelativeToGlobalBlackboardStateAuthored {
  public:
    PushRelativeToGlobalBlackboardState() = default;
    PushRelativeToGlobalBlackboardState(const PushRelativeToGlobalBlackboardState& o)
        : Cloneable(o), PushRelativeToGlobalBlackboardStateAuthored(o) {}

  protected:
    void OnActorEnter() override;
};

}  // namespace varnel
