/*
 * Checks how engine objects, routines and references behave together: what ends a routine, when a
 * destroyed object is really gone, what a handle to it reads afterwards, and in which order a
 * frame runs its stages. The tests build small hierarchies and, where time matters, advance them
 * with Step, because a deferred Destroy takes effect at the end of a frame and waiting routines
 * resume inside one. Small Behaviour classes act as probes: they count calls, write to a journal
 * or run a given action from a chosen callback. Further tests cover transform maths, type queries
 * and frames that must not allocate.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/core/Boxed.h"
#include "platform/core/Event.h"
#include "platform/core/OrderedSet.h"
#include "platform/core/Type.h"
#include "platform/io/Resources.h"
#include "platform/math/Math.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/Objects.h"
#include "platform/objects/Time.h"
#include "platform/objects/Transform.h"
#include "platform/objects/tests/Recorder.h"
#include "platform/routines/Routine.h"
#include "platform/testing/AllocationCount.h"
#include "platform/testing/WorldFixture.h"

namespace platform {
namespace {

class KernelTest : public testing::WorldFixture {};

// Ticks once per frame in a routine, and once per Update.
class Ticker : public Behaviour {
  public:
    // The loop never returns, so this routine ends only when something outside stops it. That
    // makes the tick count a direct sign of whether it is still being resumed.
    Routine Tick() {
        for (;;) {
            ++ticks;
            co_await NextFrame();
        }
    }
    void Update() override { ++updates; }
    int ticks = 0;
    int updates = 0;
};

// Runs `action` from the callback named in `when`, then writes a field of its own.
class SelfDestroyer : public Behaviour {
  public:
    void OnEnable() override { Run("OnEnable"); }
    void Update() override { Run("Update"); }
    // A wait follows each Run, so a body whose action has just destroyed the object still has to
    // run on to its next suspension point.
    Routine Body() {
        Run("routine");
        co_await NextFrame();
        Run("routine step");
        co_await NextFrame();
    }
    void OnHit(int) { Run("event"); }

    std::string when;
    std::function<void(SelfDestroyer&)> action;
    int after = 0;

  private:
    void Run(const char* callback) {
        if (when != callback || !action) return;
        // The action is moved into a local first: the closure then belongs to this call and not to
        // the object, which the action may destroy while the closure is still running.
        auto run = std::move(action);
        run(*this);
        ++after;  // the object's memory must still be there
    }
};

TEST_F(KernelTest, RoutinesEndWhenTheObjectLeavesTheActiveHierarchyAnyWay) {
    struct Case {
        const char* name;
        std::function<void(SceneObject& root, SceneObject& middle, Ticker& ticker)> leave;
    };
    // Each case takes the leaf out of the active hierarchy by another way, and none of them calls
    // SetActive on the leaf itself.
    const Case cases[] = {
        {"parent deactivated", [](SceneObject&, SceneObject& middle, Ticker&) { middle.SetActive(false); }},
        {"grandparent deactivated", [](SceneObject& root, SceneObject&, Ticker&) { root.SetActive(false); }},
        {"disabled, then parent deactivated",
         [](SceneObject&, SceneObject& middle, Ticker& ticker) {
             // The component is already disabled when its parent goes inactive. The check comes
             // after both changes, so it does not tell which of the two ended the routine.
             ticker.SetEnabled(false);
             middle.SetActive(false);
         }},
        {"moved under an inactive parent",
         [](SceneObject&, SceneObject&, Ticker& ticker) {
             SceneObject* parked = SceneObject::Create("parked");
             parked->SetActive(false);
             // The leaf now hangs under parked, so destroying root at the end of the pass does not
             // take the ticker with it. Its routine has to end through the move alone.
             ticker.GetTransform()->SetParent(&parked->GetTransform());
         }},
    };
    for (const Case& c : cases) {
        SceneObject* root = SceneObject::Create("root");
        SceneObject* middle = SceneObject::Create("middle", &root->GetTransform());
        SceneObject* leaf = SceneObject::Create("leaf", &middle->GetTransform());
        auto* ticker = leaf->AddComponent<Ticker>();
        RoutineHandle handle = ticker->StartRoutine(ticker->Tick());
        Step();
        // StartRoutine runs the body up to its first wait and the step resumes it once: 1 + 1 = 2.
        ASSERT_EQ(ticker->ticks, 2) << c.name;

        c.leave(*root, *middle, *ticker);
        // Checked before another step, so the routine must end at the change itself and not at the
        // next frame.
        EXPECT_FALSE(world->Routines().IsRunning(handle)) << c.name;
        Step(2);
        EXPECT_EQ(ticker->ticks, 2) << c.name;
        DestroyImmediate(root);
    }
    EXPECT_EQ(world->Routines().Count(), 0u);
}

TEST_F(KernelTest, DestroyWhilePlayingKeepsTheObjectUntilTheFrameEnds) {
    std::vector<std::string> journal;
    SceneObject* killer = SceneObject::Create("killer");
    SceneObject* victim = SceneObject::Create("victim");
    auto* recorder = victim->AddComponent<testing::Recorder>(&journal, "v");
    Ref<testing::Recorder> handle(recorder);
    bool aliveAtEndOfFrame = false;
    auto watch = [&]() -> Routine {
        co_await EndOfFrame();
        aliveAtEndOfFrame = static_cast<bool>(handle);
    };
    auto* dummy = killer->AddComponent<SelfDestroyer>();
    dummy->StartRoutine(watch());
    Step();  // Start
    // Drops what the first frame recorded, so that the journal compared below holds just the frame
    // in which Destroy is called.
    journal.clear();
    dummy->when = "Update";
    dummy->action = [victim](SelfDestroyer&) { Destroy(victim); };

    Step();
    EXPECT_TRUE(aliveAtEndOfFrame);
    EXPECT_FALSE(handle);
    // Destroy is called during the Update stage, yet the victim still gets its Update and
    // LateUpdate. OnDisable and OnDestroy follow only after them.
    EXPECT_EQ(journal, (std::vector<std::string>{"v.FixedUpdate", "v.Update", "v.LateUpdate", "v.OnDisable",
                                                 "v.OnDestroy"}));
}

TEST_F(KernelTest, DestroyingItsOwnObjectInsideACallbackLeavesTheCallbackSafe) {
    struct Case {
        const char* when;
        bool immediate;
    };
    const Case cases[] = {
        {"OnEnable", true},     {"Update", true}, {"Update", false}, {"routine", true},
        {"routine step", true}, {"event", true},  {"event", false},
    };
    Event<int> hit;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        SCOPED_TRACE(c.immediate ? "immediate" : "deferred");
        // The event is shared by all cases, so the listener of the previous case is removed first.
        hit.Clear();
        SceneObject* object = SceneObject::Create("o");
        // Inactive while it is set up: OnEnable then comes with SetActive(true) below, when the
        // action is already in place. On an active object it would come too early to find one.
        object->SetActive(false);
        auto* self = object->AddComponent<SelfDestroyer>();
        Ref<SelfDestroyer> handle(self);
        self->when = c.when;
        bool immediate = c.immediate;
        self->action = [immediate](SelfDestroyer& me) {
            if (immediate) {
                DestroyImmediate(me.GetSceneObject());
            } else {
                Destroy(me.GetSceneObject());
            }
        };
        hit.Add<&SelfDestroyer::OnHit>(*self);
        object->SetActive(true);
        // The object may be gone by now: the OnEnable case destroys it in SetActive, and the
        // immediate routine case inside StartRoutine, before the event is raised. The handle is
        // asked each time because self would dangle.
        if (handle) self->StartRoutine(self->Body());
        if (handle) hit.Raise(1);
        // The first of these frames resumes the body for the "routine step" case, runs Update for
        // the Update cases, and ends with the destruction that a deferred Destroy has asked for.
        Step(3);
        EXPECT_FALSE(handle);
        hit.Raise(2);  // the dead owner is skipped
    }
    EXPECT_EQ(log.Errors(), std::vector<std::string>());
}

// Holds a reference into its own hierarchy and one outside it.
class Linker : public Cloneable<Linker> {
  public:
    // Both fields go through the same map. A reference to something that was copied is turned to
    // its copy, and one to anything else keeps its target, so the class need not know which is
    // which.
    void RemapRefs(const RefMap& map) override {
        map.RemapInPlace(inside);
        map.RemapInPlace(outside);
    }
    Ref<Transform> inside;
    Ref<Component> outside;
};

TEST_F(KernelTest, InstantiatedReferencesPointIntoTheCopyAndFollowItsLifetime) {
    SceneObject* stranger = SceneObject::Create("stranger");
    SceneObject* original = SceneObject::Create("original");
    SceneObject* child = SceneObject::Create("child", &original->GetTransform());
    auto* linker = original->AddComponent<Linker>();
    linker->inside = &child->GetTransform();
    linker->outside = &stranger->GetTransform();

    SceneObject* copy = Instantiate(original);
    auto* copied = copy->GetComponent<Linker>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->inside.Get(), copy->GetTransform().GetChild(0));
    EXPECT_EQ(copied->outside.Get(), &stranger->GetTransform());

    // A reference left pointing at the original's child would read as dead from here on, so this
    // shows that the copy stands on its own.
    DestroyImmediate(original);
    EXPECT_TRUE(copied->inside);
    DestroyImmediate(copy->GetTransform().GetChild(0)->GetSceneObject());
    EXPECT_FALSE(copied->inside);
    EXPECT_TRUE(copied->inside == nullptr);
}

class Settings : public DataAsset {};

TEST_F(KernelTest, BoxedReferencesAndResourcesReadAbsentOnceTheFrameDestroysTheirObjects) {
    auto* ticker = SceneObject::Create("o")->AddComponent<Ticker>();
    auto* asset = DataAsset::Create<Settings>("settings");
    Resources::Register("Settings/Main", asset);
    Boxed boxed{Ref<Ticker>(ticker)};
    // Boxed from a plain base-class pointer, to compare with the box above that is made from a
    // Ref.
    Boxed raw{static_cast<Component*>(ticker)};

    Destroy(ticker);
    Destroy(asset);
    EXPECT_FALSE(boxed.IsNullReference()) << "destroying while playing waits for the frame's end";
    EXPECT_EQ(Resources::Load<Settings>("Settings/Main"), asset);

    Step();
    // The box is not emptied when its object dies. It still has a value, but that value is a
    // reference to nothing, so the type test fails and unboxing gives null.
    EXPECT_TRUE(boxed.HasValue());
    EXPECT_TRUE(boxed.IsNullReference());
    EXPECT_FALSE(boxed.Is<Ticker>());
    EXPECT_EQ(boxed.Unbox<Ref<Ticker>>(), nullptr);
    EXPECT_TRUE(raw.IsNullReference()) << "a pointer to an engine object boxes as a handle";
    EXPECT_EQ(raw.Unbox<Component*>(), nullptr);
    EXPECT_EQ(Resources::Load<DataAsset>("Settings/Main"), nullptr);
    EXPECT_TRUE(Resources::LoadAll<DataAsset>("Settings").empty());
}

TEST_F(KernelTest, TransformsComposeRotationsWithTheEngineAxes) {
    SceneObject* parent = SceneObject::Create("parent");
    SceneObject* child = SceneObject::Create("child", &parent->GetTransform());
    Transform& p = parent->GetTransform();
    Transform& c = child->GetTransform();
    p.SetPosition({1, 0, 0});
    p.SetEulerAngles({0, 90, 0});
    c.SetLocalPosition({0, 0, 2});
    c.SetLocalEulerAngles({90, 0, 0});

    auto near = [](Vector3 a, Vector3 b) { return (a - b).SqrMagnitude() < 1e-8f; };
    EXPECT_TRUE(near(p.Forward(), Vector3::right)) << "a positive turn about up takes forward to right";
    // The parent's turn takes the local offset (0, 0, 2) to (2, 0, 0), and its position (1, 0, 0)
    // is added: (3, 0, 0).
    EXPECT_TRUE(near(c.Position(), Vector3{3, 0, 0}));
    // The child's own quarter turn takes up to forward, and the parent's then takes forward to
    // right. In the opposite order up would end as forward.
    EXPECT_TRUE(near(c.Up(), Vector3::right)) << "the child's turn applies before its parent's";
    EXPECT_TRUE(near(c.Forward(), Vector3::down));

    p.SetLocalScale({2, 1, 1});
    // With both rotations back at zero the scales multiply axis by axis, while the positions set
    // above stay in force.
    p.SetEulerAngles({0, 0, 0});
    c.SetLocalEulerAngles({0, 0, 0});
    c.SetLocalScale({1, 3, 1});
    EXPECT_TRUE(near(c.LossyScale(), Vector3{2, 3, 1}));
    // Scaling by the child gives (1, 3, 1), its offset makes that (1, 3, 3), the parent's scale
    // (2, 3, 3), and the parent's position (3, 3, 3).
    EXPECT_TRUE(near(c.TransformPoint({1, 1, 1}), Vector3{3, 3, 3}));
    EXPECT_TRUE(near(c.InverseTransformPoint(c.TransformPoint({1, 1, 1})), Vector3{1, 1, 1}));
}

// Notes every stage of the frame it takes part in.
class Stages : public Behaviour {
  public:
    void FixedUpdate() override { Note("FixedUpdate " + std::to_string(Time::DeltaTime())); }
    void Update() override { Note("Update " + std::to_string(Time::DeltaTime())); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDestroy() override { Note("OnDestroy"); }
    // Spans two frames: the wait for the next frame begins in the fixed step, and the Update stage
    // that follows in the same frame does not satisfy it.
    Routine Waits() {
        co_await FixedStep();
        Note("fixed-step routine");
        co_await NextFrame();
        Note("frame routine");
        co_await EndOfFrame();
        Note("end-of-frame routine");
    }
    std::vector<std::string>* journal = nullptr;

  private:
    void Note(std::string text) { journal->push_back(std::move(text)); }
};

TEST_F(KernelTest, OneFrameRunsItsStagesInOrder) {
    std::vector<std::string> journal;
    auto* stages = SceneObject::Create("o")->AddComponent<Stages>();
    // Set before the first step because Note uses the pointer without a check.
    stages->journal = &journal;
    world->Step(0.02f);  // Start
    journal.clear();
    stages->StartRoutine(stages->Waits());
    world->Step(0.02f);
    EXPECT_EQ(journal, (std::vector<std::string>{"FixedUpdate 0.020000", "fixed-step routine",
                                                 "Update 0.020000", "LateUpdate"}));
    journal.clear();
    // Marked for destruction before the frame starts, the object still gets its callbacks and its
    // routine runs to the end. OnDestroy is noted inside this step, while the local journal still
    // exists.
    Destroy(stages->GetSceneObject());
    world->Step(0.01f);
    EXPECT_EQ(journal, (std::vector<std::string>{"Update 0.010000", "frame routine", "LateUpdate",
                                                 "end-of-frame routine", "OnDestroy"}))
        << "no fixed step falls due in half a step; destruction comes last";
}

class Player : public Behaviour {
  public:
    PLATFORM_TYPE(Player, Behaviour);
};
// Has no PLATFORM_TYPE line, yet is expected to be a type of its own with Behaviour as its base,
// just like Player.
class Undeclared : public Behaviour {};

TEST_F(KernelTest, HashedHandlesKeepTheirPlaceAfterTheirObjectIsDestroyed) {
    SceneObject* a = SceneObject::Create("A");
    SceneObject* b = SceneObject::Create("B");
    const Ref<SceneObject> refA(a);
    OrderedSet<Ref<SceneObject>> ordered;
    std::unordered_set<Ref<SceneObject>> hashed;
    for (SceneObject* object : {a, b}) {
        ordered.Add(Ref<SceneObject>(object));
        hashed.insert(Ref<SceneObject>(object));
    }

    DestroyImmediate(a);
    // The handle now reads as null, but its hash and equality must not change with that: a hash
    // set looks in the bucket chosen at insertion, so a changed hash would leave the entry
    // impossible to find or erase.
    ASSERT_FALSE(refA);
    EXPECT_TRUE(ordered.Contains(refA));
    EXPECT_TRUE(hashed.contains(refA));
    EXPECT_TRUE(ordered.Remove(refA));
    EXPECT_EQ(hashed.erase(refA), 1u);
    EXPECT_EQ(ordered.Count(), 1);
    EXPECT_TRUE(ordered.Contains(Ref<SceneObject>(b)));
    EXPECT_EQ(hashed.size(), 1u);
}

// Needs no fixture, since it only asks about types and creates no object.
TEST(KernelTypes, EngineClassesTellTheirKindAndBases) {
    struct Case {
        const char* name;
        Type type;
        bool engineObject;
        bool component;
        Type base;
    };
    // An empty Type() stands for having no base. It is expected for Object, the root of the engine
    // classes, and for int, which lies outside them.
    const Case cases[] = {
        {"Object", TypeOf<Object>(), true, false, Type()},
        {"Component", TypeOf<Component>(), true, true, TypeOf<Object>()},
        {"Behaviour", TypeOf<Behaviour>(), true, true, TypeOf<Component>()},
        {"Transform", TypeOf<Transform>(), true, true, TypeOf<Component>()},
        {"Player", TypeOf<Player>(), true, true, TypeOf<Behaviour>()},
        {"Undeclared", TypeOf<Undeclared>(), true, true, TypeOf<Behaviour>()},
        {"DataAsset", TypeOf<DataAsset>(), true, false, TypeOf<Object>()},
        {"SceneObject", TypeOf<SceneObject>(), true, false, TypeOf<Object>()},
        {"int", TypeOf<int>(), false, false, Type()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.type.IsEngineObject(), c.engineObject) << c.name;
        EXPECT_EQ(c.type.IsComponent(), c.component) << c.name;
        EXPECT_EQ(c.type.BaseType(), c.base) << c.name;
    }
    EXPECT_TRUE(TypeOf<Behaviour>().IsAssignableFrom(TypeOf<Undeclared>()));
    EXPECT_TRUE(TypeOf<Undeclared>().IsSubclassOf(TypeOf<Component>()));
    EXPECT_TRUE(TypeOf<Player>().IsSubclassOf(TypeOf<Behaviour>()));
    EXPECT_FALSE(TypeOf<Component>().IsAssignableFrom(TypeOf<SceneObject>()));
    EXPECT_FALSE(TypeOf<Behaviour>().IsAssignableFrom(TypeOf<Transform>()));
    EXPECT_EQ(Types::FindByName("platform::Component"), TypeOf<Component>());
    EXPECT_EQ(Types::FindByName("platform::Behaviour"), TypeOf<Behaviour>());
}

TEST_F(KernelTest, ASteadyFrameWithManyObjectsAllocatesNothing) {
    std::vector<Ticker*> tickers;
    for (int i = 0; i < 1000; ++i) {
        auto* ticker = SceneObject::Create("ticker")->AddComponent<Ticker>();
        ticker->StartRoutine(ticker->Tick());
        tickers.push_back(ticker);
    }
    // Creating the objects, starting their routines and running the first frames may allocate, so
    // the count is taken only after them.
    Step(3);
    size_t before = testing::AllocationCount();
    Step(30);
    EXPECT_EQ(testing::AllocationCount() - before, 0u);
    before = testing::AllocationCount();
    SceneObject::Create("late");
    EXPECT_GT(testing::AllocationCount(), before) << "the count sees allocations";
    // Shows that the frames did real work: 3 warm-up frames and 30 counted ones make 33 updates.
    EXPECT_EQ(tickers.back()->updates, 33);
}

TEST_F(KernelTest, SwitchingAHierarchyOnAndOffAllocatesNothingOnceWarm) {
    // Pools switch their copies on and off every time they hand one out or take it back.
    SceneObject* root = SceneObject::Create("root");
    SceneObject* child = SceneObject::Create("child", &root->GetTransform());
    child->AddComponent<Ticker>();
    // Only the root is switched, so the child's component goes off and on through its parent. Both
    // switches fall between two frames, and the step then runs a frame with the result.
    auto cycle = [&] {
        root->SetActive(false);
        root->SetActive(true);
        Step();
    };
    // Three rounds let any storage reach its lasting size before the ten counted rounds.
    for (int i = 0; i < 3; ++i) cycle();
    const size_t before = testing::AllocationCount();
    for (int i = 0; i < 10; ++i) cycle();
    EXPECT_EQ(testing::AllocationCount() - before, 0u);
    EXPECT_TRUE(child->ActiveInHierarchy());
}

}  // namespace
}  // namespace platform
