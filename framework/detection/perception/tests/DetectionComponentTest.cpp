/*
 * Drives a detection component, here an overlap sphere, through begin, passes and stop, and checks
 * what it announces. The fixture turns the four enter and exit events into text lines in one
 * journal; a test places or moves colliders, steps the world and compares the lines gathered since
 * the last comparison, so order and silence are both checked. Further tests stop the component
 * from inside its own announcements, follow a state that copies detected mains into a list, clone
 * the component, and call filters directly on a record.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/detection/perception/ContinuousDetectionFilters.h"
#include "framework/detection/perception/DetectionComponentStates.h"
#include "framework/detection/perception/OverlapSphereDetection.h"
#include "framework/detection/tests/DetectionFixture.h"
#include "platform/objects/Objects.h"

namespace varnel {
namespace {

using platform::Vector3;
using testing::Journal;
using MainList = SignalingListIMainBehaviourCVK::TList::element_type;

class DetectionComponentTest : public testing::DetectionFixture {
  protected:
    // The sensor is set up but not begun, so a test can still choose mode, wait and filters before
    // the first pass. A mask of ~0 has every bit set, so layers never decide a result here. With a
    // radius of 2, the tests put colliders about 1 away to be sensed and 9 or more away to be out
    // of reach.
    DetectionComponentTest() {
        platform::SceneObject* eye = platform::SceneObject::Create("Eye");
        sensor = eye->AddComponent<OverlapSphereDetection>();
        sensor->_layer = platform::LayerMask(~0);
        sensor->_radius = 2.0f;
        Listen("single enter", sensor->onSingleEnter());
        Listen("master enter", sensor->onMasterEnter());
        Listen("single exit", sensor->onSingleExit());
        Listen("master exit", sensor->onMasterExit());
    }
    // The exits of the stop reach the journal while it lives.
    ~DetectionComponentTest() override { sensor->StopIfNot(); }
    void Listen(const std::string& what, DetectionComponent::ArgsEvent& event) {
        // The text is captured by value because the listener runs long after this call has
        // returned. A record whose object has been destroyed gives "?" instead of a name, which
        // the master-mode stop cases rely on.
        event.Add(nullptr, what.c_str(), [this, what](const DetectionArgs& a) {
            journal.push_back(what + " " + (a.OtherGameObject ? a.OtherGameObject->Name() : "?"));
        });
    }
    // Hands over the lines and leaves the journal empty, so a later comparison with an empty
    // journal proves that nothing was announced since the previous call.
    Journal Take() { return std::exchange(journal, {}); }

    // The fixture's destructor stops the component through this pointer, so a test must leave the
    // sensor's object standing.
    OverlapSphereDetection* sensor;
    Journal journal;
};

// In singular mode each sensed object is announced as a single and as a master. The second step
// finds Rock still inside and must stay silent, or the component would be announcing presence
// rather than change.
TEST_F(DetectionComponentTest, SingularModeEntersEachSensedObjectOnceAndLogsItsLines) {
    sensor->_debugLogEnterExit = true;
    platform::BoxCollider* rock = MakeBox("Rock", {1, 0, 0});
    sensor->BeginIfNot();
    Step();
    EXPECT_EQ((Journal{"single enter Rock", "master enter Rock"}), Take());
    Step();
    EXPECT_EQ(Journal{}, Take());
    MoveTo(*rock, {9, 0, 0});
    Step();
    EXPECT_EQ((Journal{"single exit Rock", "master exit Rock"}), Take());
    // The messages are compared as a whole list: four announcements over three steps give four
    // lines, in the order of the journal, and one extra message would fail the test.
    EXPECT_EQ((std::vector<std::string>{
                  "ON SINGLE ENTER DETECTION - Eye - OverlapSphereDetection - Rock (SceneObject)",
                  "ON MASTER ENTER DETECTION - Eye - OverlapSphereDetection - Rock (SceneObject)",
                  "ON SINGLE EXIT DETECTION - Eye - OverlapSphereDetection - Rock (SceneObject)",
                  "ON MASTER EXIT DETECTION - Eye - OverlapSphereDetection - Rock (SceneObject)"}),
              log.Messages());
    EXPECT_TRUE(sensor->ConfirmedSingularDetected().IsEmpty());
}

// Arm and Leg share one owner, so the master enters with the first of them and exits with the
// last. Arm in gives a single and a master enter, Leg in only a single enter; Arm out gives only a
// single exit because Leg still holds the master, and Leg out gives the single and the master
// exit.
TEST_F(DetectionComponentTest, MasterModeGroupsTheCollidersOfOneOwner) {
    sensor->_useMultiple = true;
    // The owner itself stands 50 away, so whatever is sensed of it comes from its two movers.
    testing::StillActor* owner = MakeActor("Owner", {50, 0, 0});
    platform::BoxCollider* arm = MakeMover("Arm", {1, 0, 0}, owner);
    platform::BoxCollider* leg = MakeMover("Leg", {9, 0, 0}, owner);
    sensor->BeginIfNot();
    Step();
    EXPECT_EQ((Journal{"single enter Arm", "master enter Arm"}), Take());
    MoveTo(*leg, {0, 1, 0});
    Step();
    EXPECT_EQ((Journal{"single enter Leg"}), Take());
    MoveTo(*arm, {9, 0, 0});
    Step();
    EXPECT_EQ((Journal{"single exit Arm"}), Take());
    MoveTo(*leg, {9, 0, 0});
    Step();
    EXPECT_EQ((Journal{"single exit Leg", "master exit Leg"}), Take());
    // Back again: one more stay, announced once.
    MoveTo(*arm, {1, 0, 0});
    Step(2);
    EXPECT_EQ((Journal{"single enter Arm", "master enter Arm"}), Take());
}

// The same two main flags are tried in both modes. Rock belongs to no main: master mode stays
// silent about it, while singular mode still announces it.
TEST_F(DetectionComponentTest, MainOnlyMasterModeLeavesOutCollidersWithoutAMain) {
    for (const bool multiple : {true, false}) {
        SCOPED_TRACE(multiple);
        // The first round has nothing to stop. The second must end the running component here,
        // before the mode is switched under it.
        sensor->StopIfNot();
        sensor->_useMultiple = multiple;
        sensor->_detectMain = sensor->_detectOnlyMain = true;
        platform::BoxCollider* rock = MakeBox("Rock", {1, 0, 0});
        sensor->BeginIfNot();
        Step();
        EXPECT_EQ(multiple ? Journal{} : (Journal{"single enter Rock", "master enter Rock"}), Take());
        // Rock is removed and one more pass is run, and the lines it may cause are thrown away, so
        // that the next round starts with an empty sphere and an empty journal.
        platform::DestroyImmediate(rock->GetSceneObject());
        Step();
        Take();
    }
}

// Filters and the ignored set are judged again at each pass, also for objects already entered.
// Rock never moves in this test: its exits come from turning the sensor and from ignoring the
// object.
TEST_F(DetectionComponentTest, AFilterTurningFalseAndAnIgnoredObjectExitAtTheNextPass) {
    auto* angle =
        platform::DataAsset::Create<AngleFilterCDF>("Ahead", [](AngleFilterCDF& f) { f._angle = 45; });
    sensor->_continuousDetectionFilters.emplace_back(angle);
    platform::BoxCollider* rock = MakeBox("Rock", {0, 0, 1});
    sensor->BeginIfNot();
    Step();
    EXPECT_EQ((Journal{"single enter Rock", "master enter Rock"}), Take());
    // Rock lies straight ahead on z, at 0 degrees. A yaw of 90 turns the forward axis to x and
    // leaves Rock 90 degrees off, beyond the limit of 45, though still inside the radius.
    sensor->GetTransform()->SetEulerAngles({0, 90, 0});
    Step();
    EXPECT_EQ((Journal{"single exit Rock", "master exit Rock"}), Take());
    sensor->GetTransform()->SetEulerAngles({0, 0, 0});
    Step();
    EXPECT_EQ((Journal{"single enter Rock", "master enter Rock"}), Take());
    // The insertion announces nothing by itself; the exit follows from the pass in the next step.
    sensor->IgnoredGameObjects().insert(rock->GetSceneObject());
    Step();
    EXPECT_EQ((Journal{"single exit Rock", "master exit Rock"}), Take());
}

// A wait of 0.5 s is 30 frames of 1/60 s. After 29 frames (about 0.483 s) no pass has run, and
// after 31 (about 0.517 s) one has. The test brackets frame 30 because a sum of rounded frame
// times may land on either side of 0.5.
TEST_F(DetectionComponentTest, AWaitPacesThePassesFromTheBegin) {
    sensor->_waitPerUpdate = 0.5f;
    MakeBox("Rock", {1, 0, 0});
    sensor->BeginIfNot();
    Step(29, 1.0f / 60.0f);
    EXPECT_EQ(Journal{}, Take());
    Step(2, 1.0f / 60.0f);
    EXPECT_EQ((Journal{"single enter Rock", "master enter Rock"}), Take());
}

// The first half uses the component's default, which resets on stop: Rock's exits are announced by
// the stop itself, without another step, and both tables are empty at once.
TEST_F(DetectionComponentTest, StoppingWithResetExitsEverythingAndWithoutResetKeepsIt) {
    MakeBox("Rock", {1, 0, 0});
    sensor->BeginIfNot();
    Step();
    Take();
    sensor->StopIfNot();
    EXPECT_EQ((Journal{"single exit Rock", "master exit Rock"}), Take());
    EXPECT_TRUE(sensor->ConfirmedSingularDetected().IsEmpty());
    EXPECT_TRUE(sensor->PotentialDetected().IsEmpty());

    // Without the reset, Rock stays confirmed through the stop. The stop therefore announces no
    // exit, and the pass after the next begin finds Rock already confirmed and announces no enter;
    // the count is still 1, not 2.
    sensor->_resetSetOnStop = false;
    sensor->BeginIfNot();
    Step();
    Take();
    sensor->StopIfNot();
    EXPECT_EQ(Journal{}, Take());
    sensor->BeginIfNot();
    Step();
    EXPECT_EQ(Journal{}, Take());
    EXPECT_EQ(1u, sensor->ConfirmedSingularDetected().Count());
}

// One row of the master-mode stop test: which colliders are gone when the stop comes, and the
// lines the stop must produce.
struct MasterStopCase {
    const char* name;
    // Which of the owner's two colliders, entered arm first, is destroyed before the stop.
    bool armGone;
    bool legGone;
    Journal expected;
};

// Leg enters second, so Leg decides whether the master exit comes: it does with only Arm gone, and
// does not with only Leg gone. A destroyed collider still gets its single exit, written with "?",
// so its enter does not stay unanswered.
const MasterStopCase kMasterStopCases[] = {
    {"none gone", false, false, {"single exit Arm", "single exit Leg", "master exit Leg"}},
    {"the first gone", true, false, {"single exit ?", "single exit Leg", "master exit Leg"}},
    {"the last gone", false, true, {"single exit Arm", "single exit ?"}},
    {"both gone", true, true, {"single exit ?", "single exit ?"}},
};

// A master-mode stop exits each collider of a master, then the master with its last collider's
// record while that collider stands: no master exit tells of a collider that is gone.
TEST_F(DetectionComponentTest, AMasterModeStopExitsAMasterWhileItsLastColliderStands) {
    // All rows run in one test on one sensor, so the mode is set once and each row has to clear
    // away its own objects.
    sensor->_useMultiple = true;
    for (const MasterStopCase& c : kMasterStopCases) {
        testing::StillActor* owner = MakeActor("Owner", {50, 0, 0});
        platform::BoxCollider* arm = MakeMover("Arm", {1, 0, 0}, owner);
        sensor->BeginIfNot();
        Step();
        // Leg is made only after a pass has entered Arm. Made together, the two would enter in one
        // pass and the order the rows depend on would not be fixed by the test.
        platform::BoxCollider* leg = MakeMover("Leg", {0, 1, 0}, owner);
        Step();
        EXPECT_EQ((Journal{"single enter Arm", "master enter Arm", "single enter Leg"}), Take()) << c.name;
        if (c.armGone) platform::DestroyImmediate(arm->GetSceneObject());
        if (c.legGone) platform::DestroyImmediate(leg->GetSceneObject());
        // No step lies between the destruction and this stop. A pass in between could notice the
        // missing collider first, and the exits would no longer be the work of the stop.
        sensor->StopIfNot();
        EXPECT_EQ(c.expected, Take()) << c.name;
        platform::DestroyImmediate(owner->GetSceneObject());
        // What is left is removed so that the next row's sphere is empty. The checks keep an
        // object that the row has already destroyed from being destroyed twice.
        if (!c.armGone) platform::DestroyImmediate(arm->GetSceneObject());
        if (!c.legGone) platform::DestroyImmediate(leg->GetSceneObject());
    }
}

// The values are used as indexes into the array of events in the stop test, so their order must
// match the order of that array.
enum class Announcement { SingleEnter, MasterEnter, SingleExit, MasterExit };

struct StopHookCase {
    // Becomes part of the generated test name, so it must be unique among the cases and hold only
    // characters that GoogleTest accepts in names.
    std::string name;
    bool multiple;
    Announcement hook;
    bool beginsAgain;
};

class DetectionComponentStopHookTest : public DetectionComponentTest,
                                       public ::testing::WithParamInterface<StopHookCase> {};

// A listener stops the component (and may begin it again) from one of its announcements while an
// arm enters and later leaves: every enter is followed by one exit, nothing is announced of a
// detection after its exit, and the tables hold what is detected.
TEST_P(DetectionComponentStopHookTest, AStopFromAnAnnouncementExitsEachDetectionOnce) {
    // The same expectations hold for singular and master mode, because the owner has just one
    // collider and its single and master announcements therefore come in pairs.
    const StopHookCase& c = GetParam();
    sensor->_useMultiple = c.multiple;
    testing::StillActor* owner = MakeActor("Owner", {50, 0, 0});
    platform::BoxCollider* arm = MakeMover("Arm", {1, 0, 0}, owner);
    DetectionComponent::ArgsEvent* events[] = {&sensor->onSingleEnter(), &sensor->onMasterEnter(),
                                               &sensor->onSingleExit(), &sensor->onMasterExit()};
    // The stop runs while the component is still in the middle of raising this event. The hook
    // must act on one raise only: acting on the second stay as well would stop and begin the
    // sensor over and over.
    testing::OnFirstRaise(*events[static_cast<int>(c.hook)], [&] {
        sensor->StopIfNot();
        if (c.beginsAgain) sensor->BeginIfNot();
    });
    sensor->BeginIfNot();
    // Where the hook has begun the sensor again from an enter, two steps give the new run a pass
    // over the arm before it is moved away.
    Step(2);
    MoveTo(*arm, {9, 0, 0});
    Step();
    const Journal stay{"single enter Arm", "master enter Arm", "single exit Arm", "master exit Arm"};
    // A hook on an exit runs when the arm is already out of reach, so beginning again finds
    // nothing and the journal ends after one stay. A restart from the single enter gives 3 + 4 = 7
    // lines, and one from the master enter 4 + 4 = 8.
    const bool fromEnter = c.hook == Announcement::SingleEnter || c.hook == Announcement::MasterEnter;
    // Stopped from its single enter, the arm's master enter is never announced.
    Journal expected = c.hook == Announcement::SingleEnter
                           ? Journal{"single enter Arm", "single exit Arm", "master exit Arm"}
                           : stay;
    // Begun again during its stay, it is detected once more and leaves again.
    if (c.beginsAgain && fromEnter) expected.insert(expected.end(), stay.begin(), stay.end());
    EXPECT_EQ(expected, Take());
    EXPECT_EQ(c.beginsAgain, sensor->IsRunning());
    // Both tables are checked in both modes, so a leftover in the one the mode does not fill would
    // show too.
    EXPECT_TRUE(sensor->ConfirmedSingularDetected().IsEmpty());
    EXPECT_TRUE(sensor->ConfirmedMultipleDetected().IsEmpty());
}

// Builds the full product of 2 modes, 4 hooks and 2 endings, 16 cases, with names such as
// "MasterSingleExitStopsAndBegins".
std::vector<StopHookCase> StopHookCases() {
    std::vector<StopHookCase> cases;
    const std::pair<Announcement, const char*> hooks[] = {{Announcement::SingleEnter, "SingleEnter"},
                                                          {Announcement::MasterEnter, "MasterEnter"},
                                                          {Announcement::SingleExit, "SingleExit"},
                                                          {Announcement::MasterExit, "MasterExit"}};
    for (const bool multiple : {false, true})
        for (const auto& [hook, hookName] : hooks)
            for (const bool begins : {false, true})
                cases.push_back({std::string(multiple ? "Master" : "Singular") + hookName +
                                     (begins ? "StopsAndBegins" : "Stops"),
                                 multiple, hook, begins});
    return cases;
}

// The last argument names each test after its case; without it GoogleTest would number them.
INSTANTIATE_TEST_SUITE_P(Hooks, DetectionComponentStopHookTest, ::testing::ValuesIn(StopHookCases()),
                         [](const auto& info) { return info.param.name; });

// Entering the state begins the sensor and leaving it stops the sensor. EnemyBody leads to its
// main, which lands in the list, while Rock has no main and adds nothing, so the count is 1 with
// two colliders in reach.
TEST_F(DetectionComponentTest, TheListStateFollowsTheMastersWhileEntered) {
    testing::LateTickingActor* self = MakeActor<testing::LateTickingActor>("Self", {0, 0, 40});
    self->Begin();
    auto* state = self->GetSceneObject()->AddComponent<DetectionComponentState>();
    // The test keeps its own pointer to the list that it binds to the blackboard, and so reads
    // directly what the state writes.
    auto list = std::make_shared<MainList>();
    state->_detectedList.Key = Bind<SignalingListIMainBehaviourCVK>(self->VariableBlackboard(), "seen", list);
    state->_detectionComponent.Key = Bind<DetectionComponentCVK>(self->VariableBlackboard(), "sensor",
                                                                 platform::Ref<DetectionComponent>(sensor));
    testing::StillActor* enemy = MakeActor("Enemy", {50, 0, 0});
    enemy->Begin();
    MakeMover("EnemyBody", {1, 0, 0}, enemy);
    MakeBox("Rock", {0, 1, 0});
    state->CheckoutEnter(self);
    Step();
    EXPECT_TRUE(sensor->IsRunning());
    EXPECT_EQ(1, list->Count());
    EXPECT_TRUE(list->Contains(platform::InterfaceRef<IMainBehaviour>(enemy)));
    state->CheckoutExit();
    EXPECT_FALSE(sensor->IsRunning());
    // The stop clears the sensor's own detections, yet the list keeps the enemy: what was last
    // known outlasts the state.
    EXPECT_EQ(1, list->Count());
}

}  // namespace
}  // namespace varnel

namespace varnel {
namespace {

// A copy takes over the authored settings but starts stopped and empty, whatever the source is
// doing at that moment.
TEST_F(DetectionComponentTest, ACloneCarriesTheSettingsAndNoneOfTheDetections) {
    sensor->_useMultiple = true;
    sensor->_waitPerUpdate = 0.25f;
    sensor->_bufferSize = 7;
    MakeBox("Rock", {1, 0, 0});
    // The source has to be running, past a pass and holding an ignored object; with an idle
    // source, the empty tables of the copy would prove nothing.
    sensor->BeginIfNot();
    Step();
    sensor->IgnoredGameObjects().insert(sensor->GetSceneObject());
    auto* copy = platform::Instantiate(sensor->GetSceneObject())->GetComponent<OverlapSphereDetection>();
    EXPECT_TRUE(copy->_useMultiple);
    EXPECT_FLOAT_EQ(0.25f, copy->_waitPerUpdate);
    EXPECT_FLOAT_EQ(2.0f, copy->_radius);
    EXPECT_EQ(7, copy->_bufferSize);
    EXPECT_EQ(platform::LayerMask(~0), copy->_layer);
    EXPECT_FALSE(copy->IsRunning());
    EXPECT_TRUE(copy->ConfirmedMultipleDetected().IsEmpty());
    EXPECT_TRUE(copy->PotentialDetected().IsEmpty());
    EXPECT_TRUE(copy->IgnoredGameObjects().empty());
}

}  // namespace
}  // namespace varnel

namespace varnel {
namespace {

// The filters are asked directly with a record made from Rock, so the sensor never has to begin
// and no pass is involved.
TEST_F(DetectionComponentTest, TagAndRayFiltersJudgeTheRecord) {
    platform::BoxCollider* rock = MakeBox("Rock", {0, 0, 3});
    rock->GetSceneObject()->SetTag("Stone");
    const DetectionArgs args = DetectionArgs::Of(*rock);
    auto* stoneKey = MakeKey<GenericKey>("Stone");
    auto* tagged = platform::DataAsset::Create<ColliderTagFilterCDF>(
        "Tagged", [&](ColliderTagFilterCDF& f) { f._allowedTagKeys.emplace_back(stoneKey); });
    EXPECT_TRUE(tagged->Filter(*sensor, args));
    // The key IDs are read once: later edits of the list change nothing.
    tagged->_allowedTagKeys.clear();
    EXPECT_TRUE(tagged->Filter(*sensor, args));

    // Rock has no main, so a filter on the main's tag turns the record down even with no tags set.
    auto* mains = platform::DataAsset::Create<MainTagFilterCDF>("Mains");
    EXPECT_FALSE(mains->Filter(*sensor, args));

    auto* ray = platform::DataAsset::Create<RayBlockFilterCDF>("Ray", [](RayBlockFilterCDF& f) {
        f._layer = platform::LayerMask(~0);
        f._hitCountZeroMeansNoBlock = true;
    });
    EXPECT_TRUE(ray->Filter(*sensor, args));  // a buffer of 0 never records a hit
    // This filter can record up to 4 hits and looks for the tag "Wall". Rock is tagged "Stone", so
    // it does not count as a blocker even where the ray reaches it.
    auto* blocked = platform::DataAsset::Create<RayBlockFilterCDF>("Blocked", [](RayBlockFilterCDF& f) {
        f._layer = platform::LayerMask(~0);
        f._bufferSize = 4;
        f._blockerTag = "Wall";
    });
    EXPECT_TRUE(blocked->Filter(*sensor, args));
    // Wall at 1.5 stands half way along the line to Rock at 3. The same filter and the same record
    // now give the opposite answer, so the scene is read at each call.
    MakeBox("Wall", {0, 0, 1.5f})->GetSceneObject()->SetTag("Wall");
    EXPECT_FALSE(blocked->Filter(*sensor, args));
}

}  // namespace
}  // namespace varnel
