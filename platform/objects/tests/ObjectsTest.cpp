/*
 * Checks how objects, components and assets are created, copied, found and destroyed, and how time
 * is read, mostly through a real world that tests step by hand. Handles show the outcome of a
 * destruction: Destroy during play leaves them valid until the step ends, while DestroyImmediate,
 * or Destroy outside play, empties them at once. The copying tests fill an original or a template,
 * call Instantiate and compare the copy with its source, including references that RemapRefs moves
 * over to the copy. Later tests check that roots, components and assets keep their order as some
 * are removed. Those that journal into a local variable must destroy the recorders, or the world,
 * before that variable goes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Errors.h"
#include "platform/core/InterfaceRef.h"
#include "platform/core/Lifetime.h"
#include "platform/objects/Objects.h"
#include "platform/objects/Template.h"
#include "platform/objects/Time.h"
#include "platform/objects/Transform.h"
#include "platform/objects/tests/Recorder.h"
#include "platform/testing/WorldFixture.h"

namespace platform {
namespace {

using testing::Recorder;
using Journal = std::vector<std::string>;

// Has no tie to Component, so looking it up or holding it in an InterfaceRef has to work through
// the concrete class that implements it.
struct IHealth {
    virtual ~IHealth() = default;
    virtual int Value() const = 0;
};

class Health : public Cloneable<Health>, public IHealth {
  public:
    int Value() const override { return value; }
    int value = 10;
};

// Points at another object of its hierarchy and at one outside it.
class Link : public Cloneable<Link> {
  public:
    Ref<Transform> inside;
    Ref<Health> insideHealth;
    Ref<SceneObject> outside;
    // Runs on the copy. A handle whose target was copied along is switched to the copied target;
    // any other keeps its target.
    void RemapRefs(const RefMap& map) override {
        map.RemapInPlace(inside);
        map.RemapInPlace(insideHealth);
        // Passed to the map like the others, although its target lies outside the copied
        // hierarchy: the map itself must leave it as it is.
        map.RemapInPlace(outside);
    }
};

class ObjectsTest : public testing::WorldFixture {};

TEST_F(ObjectsTest, DestroyWhilePlayingWaitsForTheEndOfTheFrame) {
    SceneObject* object = SceneObject::Create("o");
    Ref<SceneObject> ref(object);
    // The transform has a handle of its own, to show that it goes together with its object.
    Ref<Transform> transformRef(&object->GetTransform());
    Destroy(object);
    EXPECT_TRUE(ref) << "still there until the frame ends";
    EXPECT_EQ(SceneObject::Find("o"), object);
    Step();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(transformRef);
    // A handle whose target has gone compares equal to null, just like one that was not set.
    EXPECT_EQ(ref, nullptr);
    EXPECT_EQ(SceneObject::Find("o"), nullptr);
}

TEST_F(ObjectsTest, DestroyWithDelayCountsScaledTime) {
    Ref<SceneObject> ref(SceneObject::Create("o"));
    Destroy(ref.Get(), 0.1f);
    // Four steps of 0.02 s make 0.08 s, short of the delay; the fifth reaches 0.1 s and the object
    // goes in that step.
    Step(4, 0.02f);
    EXPECT_TRUE(ref);
    Step(1, 0.02f);
    EXPECT_FALSE(ref) << "due at 0.1 s";
}

TEST_F(ObjectsTest, DestroyWhenNotPlayingIsImmediate) {
    // Outside play there is no frame end to wait for, so each Destroy below must take effect
    // before it returns, for a single component as for a whole object.
    world->SetPlaying(false);
    SceneObject* object = SceneObject::Create("o");
    auto* health = object->AddComponent<Health>();
    Ref<Health> healthRef(health);
    Ref<SceneObject> ref(object);
    Destroy(health);
    EXPECT_FALSE(healthRef);
    EXPECT_EQ(object->GetComponent<Health>(), nullptr);
    Destroy(object);
    EXPECT_FALSE(ref);
}

TEST_F(ObjectsTest, ReachingThroughAnAbsentHandleIsANullReferenceNamingTheType) {
    world->SetPlaying(false);
    auto* health = SceneObject::Create("o")->AddComponent<Health>();
    Ref<Health> destroyed(health);
    InterfaceRef<IHealth> seen(health);
    Destroy(health);
    const Ref<Health> empty;
    // A handle whose target was destroyed and one that was not set must behave alike, so both go
    // through the same checks.
    const Ref<Health>* absent[] = {&destroyed, &empty};
    for (const Ref<Health>* ref : absent) {
        EXPECT_EQ(ref->Get(), nullptr);
        EXPECT_FALSE(*ref);
        try {
            (void)(*ref)->Value();
            // Reached only when the arrow operator lets the call through instead of throwing.
            ADD_FAILURE() << "no error";
        } catch (const NullReferenceError& error) {
            EXPECT_EQ(std::string(error.what()),
                      "The object of type Health has been destroyed or was never set");
        }
        // The star operator has its own check, apart from the arrow's. Get and the bool test above
        // report absence without throwing.
        EXPECT_THROW((void)**ref, NullReferenceError);
    }
    EXPECT_THROW((void)seen->Value(), NullReferenceError);
}

TEST_F(ObjectsTest, AnInterfaceHandleTakenFromAnObjectDestroyedInsideAnEngineCallReadsAbsent) {
    // Its memory lives until the outermost call returns; a handle taken meanwhile must not keep
    // the bare pointer past that.
    InterfaceRef<IHealth> late;
    {
        // Stands in for a callback: while the scope is open, the destroyed object's memory is
        // kept, so the pointer used below can still be read.
        detail::EngineScope scope;
        auto* health = SceneObject::Create("o")->AddComponent<Health>();
        DestroyImmediate(health->GetSceneObject());
        // Taken after the destruction, from a pointer that is still readable. The handle must
        // notice that the object is already destroyed and not store the address.
        late = health;
        EXPECT_EQ(late.Get(), nullptr);
    }
    // The scope has closed and the memory may be gone, so a handle that had kept the address would
    // now dangle.
    EXPECT_EQ(late.Get(), nullptr);
    EXPECT_FALSE(late);
}

TEST_F(ObjectsTest, DestroyImmediateTakesChildrenAndComponents) {
    SceneObject* parent = SceneObject::Create("parent");
    SceneObject* child = SceneObject::Create("child", &parent->GetTransform());
    Ref<Health> childHealth(child->AddComponent<Health>());
    Ref<SceneObject> childRef(child);
    DestroyImmediate(parent);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(childHealth);
    EXPECT_EQ(world->ObjectCount(), 0u);
}

TEST_F(ObjectsTest, TransformCannotBeDestroyedAlone) {
    SceneObject* object = SceneObject::Create("o");
    DestroyImmediate(&object->GetTransform());
    EXPECT_EQ(log.Errors(),
              (std::vector<std::string>{"Cannot destroy the transform of o; destroy the object instead"}));
    // The one component left is the transform itself: the refused call logged an error and changed
    // nothing.
    EXPECT_EQ(object->ComponentCount(), 1u);
}

TEST_F(ObjectsTest, InstantiateCopiesNamesComponentsAndRemapsInnerReferences) {
    Template* prefab = Template::Create("Enemy");
    SceneObject* root = prefab->Root();
    root->SetTag("Enemy");
    root->SetLayer(3);
    // Creating an object under a template's root makes it part of the template, so Instantiate
    // copies it along.
    SceneObject* gun = SceneObject::Create("Gun", &root->GetTransform());
    gun->GetTransform().SetLocalPosition({1, 2, 3});
    auto* health = gun->AddComponent<Health>();
    health->value = 42;
    SceneObject* elsewhere = SceneObject::Create("Elsewhere");
    auto* link = root->AddComponent<Link>();
    link->inside = &gun->GetTransform();
    link->insideHealth = health;
    // This object is not part of the template, which makes it the reference that must still point
    // to the same object after copying.
    link->outside = elsewhere;

    SceneObject* copy = Instantiate(prefab);
    ASSERT_NE(copy, nullptr);
    // Only the root of a copy gets the suffix; the child below is still called Gun.
    EXPECT_EQ(copy->Name(), "Enemy(Clone)");
    EXPECT_EQ(copy->Tag(), "Enemy");
    EXPECT_EQ(copy->Layer(), 3);
    EXPECT_EQ(copy->GetScene(), world->Scenes().GetActiveScene());
    ASSERT_EQ(copy->GetTransform().ChildCount(), 1);
    Transform* copiedGun = copy->GetTransform().GetChild(0);
    EXPECT_EQ(copiedGun->Name(), "Gun");
    EXPECT_EQ(copiedGun->LocalPosition(), (Vector3{1, 2, 3}));
    auto* copiedHealth = copiedGun->GetComponent<Health>();
    ASSERT_NE(copiedHealth, nullptr);
    EXPECT_NE(copiedHealth, health);
    EXPECT_EQ(copiedHealth->value, 42);

    auto* copiedLink = copy->GetComponent<Link>();
    EXPECT_EQ(copiedLink->inside.Get(), copiedGun);
    EXPECT_EQ(copiedLink->insideHealth.Get(), copiedHealth);
    // The two inner handles now lead into the copy, while this one still leads to the original
    // target.
    EXPECT_EQ(copiedLink->outside.Get(), elsewhere);
    EXPECT_EQ(link->inside.Get(), &gun->GetTransform()) << "the template is untouched";
    EXPECT_TRUE(root->IsTemplate());
    // Templates stay inactive, so the components set up on them do not wake; the copy is what goes
    // live.
    EXPECT_FALSE(root->ActiveInHierarchy());
}

// Reads its link in Awake: remapping must be done by then.
class AwakeReader : public Cloneable<AwakeReader> {
  public:
    Ref<Transform> target;
    Transform* seenInAwake = nullptr;
    void RemapRefs(const RefMap& map) override { map.RemapInPlace(target); }
    // Keeps what the handle held at that moment. Were copies woken before remapping, this would be
    // the template's child and not the copy's.
    void Awake() override { seenInAwake = target.Get(); }
};

TEST_F(ObjectsTest, InstantiateWakesCopiesOnlyAfterRemapping) {
    Template* prefab = Template::Create("P");
    SceneObject* child = SceneObject::Create("child", &prefab->Root()->GetTransform());
    // The target can be set after AddComponent because a component on a template is not woken
    // there.
    prefab->Root()->AddComponent<AwakeReader>()->target = &child->GetTransform();
    SceneObject* copy = Instantiate(prefab);
    auto* reader = copy->GetComponent<AwakeReader>();
    EXPECT_EQ(reader->seenInAwake, copy->GetTransform().GetChild(0));
}

TEST_F(ObjectsTest, InstantiateOfInactiveOriginalDefersAwake) {
    Journal journal;
    SceneObject* original = SceneObject::Create("o");
    original->AddComponent<Recorder>(&journal, "r");
    original->SetActive(false);
    // Drops the lines that the original wrote while it was still active, leaving only what the
    // copy adds.
    journal.clear();
    SceneObject* copy = Instantiate(original);
    // The copy takes over the original's own inactive flag, so nothing on it wakes until it is
    // switched on.
    EXPECT_FALSE(copy->ActiveSelf());
    EXPECT_TRUE(journal.empty());
    copy->SetActive(true);
    EXPECT_EQ(journal, (Journal{"r.Awake", "r.OnEnable"}));
    // Both recorders write to the local journal when destroyed, so they must go before it does;
    // the world outlives this function.
    DestroyImmediate(copy);
    DestroyImmediate(original);
}

TEST_F(ObjectsTest, InstantiateUnderParentKeepsLocalValuesOrWorldPose) {
    SceneObject* parent = SceneObject::Create("parent");
    parent->GetTransform().SetPosition({10, 0, 0});
    SceneObject* original = SceneObject::Create("o");
    original->GetTransform().SetPosition({1, 0, 0});

    // By default the copy keeps its local position, here x = 1, and under a parent at x = 10 it
    // ends up at 11 in the world.
    SceneObject* local = Instantiate(original, &parent->GetTransform());
    EXPECT_EQ(local->GetTransform().LocalPosition(), (Vector3{1, 0, 0}));
    EXPECT_EQ(local->GetTransform().Position(), (Vector3{11, 0, 0}));
    // The last argument keeps the world pose instead: the copy stays at x = 1, which is -9
    // relative to the parent.
    SceneObject* kept = Instantiate(original, &parent->GetTransform(), true);
    EXPECT_EQ(kept->GetTransform().Position(), (Vector3{1, 0, 0}));
    SceneObject* placed =
        Instantiate(original, Vector3{0, 5, 0}, Quaternion::Euler(0, 90, 0), &parent->GetTransform());
    EXPECT_EQ(placed->GetTransform().Position(), (Vector3{0, 5, 0}));
    EXPECT_EQ(placed->GetTransform().Forward(), Vector3::right);
}

TEST_F(ObjectsTest, InstantiateComponentReturnsTheCopysMatchingComponent) {
    SceneObject* original = SceneObject::Create("o");
    original->AddComponent<Health>()->value = 1;
    // Two components of the same type, so the result must be matched by its place on the object; a
    // search by type would return the one holding 1.
    auto* second = original->AddComponent<Health>();
    second->value = 2;
    Health* copy = Instantiate(second);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->value, 2);
    EXPECT_EQ(copy->GetSceneObject()->Name(), "o(Clone)");
}

TEST_F(ObjectsTest, InstantiateErrors) {
    // The cast picks the overload for objects, as a bare nullptr would not say which one is meant.
    EXPECT_THROW(Instantiate(static_cast<const SceneObject*>(nullptr)), ArgumentError);
    // Derives from Behaviour without Cloneable, so it cannot be copied and the whole Instantiate
    // must fail.
    struct Plain : Behaviour {};
    SceneObject* original = SceneObject::Create("o");
    original->AddComponent<Plain>();
    size_t before = world->ObjectCount();
    EXPECT_THROW(Instantiate(original), NotSupportedError);
    // The failed copy must leave no half-built object behind in the world.
    EXPECT_EQ(world->ObjectCount(), before);
}

class Settings : public Cloneable<Settings, DataAsset> {
  public:
    void OnCreated() override { ++created; }
    // Copied with the other members: the original's callback made it 1, the copy starts from 1 and
    // its own callback makes it 2.
    int created = 0;
    int speed = 0;
};

TEST_F(ObjectsTest, DataAssetsRunTheirCreationCallbackAfterConfigurationAndCanBeCopied) {
    int seenSpeed = -1;
    struct Probe : DataAsset {
        int speed = 0;
        // A local struct cannot capture the test's variable, so it writes through this pointer. It
        // is null until the configuring function sets it, which therefore has to run before
        // OnCreated.
        int* seen = nullptr;
        void OnCreated() override { *seen = speed; }
    };
    DataAsset::Create<Probe>("probe", [&](Probe& p) {
        p.speed = 7;
        p.seen = &seenSpeed;
    });
    EXPECT_EQ(seenSpeed, 7);

    auto* settings = DataAsset::Create<Settings>("settings", [](Settings& s) { s.speed = 3; });
    Settings* copy = Instantiate(settings);
    EXPECT_EQ(copy->Name(), "settings(Clone)");
    EXPECT_EQ(copy->speed, 3);
    EXPECT_EQ(copy->created, 2) << "the copy's own creation callback ran";
    Ref<Settings> ref(copy);
    // Assets follow the same rule as objects: during play, Destroy waits for the end of the frame.
    Destroy(copy);
    EXPECT_TRUE(ref);
    Step();
    EXPECT_FALSE(ref);
}

// Destroys its partner from its own destruction callback.
class Chained : public DataAsset {
  public:
    // A handle and not a pointer, so that a partner destroyed earlier reads as absent when this
    // asset goes.
    Ref<Chained> partner;
    std::vector<std::string>* journal = nullptr;
    void OnDestroy() override {
        journal->push_back(Name());
        // Runs inside this asset's own destruction, so the store loses a second entry while it is
        // still removing the first. The name is written first, which puts a2 before a3.
        if (partner) DestroyImmediate(partner.Get());
    }
};

// Assets destroyed in any order, many at once or from another's destruction, leave the rest in
// the order they were created, each destroyed once.
TEST_F(ObjectsTest, DestroyedAssetsLeaveTheRestInCreationOrder) {
    struct Case {
        const char* name;
        std::vector<int> destroyed;  // by creation index, in order
        // The order of the OnDestroy calls, which can differ from the order of destruction asked
        // for, since a2 takes a3 with it.
        std::vector<std::string> called;
    };
    // In the case of every other asset, destroying index 2 also takes 3, so when the list comes to
    // 3 its handle is already null and a3 is not written a second time.
    const std::vector<Case> cases = {
        {"the first", {0}, {"a0"}},
        {"the last", {7}, {"a7"}},
        {"most of them, from the back", {7, 6, 5, 4, 3}, {"a7", "a6", "a5", "a4", "a3"}},
        {"every other, then the rest (a2 takes its partner a3)",
         {0, 2, 4, 6, 1, 3, 5, 7},
         {"a0", "a2", "a3", "a4", "a6", "a1", "a5", "a7"}},
        {"one whose callback destroys its partner", {2}, {"a2", "a3"}},
        {"a partner, then the one that would destroy it", {3, 2}, {"a3", "a2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Compared against instead of zero, so assets that were in the store beforehand do not
        // matter.
        const size_t before = AssetStore::Instance().Count();
        std::vector<std::string> journal;
        std::vector<Chained*> assets;
        // Names appended, not prefixed: g++ 12 sees overlapping copies in a prefix once optimising.
        auto name = [](int i) { return std::string("a").append(std::to_string(i)); };
        for (int i = 0; i < 8; ++i)
            assets.push_back(DataAsset::Create<Chained>(name(i), [&](Chained& a) { a.journal = &journal; }));
        // The only pair: a2 takes a3 along, but a3 has no partner and goes alone.
        assets[2]->partner = assets[3];
        std::vector<Ref<Chained>> refs(assets.begin(), assets.end());
        // Goes through handles, as the plain pointer to an asset taken by its partner would dangle
        // by the time its turn comes.
        for (int i : c.destroyed) DestroyImmediate(refs[static_cast<size_t>(i)].Get());
        EXPECT_EQ(journal, c.called);
        std::vector<std::string> left;
        for (Chained* asset : AssetStore::Instance().FindAll<Chained>()) left.push_back(asset->Name());
        std::vector<std::string> expected;
        // Whatever was not called must remain, in creation order. Without index 2, for example, a3
        // is missing as well, leaving a0, a1, a4, a5, a6 and a7.
        for (int i = 0; i < 8; ++i)
            if (std::find(c.called.begin(), c.called.end(), name(i)) == c.called.end())
                expected.push_back(name(i));
        EXPECT_EQ(left, expected);
        EXPECT_EQ(AssetStore::Instance().Count(), before + expected.size());
        for (Chained* asset : AssetStore::Instance().FindAll<Chained>()) {
            EXPECT_TRUE(AssetStore::Instance().Contains(*asset));
            // Cut first, because destroying a2 would otherwise take a3, which this loop has yet to
            // visit.
            asset->partner = nullptr;
            DestroyImmediate(asset);
        }
        EXPECT_EQ(AssetStore::Instance().Count(), before);
    }
}

TEST_F(ObjectsTest, ComponentLookupOnSelfChildrenAndParentsInOrder) {
    SceneObject* root = SceneObject::Create("root");
    auto* rootHealth = root->AddComponent<Health>();
    SceneObject* a = SceneObject::Create("a", &root->GetTransform());
    SceneObject* a1 = SceneObject::Create("a1", &a->GetTransform());
    SceneObject* b = SceneObject::Create("b", &root->GetTransform());
    auto* aHealth = a->AddComponent<Health>();
    auto* a1Health = a1->AddComponent<Health>();
    auto* bHealth = b->AddComponent<Health>();
    auto* bSecond = b->AddComponent<Health>();
    // Hides a and, through it, a1. From here on, the searches without true must skip both.
    a->SetActive(false);

    // Lookup works by interface as well as by class.
    EXPECT_EQ(root->GetComponent<IHealth>(), rootHealth);
    Health* out = nullptr;
    EXPECT_TRUE(b->TryGetComponent(out));
    EXPECT_EQ(out, bHealth);
    Link* link = nullptr;
    EXPECT_FALSE(root->TryGetComponent(link));
    // Components of one object come back in the order they were added.
    EXPECT_EQ(b->GetComponents<Health>(), (std::vector<Health*>{bHealth, bSecond}));
    EXPECT_EQ(root->GetComponentsInChildren<Health>(), (std::vector<Health*>{rootHealth, bHealth, bSecond}));
    // With inactive ones included the order is depth first: root, a, a1 below it, then b.
    EXPECT_EQ(root->GetComponentsInChildren<IHealth>(true),
              (std::vector<IHealth*>{rootHealth, aHealth, a1Health, bHealth, bSecond}));
    // The object the search starts from is subject to the same rule, so an inactive a does not
    // find its own component.
    EXPECT_EQ(a->GetComponentInChildren<Health>(), nullptr);
    EXPECT_EQ(a->GetComponentInChildren<Health>(true), aHealth);
    EXPECT_EQ(a1->GetComponentInParent<Health>(), rootHealth) << "inactive a and a1 are skipped";
    EXPECT_EQ(a1->GetComponentInParent<Health>(true), a1Health);
    // Upward searches start with the object itself and go on to the nearest parent first, ending
    // at the root.
    EXPECT_EQ(a1->GetComponentsInParent<Health>(true), (std::vector<Health*>{a1Health, aHealth, rootHealth}));
    EXPECT_EQ(bHealth->GetComponentInParent<Link>(), nullptr);
}

TEST_F(ObjectsTest, FindByTypeNameAndTag) {
    SceneObject* a = SceneObject::Create("a");
    SceneObject* hidden = SceneObject::Create("hidden", &a->GetTransform());
    auto* hiddenHealth = hidden->AddComponent<Health>();
    hidden->SetActive(false);
    SceneObject* b = SceneObject::Create("b");
    auto* bHealth = b->AddComponent<Health>();
    b->SetTag("Player");

    // The hidden component comes first in the hierarchy but is skipped; the interface search with
    // true finds it before the one on b.
    EXPECT_EQ(FindObjectOfType<Health>(), bHealth);
    EXPECT_EQ(FindObjectOfType<IHealth>(true), hiddenHealth);
    EXPECT_EQ(FindObjectsOfType<Health>(true), (std::vector<Health*>{hiddenHealth, bHealth}));
    EXPECT_EQ(SceneObject::Find("b"), b);
    EXPECT_EQ(SceneObject::Find("hidden"), nullptr);
    EXPECT_EQ(SceneObject::Find("/a"), a);
    // A path ends at nothing while its last object is inactive; the same path works once that
    // object is switched on.
    EXPECT_EQ(SceneObject::Find("a/hidden"), nullptr);
    hidden->SetActive(true);
    EXPECT_EQ(SceneObject::Find("a/hidden"), hidden);
    // A leading slash allows only roots as the first name, and hidden is a child of a.
    EXPECT_EQ(SceneObject::Find("/hidden"), nullptr);
    EXPECT_EQ(SceneObject::FindWithTag("Player"), b);
    EXPECT_EQ(SceneObject::FindWithTag("Nobody"), nullptr);
    EXPECT_EQ(a->Tag(), "Untagged");
}

TEST_F(ObjectsTest, TimeScaleZeroStopsScaledTimeAndFixedSteps) {
    struct Counter : Behaviour {
        int fixed = 0;
        float fixedDelta = 0;
        void FixedUpdate() override {
            ++fixed;
            // Inside FixedUpdate the delta time reads as the fixed step, 0.02 s, while after the
            // frame it reads as the frame's 0.05 s.
            fixedDelta = Time::DeltaTime();
        }
    };
    auto* counter = SceneObject::Create("c")->AddComponent<Counter>();
    Step(1, 0.05f);
    // 0.05 s holds two fixed steps of 0.02 s; the remaining 0.01 s is carried into the next frame
    // that adds scaled time.
    EXPECT_EQ(counter->fixed, 2);
    EXPECT_FLOAT_EQ(counter->fixedDelta, 0.02f);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.05f);
    world->SetTimeScale(0);
    Step(10, 0.05f);
    EXPECT_EQ(counter->fixed, 2);
    EXPECT_FLOAT_EQ(Time::Time(), 0.05f);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.0f);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 0.05f);
    // Unscaled time runs on at scale zero: 0.05 s plus ten frames of 0.05 s. Those frames are
    // counted too, hence the 11 below.
    EXPECT_NEAR(Time::UnscaledTime(), 0.55f, 1e-5);
    EXPECT_EQ(Time::FrameCount(), 11);
    world->SetTimeScale(2);
    Step(1, 0.05f);
    // 0.05 s at scale 2 gives 0.1 s, and with the 0.01 s carried that is 0.11 s: five more fixed
    // steps, with 0.01 s left again.
    EXPECT_EQ(counter->fixed, 2 + 5) << "0.1 s of scaled time plus the 0.01 s carried";
    EXPECT_THROW(world->SetTimeScale(-1), ArgumentError);
}

TEST_F(ObjectsTest, LongFramesAreCutToTheMaximumDeltaTime) {
    world->SetMaximumDeltaTime(0.1f);
    // The 5 s frame counts as 0.1 s in both the delta and the running time, so one long pause
    // cannot call for hundreds of fixed steps.
    Step(1, 5.0f);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.1f);
    EXPECT_FLOAT_EQ(Time::Time(), 0.1f);
}

TEST_F(ObjectsTest, TimeReadsFollowTheCurrentWorld) {
    struct FixedClock : Behaviour {
        std::vector<float> times;
        void FixedUpdate() override { times.push_back(Time::Time()); }
    };
    Step(3, 0.1f);
    auto other = std::make_unique<World>();
    // Goes into the fixture's world, since constructing a second world does not make it the
    // current one. It therefore survives when the other world is reset further down.
    auto* fixed = SceneObject::Create("f")->AddComponent<FixedClock>();
    other->Step(0.25f);
    EXPECT_FLOAT_EQ(Time::Time(), 0.3f) << "the stepped world was current only during its step";
    EXPECT_EQ(Time::FrameCount(), 3);

    other->MakeCurrent();
    EXPECT_FLOAT_EQ(Time::Time(), 0.25f);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.25f);
    EXPECT_FLOAT_EQ(Time::UnscaledTime(), 0.25f);
    EXPECT_EQ(Time::FrameCount(), 1);
    // Brings the fixture's world to 0.35 s, although the readings still come from the other one,
    // which stays current.
    world->Step(0.05f);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.25f) << "a step of another world gives the current one back";

    other.reset();
    // The current world was destroyed and no other takes its place, so time reads as zero until
    // one is made current.
    EXPECT_EQ(Time::Time(), 0.0f);
    EXPECT_EQ(Time::DeltaTime(), 0.0f);
    EXPECT_EQ(Time::FrameCount(), 0);

    world->MakeCurrent();
    EXPECT_FLOAT_EQ(Time::Time(), 0.35f);
    // The component also ran during the earlier steps; only the next frame's times are wanted.
    fixed->times.clear();
    // 0.35 s so far means seventeen fixed steps, up to 0.34 s. Adding 0.04 s makes 0.39 s, so the
    // steps at 0.36 and 0.38 s fall due.
    Step(1, 0.04f);  // 0.01 s carried: two fixed steps, up to 0.38 s
    ASSERT_EQ(fixed->times.size(), 2u);
    EXPECT_NEAR(fixed->times[0], 0.36f, 1e-5f) << "the fixed steps read the fixed-step clock";
    EXPECT_NEAR(fixed->times[1], 0.38f, 1e-5f);
    EXPECT_FLOAT_EQ(Time::Time(), 0.39f);
}

// Runs a step on its own object in Update, once.
class FrameStep : public Behaviour {
  public:
    std::function<void(FrameStep&)> onUpdate;
    void Update() override {
        // Emptied before the call, so the function runs in one frame only, even if it throws.
        if (onUpdate) std::exchange(onUpdate, nullptr)(*this);
    }
};

struct DestroyedObjectCase {
    const char* name;
    bool child;  // the destroyed object is a child rather than a root
    // Called inside the callback right after the destruction, while the destroyed object can still
    // be reached by reference.
    std::function<void(SceneObject& destroyed, SceneObject& elsewhere)> work;
};

class DestroyedObjectWork : public ObjectsTest, public ::testing::WithParamInterface<DestroyedObjectCase> {};

// Inside a callback a destroyed object's memory lives on until the callback ends; hierarchy work on
// it does nothing and it never rejoins a scene.
TEST_P(DestroyedObjectWork, HierarchyWorkOnAnObjectDestroyedInTheSameCallbackDoesNothing) {
    SceneObject* elsewhere = SceneObject::Create("elsewhere");
    SceneObject* holder = SceneObject::Create("holder");
    SceneObject* doomed = GetParam().child ? SceneObject::Create("doomed", &holder->GetTransform())
                                           : SceneObject::Create("doomed");
    auto* step = holder->AddComponent<FrameStep>();
    // Captures locals by reference, which holds because the function runs within the Step call
    // below.
    step->onUpdate = [&](FrameStep&) {
        DestroyImmediate(doomed);
        // The plain pointer is usable only because the callback has not returned yet; the same
        // call after Step would touch freed memory.
        GetParam().work(*doomed, *elsewhere);
    };
    Step();
    // Only elsewhere and holder are left. Each of them must still be a root without children,
    // whatever the work tried to attach.
    EXPECT_EQ(world->ObjectCount(), 2u);
    EXPECT_EQ(elsewhere->GetTransform().ChildCount(), 0);
    EXPECT_EQ(holder->GetTransform().ChildCount(), 0);
    EXPECT_EQ(world->Scenes().GetActiveScene()->RootCount(), 2u);
    Step();  // the frame lists hold nothing of it
}

INSTANTIATE_TEST_SUITE_P(
    Work, DestroyedObjectWork,
    ::testing::Values(DestroyedObjectCase{"SetParentOfRoot", false,
                                          [](SceneObject& d, SceneObject& e) {
                                              d.GetTransform().SetParent(&e.GetTransform());
                                          }},
                      DestroyedObjectCase{"SetParentOfChild", true,
                                          [](SceneObject& d, SceneObject& e) {
                                              d.GetTransform().SetParent(&e.GetTransform());
                                          }},
                      DestroyedObjectCase{"ChildUnderIt", false,
                                          [](SceneObject& d, SceneObject& e) {
                                              // The other way round: a live object asks to go
                                              // under the destroyed one. It has to stay a root, or
                                              // it would drop out of the scene.
                                              e.GetTransform().SetParent(&d.GetTransform());
                                          }},
                      DestroyedObjectCase{"SiblingIndexAndPose", false,
                                          [](SceneObject& d, SceneObject&) {
                                              d.GetTransform().SetAsFirstSibling();
                                              d.GetTransform().SetPosition({1, 2, 3});
                                              // Setting the pose still works on the object's own
                                              // values; what must not happen is a return to the
                                              // scene.
                                              EXPECT_EQ(d.GetTransform().Position(), Vector3(1, 2, 3));
                                          }},
                      DestroyedObjectCase{"KeepAcrossLoads", false,
                                          [](SceneObject& d, SceneObject&) { DontDestroyOnLoad(&d); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ObjectsTest, RootsKeepTheirOrderAndSiblingIndicesWhileSomeAreDestroyed) {
    std::vector<SceneObject*> roots;
    for (int i = 0; i < 8; ++i) roots.push_back(SceneObject::Create("r" + std::to_string(i)));
    for (int i : {1, 2, 4, 7}) DestroyImmediate(roots[static_cast<size_t>(i)]);
    Scene& scene = *world->Scenes().GetActiveScene();
    EXPECT_EQ(scene.GetRootObjects(), (std::vector<SceneObject*>{roots[0], roots[3], roots[5], roots[6]}));
    EXPECT_EQ(scene.RootCount(), 4u);
    // The index counts only the roots still alive: with 1, 2, 4 and 7 gone, number 5 stands third.
    EXPECT_EQ(roots[5]->GetTransform().GetSiblingIndex(), 2);
    // Gives 6, 0, 3, 5; the new root goes to the end, and destroying 0 then closes the gap, so
    // added moves from index 4 to 3.
    roots[6]->GetTransform().SetAsFirstSibling();
    SceneObject* added = SceneObject::Create("added");
    DestroyImmediate(roots[0]);
    EXPECT_EQ(scene.GetRootObjects(), (std::vector<SceneObject*>{roots[6], roots[3], roots[5], added}));
    EXPECT_EQ(added->GetTransform().GetSiblingIndex(), 3);
}

TEST_F(ObjectsTest, DestroyingEveryRootInOneFrameGoesInTheOrderTheyWereDestroyed) {
    std::vector<Recorder*> recorders;
    Journal journal;
    for (int i = 0; i < 6; ++i)
        recorders.push_back(SceneObject::Create("o")->AddComponent<Recorder>(&journal, std::to_string(i)));
    // Gets the Awake, OnEnable and Start lines out of the way, so that clearing the journal leaves
    // only what the next frame writes.
    Step();
    journal.clear();
    // All are marked before the frame runs. Number 4 gets a delay of 1 s and must hold up neither
    // 2, which was marked after it, nor the rest.
    for (int i : {3, 0, 5, 1, 4, 2})
        Destroy(recorders[static_cast<size_t>(i)]->GetSceneObject(), i == 4 ? 1.0f : 0.0f);
    Step();
    Journal ends;
    // The objects still get their frame calls in the step that ends with their destruction. The
    // search also matches LateUpdate and FixedUpdate, leaving only the ending lines.
    for (const std::string& line : journal)
        if (line.find("Update") == std::string::npos) ends.push_back(line);
    EXPECT_EQ(ends, (Journal{"3.OnDisable", "3.OnDestroy", "0.OnDisable", "0.OnDestroy", "5.OnDisable",
                             "5.OnDestroy", "1.OnDisable", "1.OnDestroy", "2.OnDisable", "2.OnDestroy"}));
    EXPECT_EQ(world->ObjectCount(), 1u) << "the one with a delay waits";
    world.reset();  // its teardown still writes to the journal
}

// An object keeps a few components inside itself and the rest on the heap; the order must hold
// across that line, through removals and in copies.
TEST_F(ObjectsTest, ComponentsKeepTheirOrderAsTheyOutgrowTheObjectAndAsSomeAreDestroyed) {
    struct Case {
        int added;
        int destroyed;  // index among the added ones
    };
    // The counts run from one added component to nine, and the removals hit the first, a middle
    // and the last one.
    for (Case c : {Case{1, 0}, Case{2, 1}, Case{3, 0}, Case{5, 2}, Case{9, 8}}) {
        SceneObject* object = SceneObject::Create("o");
        // The transform takes index 0, so the added components start at 1; the removal below adds
        // 1 to its index for that reason.
        std::vector<Component*> expected{&object->GetTransform()};
        for (int i = 0; i < c.added; ++i) expected.push_back(object->AddComponent<Health>());
        for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(object->ComponentAt(i), expected[i]);
        // Made before the removal, so the copy must have the full number of components.
        SceneObject* copy = Instantiate(object);
        ASSERT_EQ(copy->ComponentCount(), expected.size());
        EXPECT_EQ(copy->GetComponents<Health>().size(), static_cast<size_t>(c.added));

        DestroyImmediate(expected[static_cast<size_t>(c.destroyed) + 1]);
        expected.erase(expected.begin() + c.destroyed + 1);
        ASSERT_EQ(object->ComponentCount(), expected.size()) << c.added;
        // After the removal each later component must have moved down by one place, with none lost
        // or swapped.
        for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(object->ComponentAt(i), expected[i]);
        // The index just past the end must be refused and must not read the place that the removal
        // left over.
        EXPECT_THROW(object->ComponentAt(expected.size()), std::out_of_range);
        DestroyImmediate(object);
        DestroyImmediate(copy);
    }
}

// What was found among an object's components is stale after any add or removal, and only then.
TEST_F(ObjectsTest, ComponentChangesMoveWithEveryAddAndRemovalOnly) {
    SceneObject* object = SceneObject::Create("o");
    // Only compared for equality: a caller that kept a search result can tell from a changed value
    // that it must search again.
    uint32_t changes = object->ComponentChanges();
    auto* health = object->AddComponent<Health>();
    EXPECT_NE(object->ComponentChanges(), changes);
    changes = object->ComponentChanges();
    object->SetActive(false);
    object->SetActive(true);
    object->SetName("renamed");
    EXPECT_EQ(object->ComponentChanges(), changes);
    Destroy(health);  // taken out at the end of the frame
    // The component is only marked so far and can still be found, so earlier search results remain
    // valid until the step takes it out.
    EXPECT_EQ(object->ComponentChanges(), changes);
    Step();
    EXPECT_NE(object->ComponentChanges(), changes);
    changes = object->ComponentChanges();
    // An add followed at once by a removal leaves the same components as before, yet the value
    // must differ: the two changes may not cancel out.
    DestroyImmediate(object->AddComponent<Health>());
    EXPECT_NE(object->ComponentChanges(), changes);
}

TEST_F(ObjectsTest, AFullObjectRefusesAComponentAndFreesIt) {
    SceneObject* object = SceneObject::Create("o");
    while (object->ComponentCount() < 65535) object->AddComponent<Link>();
    // The limit counts the transform, so 65534 added components fill the object. The refused one
    // must not change the count.
    EXPECT_THROW(object->AddComponent<Link>(), InvalidOperationError);
    EXPECT_EQ(object->ComponentCount(), 65535u);
    DestroyImmediate(object);
}

TEST_F(ObjectsTest, NamesAndTagsStayApartPerObjectWhileObjectsShareThem) {
    SceneObject* first = SceneObject::Create("same");
    SceneObject* second = SceneObject::Create("same");
    // The copy's suffix gives it a text of its own, while the original and its namesake keep
    // theirs.
    SceneObject* copy = Instantiate(first);
    first->SetTag("Player");
    second->SetTag("Player");
    // A reference into the shared text, held while the other object using that text is destroyed.
    // It must stay valid as long as second keeps the name.
    const std::string& kept = second->Name();
    DestroyImmediate(first);  // the last holder of a text keeps it alive
    EXPECT_EQ(kept, "same");
    EXPECT_EQ(second->Tag(), "Player");
    EXPECT_EQ(copy->Name(), "same(Clone)");
    EXPECT_EQ(copy->Tag(), SceneObject::kUntagged);
    // The argument refers to the very text being replaced, so the old text must not be let go
    // before the new one is taken.
    second->SetName(second->Name());  // renamed to its own name
    EXPECT_EQ(second->Name(), "same");
    second->SetName("");
    EXPECT_EQ(second->Name(), "");
    // A transform has no name of its own but reads its object's, so it follows the renaming, even
    // to an empty name.
    EXPECT_EQ(second->GetTransform().Name(), "");
    EXPECT_TRUE(second->CompareTag("Player"));
    // Both objects had the tag, and first, now destroyed, must no longer turn up in the search.
    // Renaming second did not affect its tag.
    EXPECT_EQ(SceneObject::FindWithTag("Player"), second);
}

}  // namespace
}  // namespace platform
