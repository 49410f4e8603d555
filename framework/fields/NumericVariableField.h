#pragma once

#include <memory>
#include <span>

#include "framework/blackboards/IVariableBlackboard.h"
#include "framework/mains/IMainBehaviour.h"
#include "framework/mains/relations/FieldRoutes.h"
#include "framework/mains/relations/IRelationObject.h"
#include "framework/variables/BlackboardKey.h"
#include "framework/variables/CustomVariableKey.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"

namespace varnel {

// Reaches one integer, float or double variable and reads and writes it as a float, for code that
// works on numbers without knowing their type. The variable is looked up untyped and kept only
// when it is numeric; while none is bound the field's own default stands in.
class NumericVariableField {
  public:
    // The main's blackboard (its own, else its blackboard component); no main means the global lookup.
    INumericVariable* Get(IMainBehaviour* mainBehaviour, IRelationObject* overridingRelation = nullptr,
                          bool useOverridingRelation = false);
    INumericVariable* Get(IVariableBlackboard* localBlackboard, IRelationObject* overridingRelation = nullptr,
                          bool useOverridingRelation = false);
    INumericVariable* GetGlobal(const platform::Object* requestingObject = nullptr);

    // In the blackboard of the owner actor of the definer's own relation.
    INumericVariable* GetFromRelation();
    // In the blackboard of the owner main of the relation reached from `relationObject`, that main
    // being the blackboard owner itself.
    INumericVariable* GetFromRelation(IRelationObject* relationObject,
                                      std::span<const platform::Ref<RelationKey>> relationStack);

    // Outside play 0; otherwise the bound variable's value, else the default.
    float Value() const;
    // A traced write of the bound variable (an integer rounds to nearest), else the default.
    void SetValue(float value);

    bool IsKeyFieldNull() const { return !Key; }
    bool FromRelation() const { return _fromRelation; }
    bool FromRelationOrUseDefault() const { return _fromRelation || UseDefault; }
    bool ShouldGlobal() const { return IsGlobal && !UseDefault; }

    // Authored.
    platform::Ref<CustomVariableKey<>> Key;
    bool _fromRelation = false;
    bool IsGlobal = false;
    bool UseDefault = false;
    bool ByActorCVK = false;
    bool IntentionalNull = false;
    bool CanBeAddedAtRuntime = false;
    float _defaultValue = 0.0f;
    platform::Ref<varnel::ActorCVK> ActorCVK;
    platform::Ref<varnel::BlackboardKey> BlackboardKey;
    platform::Ref<RelationStackDefinition> _relationStackDefiner;

    // The bound variable; the blackboard owns it, the field keeps it alive.
    INumericVariable* Variable() const { return _variable; }

  private:
    INumericVariable* Bind(IVariable<>* variable);
    INumericVariable* BindIn(IVariableBlackboard& blackboard, const CustomVariableKey<>& key);

    INumericVariable* _variable = nullptr;
    std::shared_ptr<IVariable<>> _keep;
};

}  // namespace varnel
