/*
 * Lets states share variables between blackboards on entry. A rule's kind picks the other
 * blackboard through Route, and VariableSharing::Share then puts the source's variable object
 * itself under the target's key, so later writes through either side are seen by both. The
 * equalize, import, export and replacer states finish even when nothing could be shared. The two
 * push states instead write a main as a value into a global blackboard and do not call
 * FinishIfNot.
 */
#include "framework/states/composites/SharingStates.h"

#include "framework/blackboards/GlobalBlackboardKeeper.h"
#include "framework/blackboards/ICustomVariableBlackboard.h"
#include "framework/mains/actors/Actor.h"
#include "framework/mains/relations/RelationStackDefinition.h"
#include "platform/core/Boxed.h"
#include "platform/core/Log.h"

namespace varnel {

namespace {

// Follows key, variable, actor and blackboard in turn; a missing link gives null, which callers
// take as nothing to share with.
IVariableBlackboard* HeldActorBlackboard(const platform::Ref<ActorCVK>& key, IVariableBlackboard* self) {
    if (!key || !self) return nullptr;
    IVariable<platform::Ref<Actor>>* variable = key->Get(*self);
    Actor* actor = variable ? variable->Value().Get() : nullptr;
    return actor ? &actor->VariableBlackboard() : nullptr;
}

IVariableBlackboard* GlobalBlackboard(const platform::Ref<BlackboardKey>& key) {
    return key ? &GlobalBlackboardKeeper::Get(*key) : nullptr;
}

IVariableBlackboard* RelatedBlackboard(const platform::Ref<RelationStackDefinition>& stack) {
    return stack ? &stack->GetBlackboard() : nullptr;
}

// The source or target blackboard of a rule by its kind: 0 global, 1 relation, 2 a held actor's.
IVariableBlackboard* Route(int type, const platform::Ref<BlackboardKey>& global,
                           const platform::Ref<RelationStackDefinition>& relation,
                           const platform::Ref<ActorCVK>& actorKey, IVariableBlackboard* self) {
    // Takes a plain int because the equalize, import and export rules each have their own enum
    // with the same numbering, so a new kind has to get the same number in each and a case here.
    // Only the reference for the chosen kind is read, and self matters for kind 2 alone.
    switch (type) {
        case 0:
            return GlobalBlackboard(global);
        case 1:
            return RelatedBlackboard(relation);
        case 2:
            return HeldActorBlackboard(actorKey, self);
        default:
            return nullptr;
    }
}

}  // namespace

void VariableSharing::Share(IVariableBlackboard& source, const IVariableKeyProvider<>& fromKey,
                            IVariableBlackboard& target, const IVariableKeyProvider<>& toKey) {
    if (!source.HasKey(fromKey)) return;
    // Hands over shared ownership of the variable, not a copy of its value, so the target can keep
    // it after the source lets go.
    target.ReplaceOrCreateAdd(toKey, source.GetBoxed(fromKey).shared_from_this());
}

bool EqualizeVariablesSetup::ValidateOfSameType(std::string& message) const {
    if (!FromKey || !ToKey) {
        message = "Both fields must be filled!";
        return false;
    }
    message.clear();
    // False with an empty message means both keys are set but their value types differ.
    return FromKey->ValueType() == ToKey->ValueType();
}

void EqualizeVariablesSetup::Equalize(IVariableBlackboard& selfBlackboard) const {
    IVariableBlackboard* source =
        Route(static_cast<int>(Type), _importedBlackboardKey, _relationStack, _actorCVK, &selfBlackboard);
    if (!source || !FromKey || !ToKey) return;
    VariableSharing::Share(*source, *FromKey, selfBlackboard, *ToKey);
}

void OnEnterEqualizeVariablesState::OnActorEnter() {
    if (IVariableBlackboard* board = VariableBlackboard()) {
        // Applied in list order on one board, so a later rule sees what earlier ones put there,
        // and of two rules with the same ToKey the last that shares wins.
        for (const EqualizeVariablesSetup& setup : _setups) setup.Equalize(*board);
    }
    FinishIfNot();
}

void OnEnterImportVariablesState::OnActorEnter() {
    IVariableBlackboard* board = VariableBlackboard();
    IVariableBlackboard* source =
        Route(static_cast<int>(_importType), _importedBlackboardKey, _relationStack, _actorCVK, board);
    if (source && board) {
        for (const auto& key : _importedVariableKeys) {
            // The same key serves on both sides: the variable keeps its key and only the
            // blackboard changes.
            if (key) VariableSharing::Share(*source, *key, *board, *key);
        }
    }
    FinishIfNot();
}

void OnEnterExportVariablesState::OnActorEnter() {
    IVariableBlackboard* board = VariableBlackboard();
    IVariableBlackboard* target =
        Route(static_cast<int>(_exportType), _targetBlackboardKey, _relationStack, _actorCVK, board);
    if (target && board) {
        if (_allVariables) {
            // Listing every variable needs the Dictionary of this interface; a blackboard without
            // it exports nothing, logs a message and still lets the state finish.
            if (auto* custom = dynamic_cast<ICustomVariableBlackboard*>(board)) {
                for (const auto& [key, variable] : custom->Dictionary()) {
                    target->ReplaceOrCreateAdd(key.Get(), variable);
                }
            } else {
                platform::Log::Message(
                    "All Variables option only supported if source blackboard is a "
                    "ICustomVariableBlackboard.",
                    this);
            }
        } else {
            for (const auto& key : _exposedVariableKeys) {
                if (key) VariableSharing::Share(*board, *key, *target, *key);
            }
        }
    }
    FinishIfNot();
}

void VariableReplacerState::OnActorEnter() {
    IVariableBlackboard* board = VariableBlackboard();
    // Looked up again at each entry; without a key or a blackboard, _otherActor keeps what it
    // held.
    if (_otherActorCVK && board) _otherActor.Set(_otherActorCVK->Get(*board));
    // Qualified because the inherited Actor() hides the class name inside a state's methods.
    varnel::Actor* other = _otherActor.Get() ? _otherActor.Get()->Value().Get() : nullptr;
    if (!other) {
        platform::Log::Error("OtherActor is null " + ToString(), this);
        FinishIfNot();
        return;
    }
    for (const auto& key : _replacedKeys) {
        if (key) VariableSharing::Share(other->VariableBlackboard(), *key, *board, *key);
    }
    FinishIfNot();
}

void PushMainToGlobalBlackboardState::OnActorEnter() {
    if (!_mainBehaviourCVK || !_bbKey) return;
    // Wrapped as the interface reference before boxing, so the stored value has that type and not
    // the type of the pointer Main() returns.
    GlobalBlackboardKeeper::Get(*_bbKey).SetValueOrCreateNewAndSet(
        *_mainBehaviourCVK, platform::Boxed(platform::InterfaceRef<IMainBehaviour>(Main())));
}

void PushRelativeToGlobalBlackboardState::OnActorEnter() {
    if (!_mainBehaviourCVK || !_bbKey || !_relationKey) return;
    IRelationObject* relation = Actor()->GetRelation(*_relationKey);
    // Without a relation a null main is still written, which replaces one published earlier under
    // the key.
    IMainBehaviour* relative = relation ? relation->OwnerMain() : nullptr;
    GlobalBlackboardKeeper::Get(*_bbKey).SetValueOrCreateNewAndSet(
        *_mainBehaviourCVK, platform::Boxed(platform::InterfaceRef<IMainBehaviour>(relative)));
}

}  // namespace varnel
