#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/core/OrderedMap.h"

namespace tavik {

// The moment of an animator state at which something happens; authored content stores the number.
enum class UpdateTime { OnStateEnter = 0, OnStateUpdate = 1, OnStateExit = 2 };

// One value of a parameter and the moment it is applied.
struct SetParameter {
    tavik::UpdateTime UpdateTime = tavik::UpdateTime::OnStateEnter;
    bool BoolSetValue = false;
    // Int parameters take it truncated toward zero.
    float FloatSetValue = 0.0f;
};

// A parameter of the animator by name and kind, with the values it takes.
struct ParameterToSet {
    platform::AnimatorParameterType ParameterType = platform::AnimatorParameterType::Float;
    std::string Name;
    std::vector<SetParameter> SetValues;

    // Applies every value of `parameter` by name, whatever its moment: the last float, bool or int
    // value wins; a trigger value true sets the trigger, false resets it.
    static void SetAnimatorParameter(platform::Animator& animator, const ParameterToSet& parameter);
};

struct SetParameterAnimatorAuthored {
    std::vector<ParameterToSet> ParametersToSet;
};

// A state behaviour that sets animator parameters when its state is entered, on every update and
// when it is left, as configured. The configuration is read once, at the state's first entry or
// exit; later changes to it have no effect.
class SetParameterAnimator final : public platform::ClonedStateBehaviour<SetParameterAnimator>,
                                   public SetParameterAnimatorAuthored {
  public:
    SetParameterAnimator() = default;
    SetParameterAnimator(const SetParameterAnimator& o)
        : ClonedStateBehaviour(o), SetParameterAnimatorAuthored(o) {}

    void OnStateEnter(platform::Animator& animator, const platform::AnimatorStateInfo& stateInfo,
                      int layerIndex) override;
    void OnStateUpdate(platform::Animator& animator, const platform::AnimatorStateInfo& stateInfo,
                       int layerIndex) override;
    void OnStateExit(platform::Animator& animator, const platform::AnimatorStateInfo& stateInfo,
                     int layerIndex) override;

    bool Initialized() const { return initialized; }

  private:
    // Parameter hash to value, in the order added, for each moment.
    template <class T>
    using Table = std::array<platform::OrderedMap<int, T>, 3>;

    void Initialize();
    void Apply(platform::Animator& animator, UpdateTime moment) const;

    bool initialized = false;
    Table<float> floatParameters;
    Table<int> intParameters;
    Table<bool> boolParameters;
    // True sets the trigger, false resets it.
    Table<bool> triggerParameters;
};

}  // namespace tavik
