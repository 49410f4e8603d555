#pragma once

#include "framework/states/IContinuousCondition.h"

namespace varnel {

class IActor;
class IUnit;
class IVariableBlackboard;

// What every condition does with the main it is begun with: it sorts the main by kind once and
// calls the hooks of that kind. References of an earlier run stay; the flags say which are valid.
class ConditionCore : public IContinuousCondition {
  public:
    void Begin(IMainBehaviour* main) override;
    void End() override;

    IMainBehaviour* Main() const { return _main; }
    IUnit* Unit() const { return _unit; }
    IActor* Actor() const { return _actor; }
    IVariableBlackboard* VariableBlackboard() const { return _variableBlackboard; }
    bool WasEverEvaluated() const { return _wasEverEvaluated; }
    bool LatestEvaluation() const { return _latestEvaluation; }

  protected:
    // OnEvaluate exclusive-or `invert`, remembered as the latest evaluation.
    bool EvaluateInverted(bool invert) {
        _wasEverEvaluated = true;
        _latestEvaluation = OnEvaluate() != invert;
        return _latestEvaluation;
    }

    virtual bool OnEvaluate() { return true; }
    virtual void EndForUnit() {}
    virtual void EndForActor() {}
    virtual void EndForAny() {}
    virtual void EndForAnyMain() {}
    virtual void BeginForAnyMain() {}
    virtual void BeginForUnit() {}
    virtual void BeginForActor() {}
    virtual void BeginForAny() {}

  private:
    IMainBehaviour* _main = nullptr;
    IUnit* _unit = nullptr;
    IActor* _actor = nullptr;
    IVariableBlackboard* _variableBlackboard = nullptr;
    bool _isUnit = false;
    bool _isActor = false;
    bool _hasMain = false;
    bool _wasEverEvaluated = false;
    bool _latestEvaluation = false;
};

}  // namespace varnel
