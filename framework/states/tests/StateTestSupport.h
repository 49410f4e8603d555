#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/foundation/pools/GeneralScriptableObjectPool.h"
#include "framework/foundation/timing/UpdateBehaviours.h"
#include "framework/mains/tests/MainStub.h"
#include "framework/mains/tests/StillActor.h"
#include "framework/mains/tests/TickingActor.h"
#include "framework/states/ActorState.h"
#include "framework/states/ActorStateMachine.h"
#include "framework/states/ActorStateTransition.h"
#include "framework/states/MonoStateComponent.h"
#include "framework/states/library/VizizozStates.h"
#include "platform/core/Event.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/SceneObject.h"

namespace varnel::testing {

using Journal = std::shared_ptr<std::vector<std::string>>;

// A code-built state that writes its entries and exits into a journal; it may finish on entry.
class ProbeState : public VizizozActorState {
  public:
    ProbeState(std::string label, Journal journal, bool finishOnEnter = false)
        : label(std::move(label)), journal(std::move(journal)), finishOnEnter(finishOnEnter) {}

    std::string label;
    Journal journal;
    bool finishOnEnter;
    int enters = 0;

  protected:
    void OnEnter() override {
        ++enters;
        journal->push_back("enter " + label);
        if (finishOnEnter) Finish();
    }
    void OnExit() override { journal->push_back("exit " + label); }
};

using Hook = std::function<void()>;

// Runs a hook once, if armed.
inline void Fire(Hook& hook) {
    if (Hook armed = std::exchange(hook, nullptr)) armed();
}

// A probe state whose entry and exit each run a hook once.
class HookState : public ProbeState {
  public:
    using ProbeState::ProbeState;
    Hook enterHook;
    Hook exitHook;

  protected:
    void OnEnter() override {
        ProbeState::OnEnter();
        Fire(enterHook);
    }
    void OnExit() override {
        ProbeState::OnExit();
        Fire(exitHook);
    }
};

// A state component that writes its entries and exits into a journal and runs a hook once on each.
class HookComponent : public platform::Cloneable<HookComponent, MonoStateComponent> {
  public:
    Journal journal;
    Hook enterHook;
    Hook exitHook;

    static HookComponent* Make(const std::string& name, Journal journal) {
        auto* state = platform::SceneObject::Create(name)->AddComponent<HookComponent>();
        state->journal = std::move(journal);
        return state;
    }

  protected:
    void OnAnyEnter() override {
        journal->push_back("enter " + Name());
        Fire(enterHook);
    }
    void OnAnyExit() override {
        journal->push_back("exit " + Name());
        Fire(exitHook);
    }
};

// An asset state that writes into a journal shared with its clones.
class ProbeAsset : public platform::Cloneable<ProbeAsset, ActorState> {
  public:
    Journal journal = std::make_shared<std::vector<std::string>>();
    bool finishOnEnter = false;

  protected:
    void OnAnyEnter() override {
        journal->push_back("enter " + Name());
        if (finishOnEnter) Finish();
    }
    void OnAnyExit() override { journal->push_back("exit " + Name()); }
};

// Fires while the flag it shares with its clones is up.
class FlagTransition : public platform::Cloneable<FlagTransition, ActorStateTransition> {
  public:
    std::shared_ptr<bool> flag = std::make_shared<bool>(false);
    void SetNot(bool value) { _not = value; }

  protected:
    bool OnEvaluate(IMainBehaviour*) override { return *flag; }
};

// A main of neither kind whose update the test runs by hand.
class UpdatingMain : public MainStub<IMainBehaviour, MainTypes::Custom>, public IUpdateBehaviour {
  public:
    void AddOnUpdate(const UpdateAction& callback) override { update.Add(callback); }
    void RemoveOnUpdate(const UpdateAction& callback) override { update.Remove(callback); }
    platform::Event<> update;
};

// A callback transition whose condition answers what `fires` holds at each call.
inline CallbackTransitionInfo Callback(IActorState* from, IActorState* to, const bool* fires,
                                       bool disallowReenter, int key) {
    CallbackTransitionInfo info;
    info.Callback = TransitionCondition::FromLambda(nullptr, key, [fires] { return *fires; });
    info.fromState = from;
    info.toState = to;
    info.disallowReenter = disallowReenter;
    return info;
}

}  // namespace varnel::testing
