#pragma once

#include <vector>

#include "framework/detection/ActorEnterExitEvaluator.h"
#include "framework/detection/DetectionKeys.h"
#include "framework/detection/EnterExitDetectorState.h"
#include "framework/fields/FieldLines.h"
#include "framework/foundation/collections/KeyPairs.h"
#include "framework/mains/IMainBehaviour.h"
#include "platform/core/Ref.h"
#include "platform/objects/Behaviour.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/DataAsset.h"

namespace varnel {

class IVariableBlackboard;

// A filter a detector consults when an object enters or leaves it; it may accept, reject and record.
class EnterExitEvaluator : public platform::Behaviour {
  public:
    // Once when the detector starts, with the detector's blackboard.
    virtual void PrepareBlackboardUsage(IVariableBlackboard* detectorBB) { (void)detectorBB; }
    virtual bool EvaluateEnter(const EnterExitDetectedInfo& info) {
        (void)info;
        return true;
    }
    virtual bool EvaluateExit(const EnterExitDetectedInfo& info) {
        (void)info;
        return true;
    }
    // Forgets everything recorded.
    virtual void ClearAll() {}
};

using EnterExitEvaluatorList = std::vector<platform::Ref<EnterExitEvaluator>>;

struct ANDFilterEEEAuthored {
    EnterExitEvaluatorList _detectorFilters;
};

// Accepts when every member accepts; every member is always asked, so recording members record
// even when another rejects. No members accept everything.
class ANDFilterEEE : public platform::Cloneable<ANDFilterEEE, EnterExitEvaluator>,
                     public ANDFilterEEEAuthored {
  public:
    void PrepareBlackboardUsage(IVariableBlackboard* detectorBB) override;
    bool EvaluateEnter(const EnterExitDetectedInfo& info) override;
    bool EvaluateExit(const EnterExitDetectedInfo& info) override;
    // Passed on, so a detector that resets through its root filter resets every recording member.
    void ClearAll() override;
};

struct ORFilterEEEAuthored {
    EnterExitEvaluatorList _evaluators;
};

// Accepts when any member accepts; every member is always asked. No members reject everything.
class ORFilterEEE : public platform::Cloneable<ORFilterEEE, EnterExitEvaluator>, public ORFilterEEEAuthored {
  public:
    void PrepareBlackboardUsage(IVariableBlackboard* detectorBB) override;
    bool EvaluateEnter(const EnterExitDetectedInfo& info) override;
    bool EvaluateExit(const EnterExitDetectedInfo& info) override;
    void ClearAll() override;
};

struct MainTagContainerAnyTagEEEAuthored {
    StringListSet _allowedTags;
};

// Accepts an object whose tag container holds one of the allowed tags.
class MainTagContainerAnyTagEEE : public platform::Cloneable<MainTagContainerAnyTagEEE, EnterExitEvaluator>,
                                  public MainTagContainerAnyTagEEEAuthored {
  public:
    bool EvaluateEnter(const EnterExitDetectedInfo& info) override;
    bool EvaluateExit(const EnterExitDetectedInfo& info) override { return EvaluateEnter(info); }
};

struct ActorEEEAuthored {
    platform::Ref<DetectedActorDictionaryCVK> _detectedActorsCVK;
    std::vector<platform::Ref<ActorEnterExitEvaluator>> _actorFilters;
};

// Accepts objects that belong to an actor its actor filters accept, and records in the detector's
// blackboard through which objects each actor is detected.
class ActorEEE : public platform::Cloneable<ActorEEE, EnterExitEvaluator>, public ActorEEEAuthored {
  public:
    ActorEEE() = default;
    ActorEEE(const ActorEEE& o) : Cloneable(o), ActorEEEAuthored(o) {}

    void PrepareBlackboardUsage(IVariableBlackboard* detectorBB) override;
    bool EvaluateEnter(const EnterExitDetectedInfo& info) override;
    bool EvaluateExit(const EnterExitDetectedInfo& info) override;
    void ClearAll() override;

  private:
    DetectedActorDictionary* Map() const;

    HeldVariable<std::shared_ptr<DetectedActorDictionary>> _detectedActors;
    bool _hasDetectedActors = false;
};

// A test of one main.
class IMainEvaluator {
  public:
    PLATFORM_INTERFACE(IMainEvaluator);
    virtual ~IMainEvaluator() = default;
    virtual bool Evaluate(IMainBehaviour* main) = 0;
};

// The component and asset bases of main evaluators.
class MonoMainEvaluator : public platform::Behaviour, public IMainEvaluator {};
class SOMainEvaluator : public platform::DataAsset, public IMainEvaluator {};

// Names a main evaluator, an asset or a component.
struct MainEvaluatorField {
    IMainEvaluator* Evaluator() const {
        return _useSOEvaluator ? static_cast<IMainEvaluator*>(_soEvaluator.Get())
                               : static_cast<IMainEvaluator*>(_monoEvaluator.Get());
    }

    bool _useSOEvaluator = false;
    platform::Ref<SOMainEvaluator> _soEvaluator;
    platform::Ref<MonoMainEvaluator> _monoEvaluator;
};

}  // namespace varnel
