#pragma once

#include <memory>
#include <vector>

#include "framework/fields/FieldKeys.h"
#include "framework/fields/VarField.h"
#include "framework/states/MonoStateComponent.h"
#include "framework/variables/EngineKeys.h"
#include "framework/variables/FloatCVK.h"
#include "platform/math/Vector3.h"
#include "platform/objects/Cloneable.h"

namespace varnel {

template <class TValueKey, class TValue, class THandlerKey, class THandler>
struct ContributionHandlerInitializerAuthored {
    // Names a variable and the variable of the same blackboard whose value is the handler to drive it.
    struct Setup {
        VarField<TValueKey, TValue> Variable;
        VarField<THandlerKey, std::shared_ptr<THandler>> ContributionHandler;
    };
    std::vector<Setup> _setups;
};

// Binds stored contribution handlers to their variables when entered and seeds each with the
// variable's value under "Default". It works on its first entry only: the list is emptied then.
template <class TValueKey, class TValue, class THandlerKey, class THandler, bool kFinishesOnEnter>
class ContributionHandlerInitializer
    : public MonoStateComponent,
      public ContributionHandlerInitializerAuthored<TValueKey, TValue, THandlerKey, THandler> {
  protected:
    ContributionHandlerInitializer() = default;
    ContributionHandlerInitializer(const ContributionHandlerInitializer& other)
        : MonoStateComponent(other),
          ContributionHandlerInitializerAuthored<TValueKey, TValue, THandlerKey, THandler>(other) {}

    // A record whose handler or variable does not resolve is skipped.
    void OnAnyEnter() override {
        MonoStateComponent::OnAnyEnter();
        IVariableBlackboard* blackboard = VariableBlackboard();
        for (auto& setup : this->_setups) {
            IVariable<TValue>* variable = setup.Variable.Get(blackboard, nullptr, false, false);
            setup.ContributionHandler.Get(blackboard, nullptr, false, false);
            if (!variable || !setup.ContributionHandler.Variable()) continue;
            std::shared_ptr<THandler> handler = setup.ContributionHandler.Value();
            if (!handler) continue;
            handler->Variable = variable;
            setup.ContributionHandler.Value()->SetContribution("Default", setup.Variable.Value());
        }
        this->_setups.clear();
        if constexpr (kFinishesOnEnter) FinishIfNot();
    }
};

// Finishes at once after its work.
class FloatContributionHandlerInitializer
    : public platform::Cloneable<FloatContributionHandlerInitializer,
                                 ContributionHandlerInitializer<floatCVK, float, FloatContributionHandlerCVK,
                                                                FloatContributionHandler, true>> {};

// Stays running until its owner leaves it.
class Vector3ContributionHandlerInitializer
    : public platform::Cloneable<
          Vector3ContributionHandlerInitializer,
          ContributionHandlerInitializer<Vector3CVK, platform::Vector3, Vector3ContributionHandlerCVK,
                                         Vector3ContributionHandler, false>> {};

}  // namespace varnel
