/*
 * Replaces the global allocation functions to count heap allocations, then checks that repeated
 * writes to a prepared float variable add none. The replacement covers the whole test program,
 * which may contain just one such definition.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <string_view>

#include "framework/variables/ConcreteVariables.h"

namespace {
int allocations = 0;
}  // namespace

void* operator new(std::size_t size) {
    ++allocations;
    // malloc may return null for zero bytes, but operator new must not, so a size of 0 asks for 1.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// Memory now comes from malloc, so both delete forms have to hand it back with free.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace varnel {
namespace {

struct WriteListener : platform::LifetimeToken {
    float sum = 0;
    void OnValue(const float& v) { sum += v; }
    void OnOldValue(const float&, const float& v) { sum += v; }
    void OnChanged(IVariable<>&) { sum += 1; }
    // Caps a delegated write at 5, so in the loop 7 becomes 5 while 3 passes unchanged.
    void Clamp(VariableDelegateResult<float>& r) { r.FinalValue = r.NewValue > 5 ? 5 : r.NewValue; }
    void OnTagged(IVariable<float>&, std::string_view, const float&, const float& v) { sum += v; }
    void OnEqualize(const float& v) { sum += v; }
};

// Writes sit on the per-frame path: once set up, neither a listened write nor a delegated,
// tagged, equalised write allocates.
TEST(VariableWrite, AllocatesNothingOnceSetUp) {
    FloatVariable variable;
    WriteListener listener;
    variable.onVariableValueChanged().Add<&WriteListener::OnValue>(listener);
    variable.onValueChangedOldValue().Add<&WriteListener::OnOldValue>(listener);
    variable.onVariableChanged().Add<&WriteListener::OnChanged>(listener);
    variable.RegisterChangeDelegator(
        IVariable<float>::ChangeDelegator::Bind<&WriteListener::Clamp>(listener));
    variable.onTaggedVariableChange().Add<&WriteListener::OnTagged>(listener);
    variable.SetCanSendEqualizeEvents(true);
    variable.SetOnEqualizeVariableFromVarnel(
        IVariable<float>::ValueCallback::Bind<&WriteListener::OnEqualize>(listener));
    // Uses the tag once before counting starts, so first-time work for it falls outside the
    // measured loop.
    variable.SetContributionDelegated("MovementNoise", 1);

    const int before = allocations;
    for (int i = 0; i < 10; ++i) {
        variable.SetValue(static_cast<float>(i));
        variable.SetValueDelegated(static_cast<float>(i), true, true, "MovementNoise");
        variable.SetContributionDelegated("MovementNoise", static_cast<float>(i));
    }
    EXPECT_EQ(allocations, before);
    // Proves the listeners really ran; otherwise skipped callbacks could also explain an unchanged
    // count.
    EXPECT_GT(listener.sum, 0);
}

}  // namespace
}  // namespace varnel
