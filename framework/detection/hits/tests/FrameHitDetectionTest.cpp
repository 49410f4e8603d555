/*
 * Runs hit-detection sweeps against boxes in a physics scene and checks which colliders they
 * report, in what order and with what data. The fixture owns one sweep and one runner: Make
 * configures the sweep and attaches the journals, Start opens a run, and Update moves the point
 * and sweeps. Parameterized tests reuse it for filters, cone bounds and listeners that destroy
 * objects; the last tests cover the factory that copies a template and the worker that follows an
 * actor's update. Many positions rely on boxes reaching 0.5 from their centre.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/detection/DetectionRunner.h"
#include "framework/detection/hits/FrameDetectionFactory.h"
#include "framework/detection/hits/FrameDetectionWorker.h"
#include "framework/detection/hits/FrameHitDetection.h"
#include "framework/detection/tests/DetectionFixture.h"
#include "framework/mains/relations/RelationObject.h"
#include "platform/core/Errors.h"
#include "platform/objects/Objects.h"
#include "platform/physics/Collider.h"

namespace varnel {
namespace {

using platform::Collider;
using platform::Quaternion;
using platform::Vector3;
using testing::StillActor;

// The positions in the tests assume these values: every layer is swept, and a new sample needs
// more than 0.5 of travel. The size of the shape is left to the caller.
template <class T>
void Configure(T& sweep) {
    sweep.LayerMask._defaultValue = platform::LayerMask(~0);
    sweep.PerDetectionDistance._defaultValue = 0.5f;
}

// A sweep run by a runner, with every hit written down by collider name.
class FrameHitDetectionTest : public testing::DetectionFixture {
  protected:
    // The fixture keeps ownership, so the returned reference is valid until the next Make or the
    // end of the test. Tests may still change settings through it before they call Start.
    template <class T = BoxFrameHitDetection>
    T& Make() {
        auto sweep = std::make_unique<T>();
        Configure(*sweep);
        // Cone and sphere sweeps get no size here; their tests set a radius on the returned sweep.
        if constexpr (std::is_same_v<T, BoxFrameHitDetection>)
            sweep->HalfExtents._defaultValue = {0.5f, 0.5f, 0.5f};
        sweep->Initialize();
        Listen(*sweep);
        T& result = *sweep;
        _sweep = std::move(sweep);
        return result;
    }
    // Names are stored instead of pointers, so the journals can still be read after a test has
    // destroyed the colliders.
    void Listen(IFrameHitDetection& sweep) {
        sweep.onMainHit().Add(nullptr, 1, [this](const DetectionEventArg& arg) {
            mainHits.push_back(arg.Collider->GetSceneObject()->Name());
        });
        sweep.onUniqueMainHit().Add(nullptr, 2, [this](const DetectionEventArg& arg) {
            uniqueHits.push_back(arg.Collider->GetSceneObject()->Name());
            // Overwritten by each unique hit, so it describes the latest one only.
            lastUnique = arg;
        });
    }
    void Start(Vector3 at) { runner.TryStart(*_sweep, at); }
    void Update(Vector3 at, Quaternion rotation = Quaternion::identity) { runner.TryUpdate(at, rotation); }

    // Declared before the runner and therefore destroyed after it, since many tests end while the
    // runner still has this sweep started.
    std::unique_ptr<BaseFrameHitDetection> _sweep;
    DetectionRunner runner;
    testing::Journal mainHits;
    testing::Journal uniqueHits;
    DetectionEventArg lastUnique;
};

TEST_F(FrameHitDetectionTest, TheTrailGrowsWhenTheTravelFirstExceedsThePerDetectionDistance) {
    BaseFrameHitDetection& sweep = Make();
    Start({});
    for (int i = 0; i < 3; ++i) Update({});
    EXPECT_EQ(sweep.DetectionTransforms().size(), 1u) << "a point standing still keeps one sample";

    // Ends the standing run, so the sizes collected below count samples of the second run alone.
    sweep.Reset();
    runner.TryStop();
    Start({});
    std::vector<size_t> sizes;
    for (int i = 1; i <= 7; ++i) {
        // Steps of 0.25 are exact in binary, so a distance of exactly 0.5 is not blurred by
        // rounding.
        Update({0.25f * static_cast<float>(i), 0, 0});
        sizes.push_back(sweep.DetectionTransforms().size());
    }
    // Distances count from the first update at 0.25. The point at 0.75 is exactly 0.5 away and
    // adds nothing, 1.0 is 0.75 away and becomes the second sample, and 1.75 is 0.75 beyond that
    // and becomes the third.
    EXPECT_EQ(sizes, (std::vector<size_t>{1, 1, 1, 2, 2, 2, 3}));
    EXPECT_EQ(sweep.DetectionTransforms()[1].position, (Vector3{1.0f, 0, 0}));
}

TEST_F(FrameHitDetectionTest, AnOwnerOfThreeCollidersIsHitThreeTimesAndUniquelyOnceByItsFirstCollider) {
    Make();
    // The enemy stands at z 3 while its colliders lie at the origin, so the sweep never reaches
    // the enemy's own position, only the boxes pointed at it.
    StillActor* enemy = MakeActor("Enemy", {0, 0, 3});
    for (const char* name : {"Head", "Body", "Legs"}) PointAt(*MakeBox(name, {0, 0, 0}), *enemy);
    Start({});
    Update({});
    EXPECT_EQ(mainHits, (testing::Journal{"Head", "Body", "Legs"}));
    EXPECT_EQ(uniqueHits, (testing::Journal{"Head"}));
    EXPECT_EQ(lastUnique.ColliderOwner.Get(), enemy);
    EXPECT_EQ(lastUnique.ColliderOwnerTransform.Get(), enemy->GetTransform());
    // Colliders and owners are counted separately: three colliders were hit, but they share one
    // owner, which is why the unique event came for Head alone.
    EXPECT_EQ(_sweep->UniqueHits().size(), 3u);
    EXPECT_EQ(_sweep->UniqueRoots().size(), 1u);

    Update({});
    EXPECT_EQ(mainHits.size(), 3u) << "each collider once per run";
}

TEST_F(FrameHitDetectionTest, AHitCarriesItsClosestPointTheSampleAndTheFrameDirection) {
    Make();
    MakeBox("Wall", {2.0f, 0, 0});
    Start({0.5f, 0, 0});
    // At 1.25 the sweep covers x from 0.75 to 1.75 and so reaches the wall, whose near face is at
    // 1.5. From the start at 0.5 it covered only up to 1.0.
    Update({1.25f, 0, 0});
    ASSERT_EQ(uniqueHits, (testing::Journal{"Wall"}));
    EXPECT_EQ(lastUnique.HitFrameInfo.HitPoint, (Vector3{1.5f, 0, 0}));
    // The movement of 0.75 along x is reported as a direction of length one.
    EXPECT_EQ(lastUnique.HitFrameInfo.FrameDirection, (Vector3{1, 0, 0}));
    EXPECT_EQ(lastUnique.HitFrameInfo.Root.Get(), nullptr);
    EXPECT_EQ(lastUnique.DetectionTransform.position, (Vector3{1.25f, 0, 0}));
    // A collider that points at no owner leaves the owner null, and the owner's transform falls
    // back to the collider's own.
    EXPECT_EQ(lastUnique.ColliderOwner.Get(), nullptr);
    EXPECT_EQ(lastUnique.ColliderOwnerTransform.Get(), lastUnique.Collider->GetTransform());
}

// A run starting away from the world origin: the first update's direction is the point's own
// movement since the start (none), not the way from the origin.
TEST_F(FrameHitDetectionTest, TheFirstUpdateOfARunHasNoDirectionFromTheWorldOrigin) {
    Make();
    MakeBox("Wall", {5.0f, 0, 0});
    Start({5.0f, 0, 0});
    Update({5.0f, 0, 0});
    ASSERT_EQ(uniqueHits, (testing::Journal{"Wall"}));
    // The exact comparison matters, because the vectors' == is tolerant and would let a tiny
    // direction pass as zero.
    EXPECT_TRUE(lastUnique.HitFrameInfo.FrameDirection.ExactlyEquals(Vector3::zero));
}

TEST_F(FrameHitDetectionTest, AColliderSteppingIntoAnEarlierSampleIsHitLater) {
    Make();
    Start({});
    for (float x : {0.0f, 2.0f, 4.0f}) Update({x, 0, 0});
    EXPECT_TRUE(mainHits.empty());
    // Created at z 5, well clear of the trail, and only then moved onto the first sample.
    Collider* late = MakeMover("Late", {0, 0, 5});
    late->GetTransform()->SetPosition({0, 0, 0});
    // The point itself is now 6 away from the collider, so the hit can only come from sweeping the
    // older samples of the trail again.
    Update({6.0f, 0, 0});
    EXPECT_EQ(uniqueHits, (testing::Journal{"Late"}));
    EXPECT_EQ(lastUnique.DetectionTransform.position, Vector3::zero);
}

// With every check unique, the same collider is reported on every update that overlaps it, and the
// frame direction stays the point's movement.
TEST_F(FrameHitDetectionTest, EveryCheckIsUniqueReportsAgainOnEveryUpdate) {
    BaseFrameHitDetection& sweep = Make();
    sweep.EveryCheckIsUnique = true;
    MakeBox("Enemy", {3.0f, 0, 0});
    // The box covers x from 2.5 to 3.5 and the sweep at 2.5 already overlaps it, yet three hits
    // are expected and not four: the start itself does not sweep.
    Start({2.5f, 0, 0});
    for (float x : {2.75f, 3.0f, 3.25f}) Update({x, 0, 0});
    EXPECT_EQ(uniqueHits, (testing::Journal{"Enemy", "Enemy", "Enemy"}));
    EXPECT_EQ(lastUnique.HitFrameInfo.FrameDirection, (Vector3{1, 0, 0}));
    // The hit comes from the current point. A trail built by distance would have no sample here,
    // as 3.25 is exactly 0.5 from the first update at 2.75.
    EXPECT_EQ(lastUnique.DetectionTransform.position, (Vector3{3.25f, 0, 0}));
}

TEST_F(FrameHitDetectionTest, AStopAndANewStartForgetTheHitsOfThePreviousRun) {
    BaseFrameHitDetection& sweep = Make();
    MakeBox("Enemy", {0, 0, 0});
    Start({});
    Update({});
    runner.TryStop();
    // Stopping drops the trail at once, while the record of what was hit lasts until the next
    // start.
    EXPECT_TRUE(sweep.DetectionTransforms().empty());
    EXPECT_EQ(sweep.UniqueHits().size(), 1u) << "uniqueness stays until the next start";
    Update({});
    EXPECT_EQ(mainHits.size(), 1u) << "a stopped runner sweeps nothing";
    Start({});
    Update({});
    EXPECT_EQ(uniqueHits, (testing::Journal{"Enemy", "Enemy"}));
}

// Where a listener destroys an enemy during a sweep, and which one.
struct DestroyCase {
    std::string name;
    // True attaches the destroying listener to the unique event, false to the event raised for
    // every hit.
    bool onUniqueHit;
    // True dooms the second enemy, which has not been hit yet; false dooms the first, whose head
    // is being reported.
    bool destroysLaterEnemy;
    testing::Journal mainHits;
    testing::Journal uniqueHits;
};

class FrameHitDetectionDestroyTest : public FrameHitDetectionTest,
                                     public ::testing::WithParamInterface<DestroyCase> {};

// Two enemies in one overlap, their colliders on their own objects; a listener destroys one of them
// at its first hit. What it destroyed is hit no more, and every unique hit has its owner.
TEST_P(FrameHitDetectionDestroyTest, WhatAListenerDestroyedIsNotHit) {
    const DestroyCase& c = GetParam();
    Make();
    StillActor* first = MakeActor("First");
    StillActor* second = MakeActor("Second");
    // The boxes are children of their enemy's object, so destroying that object takes its
    // colliders with it.
    for (const char* name : {"FirstHead", "FirstBody"})
        PointAt(*MakeBox(name, {}, false, first->GetTransform()), *first);
    PointAt(*MakeBox("SecondBody", {}, false, second->GetTransform()), *second);
    platform::SceneObject* doomed = (c.destroysLaterEnemy ? second : first)->GetSceneObject();
    testing::Journal owners;
    // Writes "none" for a missing owner instead of failing inside the listener; the loop at the
    // end of the test looks for that word.
    _sweep->onUniqueMainHit().Add(nullptr, 3, [&](const DetectionEventArg& arg) {
        IMainBehaviour* owner = arg.ColliderOwner.Get();
        owners.push_back(owner ? owner->GetSceneObject()->Name() : "none");
    });
    // The exchange leaves null behind, so later hits do not hand over the destroyed object a
    // second time. This listener is added after the journals' own, which read the collider's name.
    auto destroy = [&doomed](const DetectionEventArg&) {
        platform::DestroyImmediate(std::exchange(doomed, nullptr));
    };
    (c.onUniqueHit ? _sweep->onUniqueMainHit() : _sweep->onMainHit()).Add(nullptr, 4, destroy);
    Start({});
    Update({});
    EXPECT_EQ(c.mainHits, mainHits);
    EXPECT_EQ(c.uniqueHits, uniqueHits);
    for (const std::string& owner : owners) EXPECT_NE("none", owner);
}

// The last case shows the order of the two events. FirstHead is journaled as a hit, then its enemy
// is destroyed, so its unique event is not raised and FirstBody is skipped; SecondBody follows
// with both events. When the unique event does the destroying, FirstHead is already in both
// journals.
INSTANTIATE_TEST_SUITE_P(
    Listeners, FrameHitDetectionDestroyTest,
    ::testing::Values(
        DestroyCase{"UniqueHitDestroysALaterEnemy", true, true, {"FirstHead", "FirstBody"}, {"FirstHead"}},
        DestroyCase{"HitDestroysALaterEnemy", false, true, {"FirstHead", "FirstBody"}, {"FirstHead"}},
        DestroyCase{"UniqueHitDestroysTheEnemyHit",
                    true,
                    false,
                    {"FirstHead", "SecondBody"},
                    {"FirstHead", "SecondBody"}},
        DestroyCase{"HitDestroysTheEnemyHit", false, false, {"FirstHead", "SecondBody"}, {"SecondBody"}}),
    [](const auto& info) { return info.param.name; });

struct FilterCase {
    std::string name;
    // A plain function pointer, so the lambdas in the table cannot capture; the two colliders some
    // filters need are passed in.
    void (*configure)(BaseFrameHitDetection&, Collider& tagged, Collider& own);
    // The expected names over both updates together, in the order the boxes were made.
    testing::Journal hits;
};

class FrameHitDetectionFilterTest : public FrameHitDetectionTest,
                                    public ::testing::WithParamInterface<FilterCase> {};

TEST_P(FrameHitDetectionFilterTest, FiltersSkipColliders) {
    BaseFrameHitDetection& sweep = Make();
    StillActor* attacker = MakeActor("Attacker", {0, 10, 0});
    attacker->GetSceneObject()->AddComponent<RelationObject>()->_mainObject = attacker;
    Collider* own = MakeBox("Own", {});
    PointAt(*own, *attacker);
    Collider* tagged = MakeBox("Tagged", {});
    tagged->GetSceneObject()->SetTag("Enemy");
    MakeBox("Plain", {});
    // The filter is set before the parameters are updated and the run starts, so it already
    // applies to the first update.
    GetParam().configure(sweep, *tagged, *own);
    sweep.UpdateParameters(&attacker->VariableBlackboard(), attacker);
    EXPECT_EQ(sweep.Owner(), attacker);
    Start({});
    Update({});
    // A move of 0.1 still overlaps all three boxes. It adds hits only where uniqueness across
    // updates is off, which doubles the three names to six.
    Update({0.1f, 0, 0});
    EXPECT_EQ(mainHits, GetParam().hits);
}

INSTANTIATE_TEST_SUITE_P(
    Filters, FrameHitDetectionFilterTest,
    ::testing::Values(
        FilterCase{"None", [](BaseFrameHitDetection&, Collider&, Collider&) {}, {"Own", "Tagged", "Plain"}},
        FilterCase{"Tag",
                   [](BaseFrameHitDetection& s, Collider&, Collider&) {
                       // Only the box named Tagged was given this tag, so Own and Plain drop out.
                       s.DoTagChecks = true;
                       s.RequiredTag = "Enemy";
                   },
                   {"Tagged"}},
        FilterCase{"Owner",
                   [](BaseFrameHitDetection& s, Collider&, Collider&) { s.DoOwnerChecks = true; },
                   {"Tagged", "Plain"}},
        FilterCase{"Ignored",
                   [](BaseFrameHitDetection& s, Collider& tagged, Collider&) {
                       // The list has no effect without this flag, as the case
                       // IgnoredListWithoutChecks shows with the same list.
                       s.DoIgnoreChecks = true;
                       Collider* ignored[] = {&tagged};
                       s.UpdateIgnoredColliders(ignored);
                   },
                   {"Own", "Plain"}},
        FilterCase{"IgnoredListWithoutChecks",
                   [](BaseFrameHitDetection& s, Collider& tagged, Collider&) {
                       Collider* ignored[] = {&tagged};
                       s.UpdateIgnoredColliders(ignored);
                   },
                   {"Own", "Tagged", "Plain"}},
        FilterCase{"NotUniqueAcrossUpdates",
                   [](BaseFrameHitDetection& s, Collider&, Collider&) { s.MustBeUniqueCollidersAll = false; },
                   {"Own", "Tagged", "Plain", "Own", "Tagged", "Plain"}},
        FilterCase{"MaskOfNoLayer",
                   [](BaseFrameHitDetection& s, Collider&, Collider&) {
                       // A mask of zero contains no layer, so the sweep finds nothing at all.
                       s.LayerMask._defaultValue = platform::LayerMask(0);
                   },
                   {}}),
    [](const auto& info) { return info.param.name; });

struct ConeCase {
    std::string name;
    Vector3 position;
    bool hit;
};

class ConeFrameHitDetectionTest : public FrameHitDetectionTest,
                                  public ::testing::WithParamInterface<ConeCase> {};

// A cone of radius 2 and 90 degrees along +z: the collider's transform must lie strictly inside.
TEST_P(ConeFrameHitDetectionTest, KeepsCollidersWhoseTransformsLieStrictlyInside) {
    auto& cone = Make<ConeFrameHitDetection>();
    cone.Radius._defaultValue = 2.0f;
    cone.Angle._defaultValue = 90.0f;
    // The transform decides, not the box around it: a box centred at z 2 begins at 1.5, within the
    // radius, and is still expected to be missed.
    MakeBox("Target", GetParam().position);
    Start({});
    Update({});
    EXPECT_EQ(!mainHits.empty(), GetParam().hit);
}

// The angle is taken from the axis to the collider. Aslant lies at 45 degrees and about 1.41 away,
// inside both limits. AtTheRadius is exactly 2 away and AtTheAngle exactly 90 degrees off, and
// neither counts because the bounds are strict. The last one is near enough but 180 degrees off.
INSTANTIATE_TEST_SUITE_P(Bounds, ConeFrameHitDetectionTest,
                         ::testing::Values(ConeCase{"Ahead", {0, 0, 1.5f}, true},
                                           ConeCase{"Aslant", {1, 0, 1}, true},
                                           ConeCase{"AtTheRadius", {0, 0, 2.0f}, false},
                                           ConeCase{"AtTheAngle", {1.5f, 0, 0}, false},
                                           ConeCase{"BehindButInTheSphere", {0, 0, -1.5f}, false}),
                         [](const auto& info) { return info.param.name; });

TEST_F(FrameHitDetectionTest, ASphereHitsAroundEachSample) {
    auto& sphere = Make<SphereFrameHitDetection>();
    sphere.Radius._defaultValue = 1.0f;
    // This box begins at z 0.7, inside the radius of 1; the next one begins at 1.5, outside it.
    MakeBox("Near", {0, 0, 1.2f});
    MakeBox("Far", {0, 0, 2.0f});
    Start({});
    Update({});
    EXPECT_EQ(mainHits, (testing::Journal{"Near"}));
}

// Samples at and beyond the count of per-sample maps file their hits in the first map.
TEST_F(FrameHitDetectionTest, SampleTwentyAndLaterShareTheFirstMap) {
    BaseFrameHitDetection& sweep = Make();
    sweep.MustBeUniqueCollidersAll = false;
    MakeBox("First", {0, 0, 0});
    MakeBox("Nineteenth", {38, 0, 0});
    MakeBox("Twentieth", {40, 0, 0});
    Start({});
    // Each step of 2 exceeds the sample distance, so update i makes sample i at x 2i. The box at
    // 38 then lies on sample 19 and the one at 40 on sample 20, and neither touches a neighbouring
    // sample.
    for (int i = 0; i <= 20; ++i) Update({2.0f * static_cast<float>(i), 0, 0});
    ASSERT_EQ(sweep.DetectionTransforms().size(), 21u);
    ASSERT_EQ(sweep.PerDetectorHits().size(), 20u);
    // Lists one map in its own iteration order, which does not matter here because each expected
    // journal has a single name.
    auto names = [&](int map) {
        testing::Journal journal;
        for (const auto& entry : sweep.PerDetectorHits()[static_cast<size_t>(map)])
            journal.push_back(entry.first->GetSceneObject()->Name());
        return journal;
    };
    // Sample 20 is past the last of the 20 maps and goes to map 0. That map ends up with Twentieth
    // alone; First, which lies on sample 0, is no longer in it.
    EXPECT_EQ(names(0), (testing::Journal{"Twentieth"}));
    EXPECT_EQ(names(19), (testing::Journal{"Nineteenth"}));
}

// A sweep used before Initialize, or authored with no per-sample maps, keeps one map and files its
// hits there rather than reading past its maps.
TEST_F(FrameHitDetectionTest, ASweepWithoutMapsStillFilesItsHitsInOne) {
    for (int maps : {20, 0}) {
        BoxFrameHitDetection sweep;
        Configure(sweep);
        sweep.HalfExtents._defaultValue = {0.5f, 0.5f, 0.5f};
        sweep.MaxDetectorHits = maps;
        // The two passes cover different cases: with 0 the sweep is initialized but asks for no
        // maps, with 20 it is started without having been initialized.
        if (maps == 0) sweep.Initialize();
        Listen(sweep);
        MakeBox("Crate" + std::to_string(maps), {});
        runner.TryStart(sweep, {});
        runner.TryUpdate({}, Quaternion::identity);
        // The sweep is local to this pass and the runner outlives it, so the run has to end here.
        runner.TryStop();
        EXPECT_EQ(sweep.PerDetectorHits().size(), maps == 0 ? 1u : 20u);
        // The crate of the first pass stays in the scene, so the second pass finds two.
        EXPECT_EQ(sweep.UniqueHits().size(), maps == 0 ? 2u : 1u) << maps;
    }
}

TEST_F(FrameHitDetectionTest, AFactoryCreatesFreshCopiesOfItsTemplate) {
    // The template gets recognisable settings throughout, so a field lost in copying shows up in
    // the checks below.
    auto* factory = platform::DataAsset::Create<BoxFrameHitDetectionFactory>("Slash", [](auto& f) {
        BoxFrameHitDetection& t = f._frameHitDetection;
        Configure(t);
        t.HalfExtents._defaultValue = {2, 2, 2};
        t.EveryCheckIsUnique = true;
        t.MustBeUniqueCollidersAll = false;
        t.MustBeUniqueCollidersPerBox = false;
        t.MaxDetectorHits = 4;
        t.DoTagChecks = true;
        t.RequiredTag = "Enemy";
        t.DoIgnoreChecks = true;
        t.DoOwnerChecks = true;
    });
    auto& t = factory->_frameHitDetection;
    // Gives the template a trail of one sample, which the created sweeps must not inherit.
    t.UpdateHitFrameMovement({1, 0, 0}, Quaternion::identity, {});
    auto clone = factory->Clone();
    // A cloned factory has to create the same sweeps as the original, so both go through the same
    // checks.
    for (const FrameDetectionFactory* source : {static_cast<const FrameDetectionFactory*>(factory),
                                                static_cast<const FrameDetectionFactory*>(clone.get())}) {
        std::unique_ptr<IFrameHitDetection> created = source->Create();
        auto* box = dynamic_cast<BoxFrameHitDetection*>(created.get());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->HalfExtents._defaultValue, (Vector3{2, 2, 2}));
        EXPECT_EQ(box->LayerMask._defaultValue.Value(), ~0);
        EXPECT_EQ(box->PerDetectionDistance._defaultValue, 0.5f);
        EXPECT_TRUE(box->EveryCheckIsUnique);
        EXPECT_FALSE(box->MustBeUniqueCollidersAll);
        EXPECT_FALSE(box->MustBeUniqueCollidersPerBox);
        EXPECT_EQ(box->MaxDetectorHits, 4);
        EXPECT_TRUE(box->DoTagChecks);
        EXPECT_EQ(box->RequiredTag, "Enemy");
        EXPECT_TRUE(box->DoIgnoreChecks);
        EXPECT_TRUE(box->DoOwnerChecks);
        EXPECT_TRUE(box->DetectionTransforms().empty()) << "the template's trail stays behind";
        // The copied count of 4 takes effect here, where the maps are made.
        box->Initialize();
        EXPECT_EQ(box->PerDetectorHits().size(), 4u);
    }
    // Creating and initializing copies left the template's own trail untouched.
    EXPECT_EQ(t.DetectionTransforms().size(), 1u);
}

// The worker follows the detection point on its actor's update and passes on unique hits only.
TEST_F(FrameHitDetectionTest, AWorkerSweepsAtEntryAndOnEachUpdateUntilItExits) {
    auto* factory = platform::DataAsset::Create<BoxFrameHitDetectionFactory>("Slash", [](auto& f) {
        Configure(f._frameHitDetection);
        f._frameHitDetection.HalfExtents._defaultValue = {0.5f, 0.5f, 0.5f};
    });
    auto* actor = MakeActor<testing::LateTickingActor>("Attacker", {0, 10, 0});
    platform::SceneObject* hand = platform::SceneObject::Create("Hand");
    FrameDetectionWorker worker;
    worker._frameDetectionFactory = factory;
    // The detection point starts out empty on purpose: the first entry below must fail on it.
    worker._detectionPoint.Key =
        Bind<TransformCVK>(actor->VariableBlackboard(), "point", platform::Ref<platform::Transform>());
    worker.onHit().Add(nullptr, 1, [this](const DetectionEventArg& arg) {
        uniqueHits.push_back(arg.Collider->GetSceneObject()->Name());
    });
    worker.OnFirstEnable();
    const FrameDetectionWorker copy(worker);
    EXPECT_EQ(copy._frameDetectionFactory.Get(), factory);
    EXPECT_EQ(copy._detectionPoint.Key.Get(), worker._detectionPoint.Key.Get());
    EXPECT_EQ(copy.FrameHitDetection(), nullptr) << "a copy makes its own sweep";
    EXPECT_THROW(worker.EnterIfNot(actor, &actor->VariableBlackboard(), actor), platform::NullReferenceError);
    // The failed entry must not leave the worker half entered, since the same worker is entered
    // again once the point is set.
    EXPECT_FALSE(worker.IsRunning());

    worker._detectionPoint.Variable()->SetValue(&hand->GetTransform());
    StillActor* enemy = MakeActor("Enemy", {0, 0, 2});
    PointAt(*MakeBox("Near", {0, 0, 0}), *enemy);
    // Shares its owner with Near, so it gives no unique hit and the worker does not pass it on.
    PointAt(*MakeBox("NearToo", {0, 0, 0}), *enemy);
    MakeBox("Far", {3, 0, 0});
    worker.EnterIfNot(actor, &actor->VariableBlackboard(), actor);
    EXPECT_TRUE(worker.IsRunning());
    // Nothing has updated the actor yet, so this hit comes from the entry itself. Far begins at x
    // 2.5, beyond the sweep's reach of 0.5.
    EXPECT_EQ(uniqueHits, (testing::Journal{"Near"}));

    hand->GetTransform().SetPosition({3, 0, 0});
    actor->Update();
    EXPECT_EQ(uniqueHits, (testing::Journal{"Near", "Far"}));

    worker.ExitIfNot();
    // Exiting a second time is expected to do nothing.
    worker.ExitIfNot();
    actor->Update();
    EXPECT_EQ(uniqueHits.size(), 2u) << "an exited worker no longer follows the update";
    worker.EnterIfNot(actor, &actor->VariableBlackboard(), actor);
    // The hand still stands at x 3, so the new run reports Far again. Near is not repeated, as the
    // first run's trail is gone.
    EXPECT_EQ(uniqueHits, (testing::Journal{"Near", "Far", "Far"})) << "a new entry is a new run";
}

}  // namespace
}  // namespace varnel
