/*
 * Implements float writes for the numeric variables and creates the contribution handlers for int,
 * float and Vector3. Float writes go through SetValue, so lock, delegators and events apply, and
 * the value then held is returned. A handler is built when CustomVariable first needs it.
 */
#include "framework/variables/ConcreteVariables.h"

#include "framework/fields/contributions/FloatContributionHandler.h"
#include "framework/fields/contributions/IntContributionHandler.h"
#include "framework/fields/contributions/Vector3ContributionHandler.h"
#include "platform/math/Mathf.h"

namespace varnel {

namespace {
// Binds the handler to its variable and seeds "Default" with the value held at that moment.
template <class Handler, class T>
std::unique_ptr<ContributionHandler<T>> SeededHandler(CustomVariable<T>& variable) {
    auto handler = std::make_unique<Handler>();
    handler->Variable = &variable;
    handler->SetContribution("Default", variable.Value());
    return handler;
}
}  // namespace

// Writing 2.5f stores 2 and returns 2.0f; if the variable is locked at 7 and not delegated, it
// stays 7 and returns 7.0f.
float IntVariable::SetWithFloat(float f) {
    SetValue(platform::Mathf::RoundToInt(f));
    return static_cast<float>(Value());
}

std::unique_ptr<ContributionHandler<int>> IntVariable::InitializeContribution() {
    return SeededHandler<IntContributionHandler>(*this);
}

float FloatVariable::SetWithFloat(float f) {
    SetValue(f);
    return Value();
}

std::unique_ptr<ContributionHandler<float>> FloatVariable::InitializeContribution() {
    return SeededHandler<FloatContributionHandler>(*this);
}

// Widening to double is exact, but a delegator may store a double that the returned float has to
// round.
float DoubleVariable::SetWithFloat(float f) {
    SetValue(static_cast<double>(f));
    return static_cast<float>(Value());
}

std::unique_ptr<ContributionHandler<platform::Vector3>> Vector3Variable::InitializeContribution() {
    return SeededHandler<Vector3ContributionHandler>(*this);
}

}  // namespace varnel
