#pragma once

#include <string>
#include <unordered_set>
#include <vector>

#include "framework/detection/hits/DetectionRecords.h"
#include "framework/variables/FloatCVK.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"

namespace varnel {

class IVariableBlackboard;

// Decides whether an actor entering or leaving an actor detector is accepted.
class ActorEnterExitEvaluator : public platform::Behaviour {
  public:
    // Once, when the owning detector is enabled, with the blackboard of the detector's actor.
    virtual void PrepareBlackboardUsage(IVariableBlackboard* detectorBlackboard) { (void)detectorBlackboard; }
    virtual bool EvaluateEnter(const EnterExitDetectedActorInfo& info) = 0;
    virtual bool EvaluateExit(const EnterExitDetectedActorInfo& info) = 0;
};

struct TagContainerFilterOnActorGameObjectAEEEAuthored {
    std::vector<std::string> _anyAllowedTags;
};

// Accepts an actor whose own object carries a tag container holding one of the allowed tags.
class TagContainerFilterOnActorGameObjectAEEE
    : public platform::Cloneable<TagContainerFilterOnActorGameObjectAEEE, ActorEnterExitEvaluator>,
      public TagContainerFilterOnActorGameObjectAEEEAuthored {
  public:
    bool EvaluateEnter(const EnterExitDetectedActorInfo& info) override;
    bool EvaluateExit(const EnterExitDetectedActorInfo& info) override { return EvaluateEnter(info); }
};

struct StringVariableFilterAEEEAuthored {
    platform::Ref<stringCVK> _stringVarCVK;
    std::vector<std::string> _allowedStrings;
};

// Accepts an actor whose blackboard holds the string variable with one of the allowed values. The
// allowed set is taken from the list at the first evaluation.
class StringVariableFilterAEEE
    : public platform::Cloneable<StringVariableFilterAEEE, ActorEnterExitEvaluator>,
      public StringVariableFilterAEEEAuthored {
  public:
    StringVariableFilterAEEE() = default;
    StringVariableFilterAEEE(const StringVariableFilterAEEE& o)
        : Cloneable(o), StringVariableFilterAEEEAuthored(o) {}

    bool EvaluateEnter(const EnterExitDetectedActorInfo& info) override;
    bool EvaluateExit(const EnterExitDetectedActorInfo& info) override { return EvaluateEnter(info); }

  private:
    std::unordered_set<std::string> _allowedStringSet;
    bool _createdSet = false;
};

}  // namespace varnel
