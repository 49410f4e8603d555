/*
 * Drives the background music and the load/continue fade through simulated frames and checks
 * volume, alpha and raised events after given steps. Both fixtures build on the level-flow world,
 * which supplies keys, events and a flow main that stays asleep until MakeFlow. Time moves only
 * through Step, so each expected value follows from the number of steps taken and the fade's
 * length.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/shell/presentation/BackgroundMusicHandling.h"
#include "game/shell/startup/LoadContinueFlow.h"
#include "game/shell/tests/LevelFlowWorld.h"
#include "platform/objects/Objects.h"

namespace qv {
namespace {

using platform::SceneObject;

class ShellServicesTest : public testing::LevelFlowWorld {};

// The same component is started twice, first without a registered level flow and then with one
// tagged as a boss level, to show that the clip is chosen anew at each start.
TEST_F(ShellServicesTest, ABossLevelPlaysTheBossMusic) {
    varnel::GenericKey* boss = Key("GroupBoss");
    auto* music = SceneObject::Create("Music")->AddComponent<BackgroundMusicHandling>();
    music->_groupBossLevelKey = boss;
    music->_normalLevelMusic = platform::DataAsset::Create<platform::AudioClip>("Normal");
    music->_bossLevelMusic = platform::DataAsset::Create<platform::AudioClip>("Boss");
    music->_audioSource = music->GetSceneObject()->AddComponent<platform::AudioSource>();
    music->_fadeDuration = 1.0f;
    // Starting from silence makes the fade measurable: ten steps of 0.1 s fill the one-second
    // duration and must end at volume 1.
    music->_audioSource->SetVolume(0.0f);
    music->OnGameModeStart(false);
    EXPECT_EQ(music->_audioSource->Clip(), music->_normalLevelMusic.Get()) << "no level flow";
    // The tag is authored before MakeFlow wakes the flow main, so the music finds it in the level
    // flow's data.
    Authored()._levelTagSetup = {boss};
    MakeFlow();
    music->OnGameModeStart(false);
    EXPECT_EQ(music->_audioSource->Clip(), music->_bossLevelMusic.Get());
    EXPECT_TRUE(music->_audioSource->IsPlaying());
    Step(10, 0.1f);
    EXPECT_FLOAT_EQ(music->_audioSource->Volume(), 1.0f);
    music->OnGameModeEnd(false);
    // Five steps are half of the one-second fade, so the volume must lie strictly between the
    // ends. Five more bring it to zero.
    Step(5, 0.1f);
    EXPECT_GT(music->_audioSource->Volume(), 0.0f) << "fading out";
    EXPECT_LT(music->_audioSource->Volume(), 1.0f) << "fading out";
    Step(5, 0.1f);
    EXPECT_FLOAT_EQ(music->_audioSource->Volume(), 0.0f);
    EXPECT_TRUE(music->_audioSource->IsPlaying()) << "the source is not stopped";
}

// Wires a flow to its three events and a canvas group, and counts how often the finalize event is
// raised. The event members are initialized before the constructor body runs, so the body can
// assign them.
class LoadContinueFlowTest : public testing::LevelFlowWorld {
  protected:
    LoadContinueFlowTest() {
        flow = SceneObject::Create("Flow")->AddComponent<LoadContinueFlow>();
        flow->_gameModeGreet = greet;
        flow->_loadContinueRequestEvent = reload;
        flow->_requestFinalizeGameModeEvent = finalize;
        flow->_fadeCanvasGroup = SceneObject::Create("Fade")->AddComponent<platform::CanvasGroup>();
        finalize->Register(varnel::EventAction::FromLambda(this, "finalize", [this] { ++finalized; }));
        // Comes last, once the events and the canvas group are assigned for the flow to use.
        flow->OnApplicationPrepare(false);
    }
    // The alpha after each of `frames` frames of 0.1 s.
    std::vector<float> Alphas(int frames) {
        std::vector<float> alphas;
        for (int i = 0; i < frames; ++i) {
            // The first alpha is read without a step, because raising the event already writes it.
            // Alphas(7) therefore advances only six steps, or 0.6 s.
            if (i > 0) Step(1, 0.1f);
            alphas.push_back(flow->_fadeCanvasGroup->alpha);
        }
        return alphas;
    }

    varnel::EventSignalContainer* greet = Event("Greet");
    varnel::EventSignalContainer* reload = Event("Reload");
    varnel::EventSignalContainer* finalize = Event("Finalize");
    LoadContinueFlow* flow = nullptr;
    int finalized = 0;
};

void ExpectAlphas(const std::vector<float>& actual, const std::vector<float>& expected) {
    // The fatal size check leaves this helper before the loop could index past the shorter vector.
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-5f) << "frame " << i;
}

// With a half-second fade, each 0.1 s step lowers alpha by 0.1 / 0.5 = 0.2. It reaches zero on the
// fifth step and stays there on the sixth.
TEST_F(LoadContinueFlowTest, TheFadeInRunsHalfASecondFromItsFirstFrame) {
    EXPECT_FALSE(flow->_fadeCanvasGroup->blocksRaycasts);
    greet->Raise();
    ExpectAlphas(Alphas(7), {1.0f, 0.8f, 0.6f, 0.4f, 0.2f, 0.0f, 0.0f});
}

// Alphas(5) takes four steps and ends at 0.8. The fifth step completes the half second and raises
// finalize without writing 1.0, so alpha remains 0.8.
TEST_F(LoadContinueFlowTest, AReloadFadesOutThenAsksForTheFinalize) {
    reload->Raise();
    ExpectAlphas(Alphas(5), {0.0f, 0.2f, 0.4f, 0.6f, 0.8f});
    EXPECT_EQ(finalized, 0);
    Step(1, 0.1f);
    EXPECT_EQ(finalized, 1);
    EXPECT_NEAR(flow->_fadeCanvasGroup->alpha, 0.8f, 1e-5f) << "no write at the end";
}

// After the reload starts, the fade-in alone would go on to 0.6, 0.4, 0.2 and 0.0. The rising
// values show that the reload's write is the one that stands in each frame.
TEST_F(LoadContinueFlowTest, AReloadDuringTheFadeInWritesAlongsideItUntilItEnds) {
    greet->Raise();
    Step(1, 0.1f);
    reload->Raise();
    // Both write each frame; the reload started last writes last.
    ExpectAlphas(Alphas(5), {0.0f, 0.2f, 0.4f, 0.6f, 0.8f});
}

TEST_F(LoadContinueFlowTest, ADestroyedFlowNoLongerListens) {
    platform::DestroyImmediate(flow->GetSceneObject());
    reload->Raise();
    // One second is twice the fade's length, so a listener that was still registered would have
    // had time to finalize.
    Step(1, 1.0f);
    EXPECT_EQ(finalized, 0);
}

}  // namespace
}  // namespace qv
