#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "framework/mains/IActor.h"
#include "framework/states/MonoStateComponent.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/SceneObject.h"
#include "platform/testing/WorldFixture.h"

namespace varnel::testing {

// A state component that finishes on entry when told to, or later by hand, and writes what
// happens to it (with whether its actor ran at that moment) into a shared journal.
class SlotState : public platform::Cloneable<SlotState, MonoStateComponent> {
  public:
    bool finishOnEnter = false;
    std::vector<std::string>* journal = nullptr;
    // Run once at the end of the next entry or exit, when set.
    std::function<void()> enterHook;
    std::function<void()> exitHook;

    static SlotState* Make(const std::string& name, bool finishOnEnter = false,
                           std::vector<std::string>* journal = nullptr,
                           platform::Transform* parent = nullptr) {
        auto* state = platform::SceneObject::Create(name, parent)->AddComponent<SlotState>();
        state->finishOnEnter = finishOnEnter;
        state->journal = journal;
        return state;
    }

  protected:
    void OnAnyEnter() override {
        Note("enter");
        if (finishOnEnter) FinishIfNot();
        if (auto hook = std::exchange(enterHook, nullptr)) hook();
    }
    void OnAnyExit() override {
        Note("exit");
        if (auto hook = std::exchange(exitHook, nullptr)) hook();
    }

  private:
    void Note(const std::string& what) {
        if (!journal) return;
        auto* actor = dynamic_cast<IActor*>(Main());
        journal->push_back(what + " " + Name() + (actor && actor->IsRunning() ? " running" : ""));
    }
};

// A world whose objects write into the journal until the world ends, before the journal does.
class JournalFixture : public platform::testing::WorldFixture {
  protected:
    ~JournalFixture() override { world.reset(); }

    std::vector<std::string> journal;
};

}  // namespace varnel::testing
