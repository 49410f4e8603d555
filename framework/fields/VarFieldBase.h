#pragma once

#include <memory>
#include <string>

#include "framework/blackboards/GlobalBlackboardKeeper.h"
#include "framework/blackboards/IVariableBlackboard.h"
#include "framework/fields/FieldLines.h"
#include "framework/fields/VariableFieldOptions.h"
#include "framework/mains/relations/FieldRoutes.h"
#include "framework/mains/relations/IRelationObject.h"
#include "framework/variables/BlackboardKey.h"
#include "framework/variables/CustomVariableKey.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"

namespace varnel {

// The authored options, the global blackboard key and the null record shared by the variable
// fields, with the lookup rules they all follow. The stored variable lives with the field that
// resolved it; the field keeps it alive but its blackboard owns it.
class VarFieldBase {
  public:
    VariableFieldOptions Options = VariableFieldOptions::None;
    bool ContributionIntended = false;
    // The variable holding the actor (ByActor; global ByMain too) and the main (local ByMain).
    platform::Ref<varnel::ActorCVK> ActorCVK;
    platform::Ref<varnel::IMainBehaviourCVK> MainCVK;
    platform::Ref<varnel::BlackboardKey> BlackboardKey;
    // Holds the relation stack of FromRelation; not owned.
    platform::Ref<RelationStackDefinition> _relationStackDefiner;

    bool FromRelation() const { return Has(VariableFieldOptions::FromRelation); }
    bool IsGlobal() const { return Has(VariableFieldOptions::Global); }
    bool UseDefault() const { return Has(VariableFieldOptions::Direct); }
    bool ByActorCVK() const { return Has(VariableFieldOptions::ByActor); }
    bool IntentionalNull() const { return Has(VariableFieldOptions::IntentionalNull); }
    bool CanBeAddedAtRuntime() const { return Has(VariableFieldOptions::CanBeAddedAtRuntime); }
    bool ByMainCVK() const { return Has(VariableFieldOptions::ByMain); }
    bool CanBeNull() const { return Has(VariableFieldOptions::CanBeNull); }
    bool HideKey() const { return UseDefault() || IntentionalNull(); }
    bool FromRelationOrUseDefault() const { return FromRelation() || UseDefault(); }
    bool ShouldGlobal() const { return IsGlobal() && !UseDefault(); }

    // Takes the null record once after each Get.
    void NullCheckVariable() {
        if (_variableNullChecked) return;
        _variableIsNull = !_storedVariable;
        _variableNullChecked = true;
    }

  protected:
    VarFieldBase() = default;
    explicit VarFieldBase(VariableFieldOptions options) : Options(options) {}

    bool Has(VariableFieldOptions flag) const { return HasOption(Options, flag); }

    // The record says a variable is stored; a later GetGlobal that found none is not trusted.
    bool RecordSaysStored() {
        NullCheckVariable();
        return !_variableIsNull && _storedVariable;
    }

    void StoreShared(IVariable<>* variable) { _storedVariable = ShareVariable(variable); }

    static platform::Color ValidateColor(bool hasKey, bool direct);

    // The resolve rules shared by the typed and the untyped field. `lookupStore(B)` asks B for the
    // key and stores what it answers; `create()` makes a new variable for the key. A broken chain
    // of links throws before anything is stored.
    template <class LookupStore, class Create>
    void Resolve(const CustomVariableKey<>& key, IVariableBlackboard* localBlackboard,
                 IRelationObject* overridingRelation, bool useOverridingRelation, bool ignorable,
                 LookupStore&& lookupStore, Create&& create);
    // The blackboard of the definer's own relation; with `ignorable`, a key it lacks keeps the
    // stored variable.
    template <class LookupStore>
    void ResolveFromDefiner(const CustomVariableKey<>& key, bool ignorable, LookupStore&& lookupStore) {
        IVariableBlackboard& target = FieldRoutes::DefinerBlackboard(_relationStackDefiner.Get(), key);
        LookupUnlessIgnored(target, key, ignorable, lookupStore);
    }
    template <class LookupStore>
    static void LookupUnlessIgnored(IVariableBlackboard& target, const CustomVariableKey<>& key,
                                    bool ignorable, LookupStore& lookupStore) {
        if (!ignorable || target.HasKey(key, true)) lookupStore(target);
    }

    std::shared_ptr<IVariable<>> _storedVariable;
    bool _variableNullChecked = false;
    bool _variableIsNull = false;
};

template <class LookupStore, class Create>
void VarFieldBase::Resolve(const CustomVariableKey<>& key, IVariableBlackboard* localBlackboard,
                           IRelationObject* overridingRelation, bool useOverridingRelation, bool ignorable,
                           LookupStore&& lookupStore, Create&& create) {
    const RelationStackDefinition* definer = _relationStackDefiner.Get();
    if (IsGlobal()) {
        // ByMain means ByActor here: the actor comes from the global blackboard, MainCVK is unused.
        if (ByActorCVK() || ByMainCVK()) {
            Actor& actor = FieldRoutes::GlobalActor(ActorCVK.Get(), BlackboardKey.Get(), key);
            IVariableBlackboard& target = FromRelation()
                                              ? FieldRoutes::ActorRelativeBlackboard(actor, definer, key)
                                              : FieldRoutes::OwnBlackboard(actor);
            LookupUnlessIgnored(target, key, ignorable, lookupStore);
            return;
        }
        if (!BlackboardKey || !GlobalBlackboardKeeper::Contains(*BlackboardKey)) {
            FieldLines::DependentMissing(BlackboardKey.Get(), key.ID());
            return;
        }
        IVariableBlackboard& global = GlobalBlackboardKeeper::Get(*BlackboardKey);
        if (CanBeAddedAtRuntime() && !global.HasKey(key, true)) {
            global.SetValueOrCreateNewAndSet(key, create());
        }
        // No global lookup reports a missing variable itself; the blackboard does.
        LookupUnlessIgnored(global, key, ignorable, lookupStore);
        return;
    }
    if (!localBlackboard) return;
    if (FromRelation()) {
        if (ByActorCVK()) {
            Actor& actor = FieldRoutes::HeldActor(ActorCVK.Get(), *localBlackboard, key);
            LookupUnlessIgnored(FieldRoutes::ActorRelativeBlackboard(actor, definer, key), key, ignorable,
                                lookupStore);
        } else if (ByMainCVK()) {
            IMainBehaviour& main = FieldRoutes::HeldMain(MainCVK.Get(), *localBlackboard, key);
            LookupUnlessIgnored(FieldRoutes::MainRelativeBlackboard(main, definer, key), key, ignorable,
                                lookupStore);
        } else if (!useOverridingRelation) {
            ResolveFromDefiner(key, ignorable, lookupStore);
        } else {
            LookupUnlessIgnored(FieldRoutes::OverridingRelativeBlackboard(overridingRelation, definer, key),
                                key, ignorable, lookupStore);
        }
    } else if (ignorable && localBlackboard->HasKey(key, true)) {
        lookupStore(*localBlackboard);
    } else {
        // A missing variable is created in the local blackboard even when the lookup goes to a main.
        if (CanBeAddedAtRuntime() && !localBlackboard->HasKey(key, true)) {
            localBlackboard->SetValueOrCreateNewAndSet(key, create());
        }
        lookupStore(ByMainCVK() ? FieldRoutes::MainBlackboard(
                                      FieldRoutes::HeldMain(MainCVK.Get(), *localBlackboard, key), key)
                                : *localBlackboard);
    }
    if (!CanBeNull() && !_storedVariable) FieldLines::VariableNull(key.ID());
}

}  // namespace varnel
