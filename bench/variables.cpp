/*
 * Times writes to float variables, both writes heard by listeners and writes passed through
 * delegators, beside loops over plain structs that set the floor for each. Each benchmark builds
 * its data before the timed loop, then writes a value that rises by one per iteration to each
 * element. Items are counted as iterations times elements, so per-item rates can be compared
 * across sizes.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "framework/variables/ConcreteVariables.h"
#include "platform/core/LifetimeToken.h"

namespace {

// The three On handlers add to one shared sum, which gives their calls a result to keep. Clamp and
// Scale edit the delegate result in place and depend on their order.
struct Listener : platform::LifetimeToken {
    float sum = 0;
    void OnValue(const float& v) { sum += v; }
    void OnOldValue(const float& o, const float& v) { sum += v - o; }
    void OnChanged(varnel::IVariable<>&) { sum += 1; }
    // Starts from NewValue and overwrites FinalValue, so it discards what an earlier delegator
    // left there.
    void Clamp(varnel::VariableDelegateResult<float>& r) {
        r.FinalValue = r.NewValue > 100 ? 100 : r.NewValue;
    }
    // Works on FinalValue, so it builds on Clamp: a new value of 120 becomes 100 there and 50
    // here.
    void Scale(varnel::VariableDelegateResult<float>& r) { r.FinalValue = r.FinalValue * 0.5f; }
};

// One traced write per variable per frame, with 0 or 3 listeners, as the number of variables grows.
void BM_VariableWrite(benchmark::State& state) {
    // The first argument is only a switch: any nonzero value adds the same three listeners.
    const bool listened = state.range(0) != 0;
    std::vector<varnel::FloatVariable> variables(static_cast<size_t>(state.range(1)));
    Listener listener;
    if (listened) {
        for (auto& v : variables) {
            v.onVariableValueChanged().Add<&Listener::OnValue>(listener);
            v.onValueChangedOldValue().Add<&Listener::OnOldValue>(listener);
            v.onVariableChanged().Add<&Listener::OnChanged>(listener);
        }
    }
    float value = 0;
    for (auto _ : state) {
        value += 1;
        for (auto& v : variables) v.SetValue(value);
    }
    // Using the sum after the loop keeps the compiler from dropping the listener work.
    benchmark::DoNotOptimize(listener.sum);
    state.SetItemsProcessed(state.iterations() * state.range(1));
}
BENCHMARK(BM_VariableWrite)->ArgsProduct({{0, 3}, {1, 100, 1000}});

// A delegated write through two delegators.
void BM_DelegatedWrite(benchmark::State& state) {
    std::vector<varnel::FloatVariable> variables(static_cast<size_t>(state.range(0)));
    Listener listener;
    using Delegator = varnel::IVariable<float>::ChangeDelegator;
    for (auto& v : variables) {
        v.RegisterChangeDelegator(Delegator::Bind<&Listener::Clamp>(listener));
        v.RegisterChangeDelegator(Delegator::Bind<&Listener::Scale>(listener));
    }
    float value = 0;
    for (auto _ : state) {
        value += 1;
        for (auto& v : variables)
            benchmark::DoNotOptimize(v.SetValueDelegated(value, false, false, {}).ShouldChange);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DelegatedWrite)->Arg(1)->Arg(100)->Arg(1000);

// The floor of a variable write: a plain field write that still tells a change from none.
struct PlainField {
    float value = 0;
    bool changed = false;
};

void FieldWrite(benchmark::State& state) {
    std::vector<PlainField> fields(1000);
    float value = 0;
    for (auto _ : state) {
        value += 1;
        for (auto& f : fields) {
            // Compares before the store, since afterwards the two would be equal.
            f.changed = f.value != value;
            f.value = value;
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(FieldWrite);

// The floor of a delegated write: calling the two delegators directly, then writing the field.
void DirectDelegatorCalls(benchmark::State& state) {
    std::vector<PlainField> fields(1000);
    Listener listener;
    using Delegator = varnel::IVariable<float>::ChangeDelegator;
    Delegator clamp = Delegator::Bind<&Listener::Clamp>(listener);
    Delegator scale = Delegator::Bind<&Listener::Scale>(listener);
    varnel::VariableDelegateResult<float> result;
    float value = 0;
    for (auto _ : state) {
        value += 1;
        for (auto& f : fields) {
            // One result is reused for all fields, so both values are set again before the
            // delegators run.
            result.NewValue = value;
            result.FinalValue = value;
            clamp(result);
            scale(result);
            f.changed = f.value != result.FinalValue;
            f.value = result.FinalValue;
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(DirectDelegatorCalls);

}  // namespace
