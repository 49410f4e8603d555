#pragma once

#include <cstdint>
#include <vector>

#include "framework/fields/NumericVariableField.h"
#include "framework/fields/RelationVariableField.h"
#include "framework/fields/VariableField.h"
#include "framework/foundation/timing/UpdateBehaviours.h"
#include "framework/states/MonoStateComponent.h"
#include "framework/states/conditions/ConditionCore.h"
#include "framework/variables/FloatCVK.h"
#include "platform/core/InterfaceRef.h"
#include "platform/core/Ref.h"
#include "platform/objects/Behaviour.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/DataAsset.h"

namespace varnel {

struct ConditionAuthored {
    // Inverts the result of OnEvaluate.
    bool _not = false;
};

// A condition that lives as a component.
class MonoCondition : public platform::Behaviour, public ConditionCore, public ConditionAuthored {
  public:
    bool Evaluate() override { return EvaluateInverted(_not); }
    virtual const char* Description() const { return ""; }

  protected:
    MonoCondition() = default;
    MonoCondition(const MonoCondition& o) : platform::Behaviour(o), ConditionCore(), ConditionAuthored(o) {}
};

// A condition that lives in a data asset; one shared object, so it serves one main at a time.
class SOCondition : public platform::DataAsset, public ConditionCore, public ConditionAuthored {
  public:
    bool Evaluate() override { return EvaluateInverted(_not); }
    virtual const char* Description() const { return ""; }

  protected:
    SOCondition() = default;
    SOCondition(const SOCondition& o) : platform::DataAsset(o), ConditionCore(), ConditionAuthored(o) {}
};

enum class ConditionMode : int32_t { OR = 0, AND = 1 };

// OR stops at the first true condition; AND asks every one. Empty: AND true, OR false.
template <class List, class Test>
bool Combine(ConditionMode mode, const List& items, Test&& test) {
    if (mode == ConditionMode::OR) {
        for (const auto& item : items) {
            if (test(item)) return true;
        }
        return false;
    }
    bool all = true;
    for (const auto& item : items) all = test(item) && all;
    return all;
}

// Component conditions combined by the mode, each evaluated with its own inversion.
inline bool EvaluateConditions(ConditionMode mode,
                               const std::vector<platform::Ref<MonoCondition>>& conditions) {
    return Combine(mode, conditions,
                   [](const platform::Ref<MonoCondition>& c) { return c && c->Evaluate(); });
}

struct MultiMonoConditionAuthored {
    ConditionMode _mode = ConditionMode::AND;
    std::vector<platform::Ref<MonoCondition>> _monoConditions;
};

// Combines component conditions, each with its own inversion.
class MultiMonoCondition : public platform::Cloneable<MultiMonoCondition, MonoCondition>,
                           public MultiMonoConditionAuthored {
  public:
    MultiMonoCondition() = default;
    MultiMonoCondition(const MultiMonoCondition& o) : Cloneable(o), MultiMonoConditionAuthored(o) {}

  protected:
    void BeginForAny() override {
        for (const auto& condition : _monoConditions) {
            if (condition) condition->Begin(Main());
        }
    }
    bool OnEvaluate() override { return EvaluateConditions(_mode, _monoConditions); }
};

struct BoolSOConditionAuthored {
    std::vector<RelationVariableField<boolCVK, bool>> _booleanFields;
    bool _evaluateAsOR = false;
};

// True when all (or, as OR, any) of its bool variables are true.
class BoolSOCondition : public platform::Cloneable<BoolSOCondition, SOCondition>,
                        public BoolSOConditionAuthored {
  public:
    BoolSOCondition() = default;
    BoolSOCondition(const BoolSOCondition& o) : Cloneable(o), BoolSOConditionAuthored(o) {}

  protected:
    void BeginForAny() override {
        for (auto& field : _booleanFields) field.GetByMain(Main());
    }
    bool OnEvaluate() override {
        return Combine(_evaluateAsOR ? ConditionMode::OR : ConditionMode::AND, _booleanFields,
                       [](const RelationVariableField<boolCVK, bool>& field) { return field.Value(); });
    }
};

enum class NumberComparisonMode : int32_t {
    Greater = 0,
    GreaterOrEqual = 1,
    Smaller = 2,
    SmallerOrEqual = 3,
    Equal = 4
};

// Compares two numbers read from variables.
class NumericSOCondition : public platform::Cloneable<NumericSOCondition, SOCondition> {
  public:
    struct Entry {
        bool _not = false;
        NumericVariableField _tested;
        NumericVariableField _against;
        NumberComparisonMode _comparison = NumberComparisonMode::Greater;

        void GetValues(IMainBehaviour* main) {
            _tested.Get(main);
            _against.Get(main);
        }
        bool Test() const;
    };

    // Authored.
    std::vector<Entry> _entries;
    bool _evaluateAsOR = false;

  protected:
    void BeginForAny() override {
        for (Entry& entry : _entries) entry.GetValues(Main());
    }
    bool OnEvaluate() override {
        return Combine(_evaluateAsOR ? ConditionMode::OR : ConditionMode::AND, _entries,
                       [](const Entry& entry) { return entry.Test(); });
    }
};

struct ConditionEvaluateStateAuthored {
    VariableField<boolCVK, bool> _boolean;
    ConditionMode _mode = ConditionMode::AND;
    std::vector<platform::Ref<MonoCondition>> _monoConditions;
};

// Evaluates its conditions on every update of an actor or unit main and writes the result into a
// bool variable; it never finishes by itself.
class ConditionEvaluateState : public platform::Cloneable<ConditionEvaluateState, MonoStateComponent>,
                               public ConditionEvaluateStateAuthored {
  public:
    ConditionEvaluateState() = default;
    ConditionEvaluateState(const ConditionEvaluateState& o)
        : Cloneable(o), ConditionEvaluateStateAuthored(o) {}

  protected:
    virtual void OnActorUpdate() { WriteResult(); }
    virtual void OnUnitUpdate() { WriteResult(); }

    void OnGetVariablesFromAny() override;
    void OnActorEnter() override;
    void OnUnitEnter() override;
    void OnAnyEnter() override;
    void OnActorExit() override;
    void OnUnitExit() override;
    void OnAnyExit() override;

  private:
    void WriteResult();
    // The update subscribed at entry, by handle: the main can go first.
    platform::InterfaceRef<IUpdateBehaviour> _subscribed;
};

}  // namespace varnel
