#pragma once

#include <memory>
#include <string>

#include "framework/blackboards/GlobalBlackboardKeeper.h"
#include "framework/blackboards/IVariableBlackboard.h"
#include "framework/fields/VariableFieldOptions.h"
#include "framework/mains/IRelationObject.h"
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
    platform::Ref<varnel::BlackboardKey> BlackboardKey;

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

    // A variable held by a blackboard is shared with it; one that is not shared is only referred to.
    void StoreShared(IVariable<>* variable) {
        if (!variable) {
            _storedVariable.reset();
            return;
        }
        _storedVariable = variable->weak_from_this().lock();
        if (!_storedVariable)
            _storedVariable = std::shared_ptr<IVariable<>>(std::shared_ptr<void>(), variable);
    }

    static platform::Color ValidateColor(bool hasKey, bool direct);
    static void LogVariableNull(const std::string& keyId);
    static void LogNotGlobal(const platform::Object* key, const platform::Object* requestingObject);
    static void LogDependentMissing(const varnel::BlackboardKey* blackboardKey, const std::string& keyId);
    // The actor, main and relation routes need the entity model's lookups.
    [[noreturn]] static void ThrowRelativeRouteUnavailable();

    // The resolve rules shared by the typed and the untyped field. `lookupStore(B)` asks B for the
    // key and stores what it answers; `create()` makes a new variable for the key.
    template <class LookupStore, class Create>
    void Resolve(const CustomVariableKey<>& key, IVariableBlackboard* localBlackboard,
                 bool useOverridingRelation, bool ignorable, LookupStore&& lookupStore, Create&& create);

    std::shared_ptr<IVariable<>> _storedVariable;
    bool _variableNullChecked = false;
    bool _variableIsNull = false;
};

template <class LookupStore, class Create>
void VarFieldBase::Resolve(const CustomVariableKey<>& key, IVariableBlackboard* localBlackboard,
                           bool useOverridingRelation, bool ignorable, LookupStore&& lookupStore,
                           Create&& create) {
    if (IsGlobal()) {
        if (ByActorCVK() || ByMainCVK()) ThrowRelativeRouteUnavailable();
        if (!BlackboardKey || !GlobalBlackboardKeeper::Contains(*BlackboardKey)) {
            LogDependentMissing(BlackboardKey.Get(), key.ID());
            return;
        }
        IVariableBlackboard& global = GlobalBlackboardKeeper::Get(*BlackboardKey);
        if (CanBeAddedAtRuntime() && !global.HasKey(key, true)) {
            global.SetValueOrCreateNewAndSet(key, create());
        }
        if (ignorable && !global.HasKey(key, true)) return;
        // No global lookup reports a missing variable itself; the blackboard does.
        lookupStore(global);
        return;
    }
    if (!localBlackboard) return;
    if (FromRelation()) {
        (void)useOverridingRelation;
        ThrowRelativeRouteUnavailable();
    }
    if (ignorable && localBlackboard->HasKey(key, true)) {
        lookupStore(*localBlackboard);
    } else {
        if (ByMainCVK()) ThrowRelativeRouteUnavailable();
        if (CanBeAddedAtRuntime() && !localBlackboard->HasKey(key, true)) {
            localBlackboard->SetValueOrCreateNewAndSet(key, create());
        }
        lookupStore(*localBlackboard);
    }
    if (!CanBeNull() && !_storedVariable) LogVariableNull(key.ID());
}

}  // namespace varnel
