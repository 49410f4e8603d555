/*
 * Turns a list of authored parameter values into lookup tables, one per value type and state
 * moment, and writes the matching tables to the animator as its state is entered, updated and
 * left. The tables are filled once, on the first entry or exit, so the per-frame path neither
 * hashes names nor looks at the authored list. A separate static function skips the tables and
 * applies one record straight away.
 */
#include "companion/core/animator/SetParameterAnimator.h"

#include "platform/core/Log.h"
#include "platform/math/Mathf.h"

namespace tavik {

namespace {

using platform::AnimatorParameterType;

const char* MomentName(UpdateTime moment) {
    switch (moment) {
        case UpdateTime::OnStateEnter:
            return "OnStateEnter";
        case UpdateTime::OnStateUpdate:
            return "OnStateUpdate";
        case UpdateTime::OnStateExit:
            return "OnStateExit";
    }
    return "";
}

void SetTrigger(platform::Animator& animator, int id, bool set) {
    if (set) {
        animator.SetTrigger(id);
    } else {
        animator.ResetTrigger(id);
    }
}

// One value per parameter and moment: a second one replaces the first, which the author hears of.
template <class T>
void Put(platform::OrderedMap<int, T>& table, const std::string& name, UpdateTime moment, T value) {
    // The table belongs to one kind and one moment, so only a repeat within both collides, even
    // when it comes from another record with the same name. Values 1 and then 2 for Speed at
    // OnStateEnter log one warning and leave 2 stored.
    const int id = platform::Animator::StringToHash(name);
    if (T* present = table.Find(id)) {
        platform::Log::Warning("Parameter " + name + " has a second value at " + MomentName(moment) +
                               ": the later one replaces the first");
        *present = value;
        return;
    }
    table.Add(id, value);
}

}  // namespace

// Works on any animator without the tables: values are written in list order and their moments are
// ignored, so order alone decides which one stays.
void ParameterToSet::SetAnimatorParameter(platform::Animator& animator, const ParameterToSet& parameter) {
    const int id = platform::Animator::StringToHash(parameter.Name);
    for (const SetParameter& value : parameter.SetValues) {
        switch (parameter.ParameterType) {
            case AnimatorParameterType::Float:
                animator.SetFloat(id, value.FloatSetValue);
                break;
            case AnimatorParameterType::Trigger:
                SetTrigger(animator, id, value.BoolSetValue);
                break;
            case AnimatorParameterType::Bool:
                animator.SetBool(id, value.BoolSetValue);
                break;
            // Every kind not named above is written as an integer here, whereas Initialize skips
            // kinds it does not know.
            default:
                animator.SetInteger(id, platform::Mathf::ToIntSaturated(value.FloatSetValue));
                break;
        }
    }
}

void SetParameterAnimator::Initialize() {
    // Set once and not cleared here, so the tables are not filled a second time, which would
    // report every value as a duplicate.
    initialized = true;
    for (const ParameterToSet& parameter : ParametersToSet) {
        for (const SetParameter& value : parameter.SetValues) {
            // Authored content stores the moment as a number, so it may lie outside the enum. A
            // negative one turns into a huge unsigned slot, so the single upper check below
            // rejects both -1 and 3 before the arrays are indexed.
            const auto slot = static_cast<size_t>(value.UpdateTime);
            if (slot >= floatParameters.size()) continue;  // a moment no state reaches
            const std::string& name = parameter.Name;
            switch (parameter.ParameterType) {
                case AnimatorParameterType::Float:
                    Put(floatParameters[slot], name, value.UpdateTime, value.FloatSetValue);
                    break;
                case AnimatorParameterType::Int:
                    Put(intParameters[slot], name, value.UpdateTime,
                        platform::Mathf::ToIntSaturated(value.FloatSetValue));
                    break;
                case AnimatorParameterType::Bool:
                    Put(boolParameters[slot], name, value.UpdateTime, value.BoolSetValue);
                    break;
                case AnimatorParameterType::Trigger:
                    Put(triggerParameters[slot], name, value.UpdateTime, value.BoolSetValue);
                    break;
                default:
                    break;
            }
        }
    }
}

void SetParameterAnimator::Apply(platform::Animator& animator, UpdateTime moment) const {
    const auto slot = static_cast<size_t>(moment);
    for (const auto& [id, value] : floatParameters[slot]) animator.SetFloat(id, value);
    for (const auto& [id, value] : intParameters[slot]) animator.SetInteger(id, value);
    for (const auto& [id, value] : boolParameters[slot]) animator.SetBool(id, value);
    for (const auto& [id, value] : triggerParameters[slot]) SetTrigger(animator, id, value);
}

void SetParameterAnimator::OnStateEnter(platform::Animator& animator, const platform::AnimatorStateInfo&,
                                        int) {
    if (!initialized) Initialize();
    Apply(animator, UpdateTime::OnStateEnter);
}

void SetParameterAnimator::OnStateUpdate(platform::Animator& animator, const platform::AnimatorStateInfo&,
                                         int) {
    // No Initialize here: until the first entry or exit the tables are empty and this writes
    // nothing.
    Apply(animator, UpdateTime::OnStateUpdate);
}

void SetParameterAnimator::OnStateExit(platform::Animator& animator, const platform::AnimatorStateInfo&,
                                       int) {
    // An exit may be the first call this behaviour gets; without this its exit values would be
    // missing from the tables.
    if (!initialized) Initialize();
    Apply(animator, UpdateTime::OnStateExit);
}

}  // namespace tavik
