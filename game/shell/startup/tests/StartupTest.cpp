/*
 * Drives the runtime initializer and the launch scenes in a simulated world and compares the log,
 * the frame counts, the active scene and the stored preferences with the expected ones. The
 * start-up tests register their steps before the start, since the initializer fetches them from
 * resources, and then read the outcome mainly from the log. Time moves only when a test steps
 * frames, so whatever is found without a step in between happened inside the call itself. The
 * scene tests register scene builders by name, load or step, and look at which scene became
 * active.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/common/InitializeProcess.h"
#include "game/shell/startup/LaunchScenes.h"
#include "game/shell/startup/RuntimeInitializer.h"
#include "game/shell/startup/tests/StartupFixture.h"
#include "platform/debug/BuildInfo.h"
#include "platform/io/Prefs.h"
#include "platform/objects/SceneManager.h"
#include "platform/objects/SceneObject.h"

namespace qv {
namespace {

using Lines = std::vector<std::string>;
using testing::HeldStep;

using StartupTest = testing::StartupFixture;

TEST_F(StartupTest, WithoutStepsOnlyTheInitializeLinesAreWritten) {
    // Neither a step nor a blackboard is registered, so the log must end with the fetch line and
    // hold no "Processing" line, even after two more frames.
    RuntimeInitializer::Initialize();
    Frames(2);
    EXPECT_EQ(
        log.Messages(),
        (Lines{"RUNTIME_INITIALIZER: Runtime Initializer is Running...",
               "RUNTIME_INITIALIZER: Fetching blackboard from "
               "Resources/InitializeProcesses/RuntimeInitializerBlackboard",
               "RUNTIME_INITIALIZER: Fetching resource blackboards from Resources/ResourceBlackboards",
               "RUNTIME_INITIALIZER: Did not found initialization blackboard, continuing without one...",
               "RUNTIME_INITIALIZER: Fetching from Resources/InitializeProcesses"}));
}

TEST_F(StartupTest, StepsRunByAscendingPriorityAndThoseDoneAtOnceShareTheCallingFrame) {
    // Registered out of order on purpose. B comes before A here yet A is expected to run first, so
    // steps of equal priority go by name and not by order of registration.
    Step("Late", 5);
    Step("B", 0);
    Step("A", 0);
    Step("Early", -1);
    RuntimeInitializer::Initialize();
    // No frame is stepped after Initialize, so all eight lines must have been written before it
    // returned.
    EXPECT_EQ(
        StepLines(),
        (Lines{"RUNTIME_INITIALIZER: Processing priority = -1, process = Early",
               "INIT PROCESS FINISH : Early", "RUNTIME_INITIALIZER: Processing priority = 0, process = A",
               "INIT PROCESS FINISH : A", "RUNTIME_INITIALIZER: Processing priority = 0, process = B",
               "INIT PROCESS FINISH : B", "RUNTIME_INITIALIZER: Processing priority = 5, process = Late",
               "INIT PROCESS FINISH : Late"}));
}

TEST_F(StartupTest, ATimeOutOfZeroOrLessGoesOnInTheSameFrameWithoutAnError) {
    // Neither of the first two steps ever finishes by itself, so Next can be reached only if their
    // time-outs of 0 and -1 end the wait at once.
    Step("Zero", 0, false, 0.0f);
    Step("Negative", 1, false, -1.0f);
    Step("Next", 2);
    RuntimeInitializer::Initialize();
    EXPECT_TRUE(log.Contains("INIT PROCESS FINISH : Next"));
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(StartupTest,
       ANeverFinishingOneSecondStepTimesOutInTheFrameItsTimeRunsOutAndTheNextStartsOneFrameLater) {
    HeldStep* stuck = Step("Stuck", 0, false, 1.0f);
    Step("Next", 1);
    // Runs one frame first, so that the 1/60 s frame time is in force when Initialize is called.
    Frames(1);
    RuntimeInitializer::Initialize();  // inside a frame of 1/60 s: the first reduction is made now
    // -1 stands for "not seen yet". The limit of 70 frames leaves some room beyond the expected
    // 61, so a start-up that hangs ends in a failed check and not in an endless loop.
    int errorFrame = -1;
    int nextFrame = -1;
    for (int frame = 1; frame <= 70 && nextFrame < 0; ++frame) {
        Frames(1);
        // Errors stay in the log, so the test for a negative errorFrame keeps the first frame and
        // stops later passes from overwriting it.
        if (errorFrame < 0 && !log.Errors().empty()) errorFrame = frame;
        if (log.Contains("RUNTIME_INITIALIZER: Processing priority = 1, process = Next")) nextFrame = frame;
    }
    // The remaining second falls by 1/60 in the starting frame and in each later one; it is below 0
    // after the 61st reduction, made 60 frames after the start.
    EXPECT_EQ(errorFrame, 60);
    // The error and the next step must not share a frame: the time-out is logged in frame 60 and
    // Next begins in frame 61.
    EXPECT_EQ(nextFrame, 61);
    EXPECT_EQ(log.Errors(), (Lines{"Process Stuck timed out!"}));
    EXPECT_FALSE(stuck->IsFinished()) << "a timed-out step is not reported finished";
    stuck->Finish();
    EXPECT_TRUE(stuck->IsFinished()) << "and may still finish later";
}

TEST_F(StartupTest, ADisabledStepIsReportedFinishedWithItsLineAndTheNextStartsAtOnce) {
    HeldStep* off = Step("Off", 0, false);
    // Switched off after registration but before Initialize. The step would not finish by itself,
    // so its finish line can come only from the handling of disabled steps, and runs staying 0
    // confirms that OnProcess was not called.
    off->_isEnabled = false;
    Step("Next", 1);
    RuntimeInitializer::Initialize();
    EXPECT_EQ(
        StepLines(),
        (Lines{"RUNTIME_INITIALIZER: Processing priority = 0, process = Off", "INIT PROCESS FINISH : Off",
               "Off initialize process is not enabled. This is not an error. If its a SDK process, fill "
               "requirements and then enable when needed.",
               "RUNTIME_INITIALIZER: Processing priority = 1, process = Next",
               "INIT PROCESS FINISH : Next"}));
    EXPECT_EQ(off->runs, 0);
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(StartupTest, TheLoadEntryRunsTheStartUpOnceAfterTheFirstSceneHasWoken) {
    Step("Only", 0);
    RuntimeInitializer::RegisterLoadEntry();
    platform::SceneManager::Register("Main", [](platform::Scene&) {});
    platform::SceneManager::Register("Level 1", [](platform::Scene&) {});
    // The first load sets off the start-up. The additive second load must not do so again, or a
    // second "Only" line would be collected below.
    world->Scenes().LoadScene("Main");
    world->Scenes().LoadScene("Level 1", platform::LoadSceneMode::Additive);
    Lines finishes;
    for (const std::string& line : log.Messages())
        if (line.rfind("INIT PROCESS FINISH", 0) == 0) finishes.push_back(line);
    EXPECT_EQ(finishes, (Lines{"INIT PROCESS FINISH : Only"}));
}

TEST_F(StartupTest, TheIntroPlaysOnTheFirstLaunchOnlyAndTheFlagIsWrittenAtOnce) {
    platform::SceneManager::Register("Main", [](platform::Scene&) {});
    platform::PlayableDirector* director = nullptr;
    platform::SceneManager::Register("Intro", [&](platform::Scene&) {
        auto* object = platform::SceneObject::Create("Intro");
        // The object stays inactive while its components are added and their fields set, so the
        // intro behaviour has its director and main scene name by the time it is activated.
        object->SetActive(false);
        director = object->AddComponent<platform::PlayableDirector>();
        auto* intro = object->AddComponent<IntroSceneBehaviour>();
        intro->_mainSceneName = "Main";
        intro->_director = director;
        object->SetActive(true);
    });
    struct Launch {
        bool plays;
        std::string activeScene;
    };
    // Preferences are deliberately not cleared between the two passes: the first leaves
    // "FirstTime" at 1, and that makes the second go straight to Main.
    for (const Launch& launch : {Launch{true, "Intro"}, Launch{false, "Main"}}) {
        world->Scenes().LoadScene("Intro");
        WorldFixture::Step();
        EXPECT_EQ(platform::Prefs::GetInt("FirstTime"), 1);
        EXPECT_EQ(world->Scenes().GetActiveScene()->Name(), launch.activeScene);
        // On the second pass the director is not looked at, because the intro scene has already
        // given way to Main.
        if (launch.plays) {
            EXPECT_TRUE(director->IsPlaying());
        }
    }
}

TEST_F(StartupTest, TheStartSceneLoadsTheHighestLevelAndClearsPreferencesInDeveloperBuildsOnly) {
    platform::SceneManager::Register("Level 1", [](platform::Scene&) {});
    platform::SceneManager::Register("Level 4", [](platform::Scene&) {});
    struct Case {
        bool stored, development, cleared;
        std::string scene;
        Lines errors;
    };
    // With nothing stored the scene is Level 1; with 4 stored it is Level 4. The second case
    // clears the preferences and still expects Level 4, so clearing must not lose the level that
    // picks the scene. The third asks for clearing in a release build, which must refuse with an
    // error and keep everything.
    const Case cases[] = {{false, true, true, "Level 1", {}},
                          {true, true, true, "Level 4", {}},
                          {true, false, false, "Level 4", {OnApplicationStart::kClearRefused}}};
    for (const Case& c : cases) {
        // The log and the preferences outlive a pass of the loop, so both are emptied to keep one
        // case from affecting the next.
        log.Clear();
        platform::Prefs::DeleteAll();
        // A marker unrelated to levels: whether it survives shows if the preferences were cleared.
        platform::Prefs::SetString("Progress", "kept");
        if (c.stored) platform::Prefs::SetInt("NW_MAXLVL", 4);
        platform::BuildInfo::SetIsDevelopmentBuild(c.development);
        // clearPreferences is set after the component has been added, so the behaviour has to read
        // it no earlier than the frame stepped next.
        platform::SceneObject::Create("Start")->AddComponent<OnApplicationStart>()->clearPreferences = true;
        WorldFixture::Step();
        EXPECT_EQ(world->Scenes().GetActiveScene()->Name(), c.scene);
        EXPECT_EQ(platform::Prefs::HasKey("Progress"), !c.cleared);
        EXPECT_EQ(log.Errors(), c.errors);
    }
}

}  // namespace
}  // namespace qv
