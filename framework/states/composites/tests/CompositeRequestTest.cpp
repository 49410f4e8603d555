/*
 * Leaves a composite, or leaves it and enters it again, from inside the entry of one of its own
 * children, while the composite is still entering them. Kinds() supplies a builder for each
 * composite type, and the test runs each with both requests and each child as the one asking.
 * TallyChild counts entries and exits, so a child entered twice or left behind shows as a wrong
 * difference between the two. Each run also expects an empty error log.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/foundation/pools/GeneralScriptableObjectPool.h"
#include "framework/mains/tests/StillActor.h"
#include "framework/states/composites/CompositeStates.h"
#include "framework/states/library/VizizozStates.h"
#include "framework/states/tests/StateTestSupport.h"
#include "platform/objects/SceneObject.h"
#include "platform/testing/WorldFixture.h"

namespace varnel {
namespace {

using Strings = std::vector<std::string>;

// A hooked child that counts its entries and exits, and may finish on entry after its hook.
class TallyChild : public platform::Cloneable<TallyChild, testing::HookComponent> {
  public:
    int enters = 0;
    int exits = 0;
    bool finishOnEnter = false;

  protected:
    void OnAnyEnter() override {
        // Counted before the hook runs, because the hook can leave and enter this same child
        // again, and those nested calls count on top of this one.
        ++enters;
        testing::HookComponent::OnAnyEnter();
        // The hook may have left the composite and this child with it. A child that no longer runs
        // must not report a finish.
        if (finishOnEnter && IsRunning()) FinishIfNot();
    }
    void OnAnyExit() override {
        ++exits;
        testing::HookComponent::OnAnyExit();
    }
};

// A composite and the children it enters, in the order it enters them.
struct Built {
    IActorState* composite = nullptr;
    std::vector<TallyChild*> children;
};

// The composites that enter several children in one entry. Every child but the last finishes on
// entry, so a sequence goes on to the next.
struct Kind {
    const char* name;
    // Builds a new composite with new children on each call, already initialised, so that counters
    // start at zero and no hook is left from an earlier run.
    std::function<Built(IScriptableObjectPool*, const testing::Journal&)> build;
};

TallyChild* AddHooked(platform::SceneObject* object, const testing::Journal& journal) {
    auto* child = object->AddComponent<TallyChild>();
    child->journal = journal;
    return child;
}

std::vector<Kind> Kinds() {
    return {
        {"a game-object multi state",
         [](IScriptableObjectPool* pool, const testing::Journal& journal) {
             auto* object = platform::SceneObject::Create("C");
             auto* group = object->AddComponent<GameObjectMultiState>();
             // A braced list is evaluated from left to right, so the children are added to the
             // object in the order in which Built lists them. Both are on the object before
             // Initialize() is called.
             Built built{group, {AddHooked(object, journal), AddHooked(object, journal)}};
             group->Initialize(pool);
             return built;
         }},
        {"a sequence",
         [](IScriptableObjectPool* pool, const testing::Journal& journal) {
             auto* object = platform::SceneObject::Create("C");
             auto* sequence = object->AddComponent<SequencedMultiState>();
             Built built{sequence, {AddHooked(object, journal), AddHooked(object, journal)}};
             sequence->Initialize(pool);
             return built;
         }},
        {"a redirected state",
         [](IScriptableObjectPool* pool, const testing::Journal& journal) {
             auto* redirected = platform::SceneObject::Create("Redirect")->AddComponent<RedirectedState>();
             // The target sits on an object of its own and is linked by reference, so this kind
             // has one child where the others have two.
             TallyChild* target = AddHooked(platform::SceneObject::Create("Target"), journal);
             redirected->_monoState = target;
             redirected->Initialize(pool);
             return Built{redirected, {target}};
         }},
    };
}

class CompositeRequestTest : public platform::testing::WorldFixture {
  protected:
    GeneralScriptableObjectPool* pool =
        platform::SceneObject::Create("Pools")->AddComponent<GeneralScriptableObjectPool>();
};

TEST_F(CompositeRequestTest, ACompositeLeftOrEnteredAgainFromAChildsEntryLeavesNoChildBehind) {
    auto* main = platform::SceneObject::Create("Main")->AddComponent<testing::StillActor>();
    for (const Kind& kind : Kinds()) {
        for (bool again : {false, true}) {
            for (size_t asking = 0; asking < 2; ++asking) {
                log.Clear();
                auto journal = std::make_shared<Strings>();
                Built built = kind.build(pool, journal);
                // The redirected state has a single child, so it has no run in which a second
                // child asks.
                if (asking >= built.children.size()) continue;
                SCOPED_TRACE(std::string(kind.name) + ", child " + std::to_string(asking) +
                             (again ? " leaves it and enters it again" : " leaves it"));
                IActorState* composite = built.composite;
                // Without an early finish a sequence would wait at its first child and the second
                // child's hook would not fire. Written as i + 1 < size, the bound cannot wrap
                // around for an empty list.
                for (size_t i = 0; i + 1 < built.children.size(); ++i) {
                    TallyChild* earlier = built.children[i];
                    earlier->finishOnEnter = true;
                }
                TallyChild* child = built.children[asking];
                // Runs while the outer CheckoutEnter() below has not returned. That call must not
                // go on entering children for an entry that has ended.
                child->enterHook = [composite, main, again] {
                    composite->CheckoutExit();
                    if (again) composite->CheckoutEnter(main);
                };
                composite->CheckoutEnter(main);
                EXPECT_EQ(composite->IsRunning(), again);
                EXPECT_TRUE(!again || built.children[0]->IsRunning()) << "entered afresh";
                // Example for a sequence whose second child asks to leave and enter again: each
                // child is entered, left and entered once more, so both have two entries, one exit
                // and a difference of 1.
                for (TallyChild* state : built.children) {
                    // Each child is entered once more than it is left while it runs, never twice.
                    EXPECT_EQ(state->enters - state->exits, state->IsRunning() ? 1 : 0);
                    EXPECT_TRUE(again || !state->IsRunning()) << "a child of a composite left";
                }
                EXPECT_EQ(log.Errors(), Strings{});
                // After a last exit the counts must match exactly, and the log is checked again
                // because a child left twice could show up only here.
                if (composite->IsRunning()) composite->CheckoutExit();
                for (TallyChild* state : built.children) EXPECT_EQ(state->enters, state->exits);
                EXPECT_EQ(log.Errors(), Strings{});
            }
        }
    }
}

}  // namespace
}  // namespace varnel
