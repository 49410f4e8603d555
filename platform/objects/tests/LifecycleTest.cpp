/*
 * Checks which callbacks a world makes on behaviours, and in what order, from Awake to OnRelease.
 * Recorders write lines such as "a.Awake" into one journal owned by the fixture; a test changes
 * objects or steps the world, then compares what Take hands over with the expected lines. Take
 * also empties the journal, so a bare Take drops the setup's lines and the next comparison covers
 * only what came after. Later suites use behaviours of their own to destroy things from inside
 * Awake or OnRelease, where a plain recorder is not enough.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/objects/Objects.h"
#include "platform/objects/Template.h"
#include "platform/objects/Time.h"
#include "platform/objects/tests/Recorder.h"
#include "platform/testing/WorldFixture.h"

namespace platform {
namespace {

using testing::Recorder;
using Journal = std::vector<std::string>;

class LifecycleTest : public testing::WorldFixture {
  protected:
    // Fixed steps only where a test asks for them.
    LifecycleTest() { world->SetFixedDeltaTime(1000.0f); }
    // The world goes first: its teardown still writes to the journal.
    ~LifecycleTest() override { world.reset(); }

    // Without an object it creates one named after the label, so a test can add a lone recorder in
    // one call. On an active object Awake and OnEnable are already in the journal when this
    // returns.
    Recorder* Add(const std::string& label, SceneObject* object = nullptr) {
        if (!object) object = SceneObject::Create(label);
        return object->AddComponent<Recorder>(&journal, label);
    }
    // The exchange leaves an empty journal behind, so two calls in a row give the lines once and
    // then nothing.
    Journal Take() { return std::exchange(journal, {}); }

    // Recorders hold a pointer to this. As a member of the derived class it would be destroyed
    // before the base's world, which is why the destructor resets the world by hand.
    Journal journal;
};

TEST_F(LifecycleTest, AwakeAndEnableRunInsideAddComponentThenStartBeforeFirstUpdate) {
    Add("a");
    Add("b");
    EXPECT_EQ(Take(), (Journal{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
    // Replaces the fixture's 1000 s fixed step, so the 0.02 s frame below makes exactly one fixed
    // step fall due. Start must come before that FixedUpdate too, not just before Update.
    world->SetFixedDeltaTime(0.02f);
    Step(1, 0.02f);
    EXPECT_EQ(Take(), (Journal{"a.Start", "b.Start", "a.FixedUpdate", "b.FixedUpdate", "a.Update", "b.Update",
                               "a.LateUpdate", "b.LateUpdate"}));
    Step(1, 0.01f);  // no fixed step falls due
    EXPECT_EQ(Take(), (Journal{"a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
}

// Creates a recorder on a new object during its own Update, once.
class Spawner : public Behaviour {
  public:
    std::function<void()> onUpdate;
    void Update() override {
        // The slot is emptied before the function runs, so a later frame does not repeat it and
        // the function could set a new one.
        if (onUpdate) std::exchange(onUpdate, nullptr)();
    }
};

TEST_F(LifecycleTest, ComponentCreatedMidFrameStartsOnTheNextFrame) {
    auto* spawner = SceneObject::Create("spawner")->AddComponent<Spawner>();
    spawner->onUpdate = [this] { Add("late"); };
    Step();
    // The new component misses the whole rest of the frame that made it: neither Start nor
    // LateUpdate is called until the next step.
    EXPECT_EQ(Take(), (Journal{"late.Awake", "late.OnEnable"}));
    Step();
    EXPECT_EQ(Take(), (Journal{"late.Start", "late.Update", "late.LateUpdate"}));
}

// A component waiting for its Start holds its place in the frame lists while the lists close the
// holes that destroyed components left, and takes its calls from there once started.
TEST_F(LifecycleTest, ComponentWaitingForStartKeepsItsPlaceWhileTheFrameListsClose) {
    Recorder* first = Add("a");
    Add("b");
    // Created after a and b, so its Update runs when theirs are over. Destroying a from there
    // leaves a hole in front of b, late and later.
    auto* spawner = SceneObject::Create("spawner")->AddComponent<Spawner>();
    Step();
    spawner->onUpdate = [this, first] {
        DestroyImmediate(first->GetSceneObject());
        Recorder* late = Add("late");
        late->SetEnabled(false);  // waits for its enable first, then for its Start
        late->SetEnabled(true);
        Add("later");
    };
    Step();
    // Drops the lines of the frame that did the destroying and adding; the next frame shows the
    // order in the closed lists.
    Take();
    Step();
    EXPECT_EQ(Take(), (Journal{"late.Start", "later.Start", "b.Update", "late.Update", "later.Update",
                               "b.LateUpdate", "late.LateUpdate", "later.LateUpdate"}));
}

// Switched off and on again, a component goes to the end of the frame order; switched off during
// a pass, it misses that pass even when switched on again in it, also as the last of the pass.
TEST_F(LifecycleTest, ComponentsSwitchedOffAndOnTakeTheirCallsInTheOrderTheyCameBack) {
    // Comes first in the frame order, so that its Update can switch a recorder off before that
    // recorder's own turn in the same pass.
    auto* spawner = SceneObject::Create("spawner")->AddComponent<Spawner>();
    Recorder* a = Add("a");
    Add("b");
    Recorder* c = Add("c");
    Step();
    // Switching c and then a sends each to the end in turn: a, b, c becomes b, a, c and then stays
    // b, c, a.
    for (Recorder* r : {c, a}) {
        r->SetEnabled(false);
        r->SetEnabled(true);
    }
    Take();
    Step();
    EXPECT_EQ(Take(),
              (Journal{"b.Update", "c.Update", "a.Update", "b.LateUpdate", "c.LateUpdate", "a.LateUpdate"}));
    // Here a is the last of the pass. It misses Update because it was off for a moment during that
    // pass, but gets LateUpdate, whose pass begins afterwards.
    spawner->onUpdate = [a] {
        a->SetEnabled(false);
        a->SetEnabled(true);
    };
    Step();
    EXPECT_EQ(Take(), (Journal{"a.OnDisable", "a.OnEnable", "b.Update", "c.Update", "b.LateUpdate",
                               "c.LateUpdate", "a.LateUpdate"}));
}

// More behaviours than a switch keeps on the stack: each is told once, in component order.
TEST_F(LifecycleTest, EveryBehaviourOfAManyComponentObjectIsToldOfASwitch) {
    SceneObject* object = SceneObject::Create("many");
    Journal off;
    Journal on;
    // The expected lines are built next to the recorders, r0 to r10, so a behaviour skipped, told
    // twice or told out of order makes the comparison fail.
    for (int i = 0; i < 11; ++i) {
        std::string label = "r" + std::to_string(i);
        Add(label, object);
        off.push_back(label + ".OnDisable");
        on.push_back(label + ".OnEnable");
    }
    Take();
    object->SetActive(false);
    EXPECT_EQ(Take(), off);
    object->SetActive(true);
    EXPECT_EQ(Take(), on);
}

TEST_F(LifecycleTest, InactiveObjectWakesOnActivationAndChildrenFollowTheirParent) {
    SceneObject* parent = SceneObject::Create("parent");
    SceneObject* child = SceneObject::Create("child", &parent->GetTransform());
    // Must come before the recorders are added: on an active object Awake and OnEnable would run
    // inside Add. The child keeps its own active flag and is inactive only through its parent.
    parent->SetActive(false);
    Add("p", parent);
    Add("c", child);
    EXPECT_TRUE(Take().empty());
    EXPECT_FALSE(child->ActiveInHierarchy());
    EXPECT_TRUE(child->ActiveSelf());

    parent->SetActive(true);
    EXPECT_EQ(Take(), (Journal{"p.Awake", "p.OnEnable", "c.Awake", "c.OnEnable"}));
    parent->SetActive(false);
    EXPECT_EQ(Take(), (Journal{"p.OnDisable", "c.OnDisable"}));
    Step();
    EXPECT_TRUE(Take().empty()) << "inactive objects get no frame calls";
    // Awake ran at the first activation and does not come again, while Start is still owed because
    // the object was switched off before any frame. Both OnEnable calls come at once, the Start
    // calls only in the step.
    parent->SetActive(true);
    Step();
    EXPECT_EQ(Take(), (Journal{"p.OnEnable", "c.OnEnable", "p.Start", "c.Start", "p.Update", "c.Update",
                               "p.LateUpdate", "c.LateUpdate"}));
}

TEST_F(LifecycleTest, DisablingComponentCallsOnDisableAndStopsItsFrameCalls) {
    Recorder* a = Add("a");
    Step();
    Take();
    a->SetEnabled(false);
    // The repeated call changes nothing, so a single OnDisable is expected.
    a->SetEnabled(false);
    EXPECT_EQ(Take(), (Journal{"a.OnDisable"}));
    Step();
    EXPECT_TRUE(Take().empty());
    a->SetEnabled(true);
    Step();
    EXPECT_EQ(Take(), (Journal{"a.OnEnable", "a.Update", "a.LateUpdate"})) << "Start runs only once";
}

TEST_F(LifecycleTest, ComponentAddedDisabledWakesButWaitsForEnableBeforeStart) {
    SceneObject* object = SceneObject::Create("o");
    // With the object inactive, the component can be disabled before it wakes. Activation then
    // brings Awake alone: Awake depends on the object, OnEnable and Start on the component's own
    // flag as well.
    object->SetActive(false);
    Recorder* a = Add("a", object);
    a->SetEnabled(false);
    object->SetActive(true);
    EXPECT_EQ(Take(), (Journal{"a.Awake"}));
    Step();
    EXPECT_TRUE(Take().empty());
    a->SetEnabled(true);
    Step();
    EXPECT_EQ(Take(), (Journal{"a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyCallsDisableThenDestroyParentBeforeChildren) {
    SceneObject* parent = SceneObject::Create("parent");
    Add("p", parent);
    Add("c", SceneObject::Create("child", &parent->GetTransform()));
    Take();
    DestroyImmediate(parent);
    // The destruction goes over the hierarchy twice: every OnDisable comes before the first
    // OnDestroy, so p is not destroyed while c is still enabled.
    EXPECT_EQ(Take(), (Journal{"p.OnDisable", "c.OnDisable", "p.OnDestroy", "c.OnDestroy"}));
}

TEST_F(LifecycleTest, DestroyOfNeverAwokenComponentCallsNothing) {
    SceneObject* object = SceneObject::Create("o");
    // Keeps Awake from running inside Add. A component that was not woken gets neither OnDisable
    // nor OnDestroy.
    object->SetActive(false);
    Add("a", object);
    DestroyImmediate(object);
    EXPECT_TRUE(Take().empty());
}

// Destroys itself, or its whole object, from its own Awake and then writes once more through its
// journal member. That last line needs the component's memory to last until Awake returns.
class SelfDestroyingInAwake : public Behaviour {
  public:
    // Set only after AddComponent returns, so the component must be added to an inactive object;
    // otherwise Awake would write through null.
    Journal* journal = nullptr;
    bool wholeObject = false;
    void Awake() override {
        journal->push_back("Awake");
        if (wholeObject) {
            DestroyImmediate(GetSceneObject());
        } else {
            DestroyImmediate(this);
        }
        journal->push_back("after destroy");
    }
    void OnEnable() override { journal->push_back("OnEnable"); }
    void OnDisable() override { journal->push_back("OnDisable"); }
    void OnDestroy() override { journal->push_back("OnDestroy"); }
};

class SelfDestroyTest : public LifecycleTest, public ::testing::WithParamInterface<bool> {};

TEST_P(SelfDestroyTest, DestroyedDuringOwnAwakeStillGetsOnDestroy) {
    SceneObject* object = SceneObject::Create("o");
    Ref<SceneObject> objectRef(object);
    object->SetActive(false);
    auto* component = object->AddComponent<SelfDestroyingInAwake>();
    component->journal = &journal;
    component->wholeObject = GetParam();
    Ref<SelfDestroyingInAwake> ref(component);
    object->SetActive(true);
    // OnDestroy runs inside the destroying call, hence between the two lines Awake writes.
    // OnEnable was not reached, so neither it nor OnDisable appears.
    EXPECT_EQ(Take(), (Journal{"Awake", "OnDestroy", "after destroy"}));
    EXPECT_FALSE(ref);
    // With the parameter false only the component goes and its object must survive; with true the
    // object's handle must read empty as well.
    EXPECT_EQ(static_cast<bool>(objectRef), !GetParam());
    Step();
}

INSTANTIATE_TEST_SUITE_P(ComponentOrObject, SelfDestroyTest, ::testing::Bool());

TEST_F(LifecycleTest, AddComponentReturnsNullWhenDestroyedInAwake) {
    // The object is active, so Awake runs inside AddComponent and the component has gone before
    // there is a pointer to return.
    struct Gone : Behaviour {
        void Awake() override { DestroyImmediate(this); }
    };
    EXPECT_EQ(SceneObject::Create("o")->AddComponent<Gone>(), nullptr);
}

TEST_F(LifecycleTest, ExceptionInCallbackIsLoggedWithContextAndOthersStillRun) {
    Recorder* a = Add("a");
    a->throwIn = "Update";
    Add("b");
    Take();
    Step();
    // The line a.Update is there although that call throws, and a still gets its LateUpdate: an
    // exception costs only the rest of the call it was thrown from.
    EXPECT_EQ(Take(),
              (Journal{"a.Start", "b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
    ASSERT_EQ(log.Errors(), (std::vector<std::string>{"a failed in Update"}));
    EXPECT_EQ(log.Entries().back().level, LogLevel::Exception);
    EXPECT_EQ(log.Entries().back().contextText, "a (Recorder)");
}

TEST_F(LifecycleTest, ExceptionInAwakeStillEnablesAndLaterCallbacksRun) {
    SceneObject* object = SceneObject::Create("o");
    object->SetActive(false);
    Recorder* a = Add("a", object);
    a->throwIn = "Awake";
    Add("b", object);
    object->SetActive(true);
    EXPECT_EQ(Take(), (Journal{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"a failed in Awake"}));
}

TEST_F(LifecycleTest, PauseAndQuitReachEveryLiveComponentThenQuitDestroys) {
    Recorder* a = Add("a");
    Recorder* b = Add("b");
    // Pause, resume and quit still reach a disabled component. At the end b gets OnDestroy without
    // OnDisable, because its OnDisable already ran here.
    b->SetEnabled(false);
    Take();
    world->NotifyPause(true);
    world->NotifyPause(false);
    EXPECT_EQ(Take(), (Journal{"a.Pause", "b.Pause", "a.Resume", "b.Resume"}));
    Ref<Recorder> ref(a);
    world->Quit();
    EXPECT_EQ(Take(), (Journal{"a.Quit", "b.Quit", "a.OnDisable", "a.OnDestroy", "b.OnDestroy"}));
    EXPECT_FALSE(ref);
    EXPECT_TRUE(world->IsQuitting());
    EXPECT_FALSE(world->IsPlaying());
}

// Notes its destruction and its release into a shared journal.
class Releasing : public Cloneable<Releasing> {
  public:
    Journal* journal = nullptr;
    std::string label;
    // Runs inside the release, once.
    std::function<void()> onRelease;
    void OnDestroy() override { journal->push_back(label + ".OnDestroy"); }
    void OnRelease() override {
        journal->push_back(label + ".OnRelease");
        // Emptied before the call, as the function may destroy the object being released and must
        // not be entered again.
        if (onRelease) std::exchange(onRelease, nullptr)();
    }
};

struct ReleaseCase {
    const char* name;
    bool active;
    // What goes: the parent object, the child's component alone, the template, or the world.
    enum Goes { kParent, kChildComponent, kTemplate, kWorld } goes;
    // Uses Destroy and a step in place of DestroyImmediate. Only the parent and component cases
    // read it for that; it must stay false for the template and the world, which go at once.
    bool deferred;
    Journal expected;
};

class ReleaseTest : public LifecycleTest, public ::testing::WithParamInterface<ReleaseCase> {
  protected:
    // The journal is set after AddComponent, which is soon enough because this behaviour writes
    // only when it is destroyed or released.
    Releasing* AddReleasing(SceneObject& object, const std::string& label) {
        auto* releasing = object.AddComponent<Releasing>();
        releasing->journal = &journal;
        releasing->label = label;
        return releasing;
    }
};

// Every behaviour that goes is released once, woken or not, after the whole hierarchy's OnDestroy.
TEST_P(ReleaseTest, EveryBehaviourThatGoesIsReleasedOnceWokenOrNot) {
    const ReleaseCase& c = GetParam();
    Template* prefab = nullptr;
    SceneObject* parent = nullptr;
    if (c.goes == ReleaseCase::kTemplate) {
        prefab = Template::Create("T");
        parent = prefab->Root();
    } else {
        parent = SceneObject::Create("parent");
        // Set before the behaviours are added, so with active false neither of them wakes and only
        // their OnRelease lines are expected.
        parent->SetActive(c.active);
    }
    AddReleasing(*parent, "p");
    Releasing* child = AddReleasing(*SceneObject::Create("child", &parent->GetTransform()), "c");
    // A release that destroys its own object again is not released twice.
    child->onRelease = [child] { DestroyImmediate(child->GetSceneObject()); };
    switch (c.goes) {
        case ReleaseCase::kParent:
            c.deferred ? Destroy(parent) : DestroyImmediate(parent);
            break;
        case ReleaseCase::kChildComponent:
            // The hook would destroy the child's object as well, but this case is about the
            // component going alone.
            child->onRelease = nullptr;
            c.deferred ? Destroy(child) : DestroyImmediate(child);
            break;
        case ReleaseCase::kTemplate:
            DestroyImmediate(prefab);
            break;
        case ReleaseCase::kWorld:
            world.reset();
            break;
    }
    if (c.deferred) {
        EXPECT_TRUE(journal.empty()) << "nothing before the frame's end";
        Step();
    }
    EXPECT_EQ(Take(), c.expected);
}

// OnDestroy lines are expected only where active is true, OnRelease lines in each case. The last
// lambda makes the case names part of the test names, so they must be unique and hold only letters
// and digits.
INSTANTIATE_TEST_SUITE_P(
    Goes, ReleaseTest,
    ::testing::Values(
        ReleaseCase{"WokenObject",
                    true,
                    ReleaseCase::kParent,
                    false,
                    {"p.OnDestroy", "c.OnDestroy", "p.OnRelease", "c.OnRelease"}},
        ReleaseCase{"InactiveObject", false, ReleaseCase::kParent, false, {"p.OnRelease", "c.OnRelease"}},
        ReleaseCase{"InactiveObjectAtTheFramesEnd",
                    false,
                    ReleaseCase::kParent,
                    true,
                    {"p.OnRelease", "c.OnRelease"}},
        ReleaseCase{
            "WokenComponentAlone", true, ReleaseCase::kChildComponent, false, {"c.OnDestroy", "c.OnRelease"}},
        ReleaseCase{"InactiveComponentAlone", false, ReleaseCase::kChildComponent, false, {"c.OnRelease"}},
        ReleaseCase{"InactiveComponentAloneAtTheFramesEnd",
                    false,
                    ReleaseCase::kChildComponent,
                    true,
                    {"c.OnRelease"}},
        ReleaseCase{"Template", false, ReleaseCase::kTemplate, false, {"p.OnRelease", "c.OnRelease"}},
        ReleaseCase{
            "InactiveObjectsWorld", false, ReleaseCase::kWorld, false, {"p.OnRelease", "c.OnRelease"}},
        ReleaseCase{"WokenObjectsWorld",
                    true,
                    ReleaseCase::kWorld,
                    false,
                    {"p.OnDestroy", "c.OnDestroy", "p.OnRelease", "c.OnRelease"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace platform
