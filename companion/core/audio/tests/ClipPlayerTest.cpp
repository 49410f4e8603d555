/*
 * Exercises clip playback from two sides: AudioManager, which plays clips by name, and PlayAudio,
 * which plays them from animator states. The base fixture builds a manager with one normal and one
 * extra-loud clip; the derived fixture adds an animator and calls the state methods directly. The
 * tests advance time through Step, so a call can be placed just inside or just outside a time
 * limit. Play counts are compared as well as the playing flag, since only a count tells a
 * restarted clip from one left running.
 */
#include <gtest/gtest.h>

#include <string>

#include "companion/core/audio/AudioManager.h"
#include "companion/core/audio/PlayAudio.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioPlayback.h"
#include "platform/audio/AudioRouting.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Time.h"
#include "platform/rendering/Screen.h"
#include "platform/testing/WorldFixture.h"

namespace tavik {
namespace {

class ClipPlayerTest : public platform::testing::WorldFixture {
  protected:
    template <class T>
    T* Asset() {
        return platform::DataAsset::Create<T>();
    }

    AudioManager* Manager() {
        platform::SceneObject* object = platform::SceneObject::Create("Audio");
        // The object stays inactive while the fields are filled in, so the manager becomes active
        // with its clip list, groups and mixer already in place.
        object->SetActive(false);
        auto* manager = object->AddComponent<AudioManager>();
        manager->EffectGroup = effects;
        manager->ExtraLoudGroup = loud;
        manager->MainMixer = mixer;
        // The two entries differ in volume and in the loud flag, so a mix-up between clips shows.
        // The flag is what sends Boom to ExtraLoudGroup and Shot to EffectGroup.
        manager->Clips = {{"Shot", false, Asset<platform::AudioClip>(), 0.5f, 0.0f},
                          {"Boom", true, Asset<platform::AudioClip>(), 1.0f, 0.0f}};
        object->SetActive(true);
        return manager;
    }

    // These initialisers run before a test body, so Manager() can hand the pointers straight to
    // the component.
    platform::AudioMixer* mixer = Asset<platform::AudioMixer>();
    platform::AudioMixerGroup* effects = Asset<platform::AudioMixerGroup>();
    platform::AudioMixerGroup* loud = Asset<platform::AudioMixerGroup>();
};

TEST_F(ClipPlayerTest, EveryClipGetsASourceRoutedByLoudness) {
    AudioManager* manager = Manager();
    platform::AudioSource* shot = manager->SourceOf("Shot");
    platform::AudioSource* boom = manager->SourceOf("Boom");
    ASSERT_NE(shot, nullptr);
    ASSERT_NE(boom, nullptr);
    EXPECT_FLOAT_EQ(shot->Volume(), 0.5f);
    EXPECT_FALSE(platform::AudioPlayback::PlayOnAwake(*shot));
    EXPECT_EQ(platform::AudioRouting::Output(*shot), effects);
    EXPECT_EQ(platform::AudioRouting::Output(*boom), loud);
    EXPECT_EQ(manager->FirstAudioSource(), shot);
    // The frame rate settings are read only after a frame has run, not straight after activation.
    Step();
    EXPECT_EQ(platform::Screen::TargetFrameRate(), 60);
    EXPECT_EQ(platform::Screen::VSyncCount(), 0);
}

TEST_F(ClipPlayerTest, AGuardedPlayWithinATenthOfASecondIsIgnored) {
    AudioManager* manager = Manager();
    platform::AudioSource* shot = manager->SourceOf("Shot");
    manager->PlayClip("Shot", true);
    EXPECT_EQ(platform::AudioPlayback::PlayCount(*shot), 0)
        << "the first tenth of a second after initialisation is guarded";

    // Seven frames of 1/60 s make about 0.117 s, which clears the 0.1 s guard; six would land on
    // its edge.
    Step(7, 1.0f / 60.0f);
    manager->PlayClip("Shot", true);
    EXPECT_EQ(platform::AudioPlayback::PlayCount(*shot), 1);
    Step(1, 0.05f);
    manager->PlayClip("Shot", true);
    EXPECT_EQ(platform::AudioPlayback::PlayCount(*shot), 1) << "immediate plays are guarded too";
    // 0.05 + 0.06 gives 0.11 s since the accepted play. The rejected call in between must not
    // restart the guard, or only 0.06 s would count and this play would be dropped.
    Step(1, 0.06f);
    manager->PlayClip("Shot", true);
    EXPECT_EQ(platform::AudioPlayback::PlayCount(*shot), 2) << "a playing clip restarts when immediate";
    EXPECT_TRUE(shot->IsPlaying());
}

TEST_F(ClipPlayerTest, ANonImmediatePlayLeavesAPlayingClipAndItsTime) {
    AudioManager* manager = Manager();
    platform::AudioSource* shot = manager->SourceOf("Shot");
    // Clears the opening guard, so the first non-immediate play is accepted.
    Step(1, 0.2f);
    manager->PlayClip("Shot", false);
    EXPECT_EQ(platform::AudioPlayback::PlayCount(*shot), 1);
    // 0.15 s is longer than the guard, so only the clip still playing can be the reason the next
    // call does nothing.
    Step(1, 0.15f);
    manager->PlayClip("Shot", false);
    EXPECT_EQ(platform::AudioPlayback::PlayCount(*shot), 1) << "not restarted";
    manager->StopClip("Shot");
    EXPECT_FALSE(shot->IsPlaying());
    // Now 0.2 s after the first play but only 0.05 s after the ignored one; the play succeeds only
    // if the ignored call left the recorded time alone.
    Step(1, 0.05f);
    manager->PlayClip("Shot", false);
    EXPECT_EQ(platform::AudioPlayback::PlayCount(*shot), 2)
        << "the ignored play recorded no time: the guard counts from the first play";

    manager->PlayClip("Boom");
    manager->PlayClip("Boom");
    EXPECT_EQ(platform::AudioPlayback::PlayCount(*manager->SourceOf("Boom")), 1)
        << "the plain play leaves a playing clip";
}

TEST_F(ClipPlayerTest, MixerSwitchesSetFullLevelOrSilence) {
    AudioManager* manager = Manager();
    // The starting level of -10 is neither of the two switch levels, so both switches must really
    // write to the mixer.
    mixer->ExposeParameter("Music", -10.0f);
    float level = 1.0f;
    manager->SetVolume(false, "Music");
    ASSERT_TRUE(mixer->GetFloat("Music", level));
    EXPECT_FLOAT_EQ(level, -80.0f);
    manager->SetVolume(true, "Music");
    mixer->GetFloat("Music", level);
    EXPECT_FLOAT_EQ(level, 0.0f);
    // A float argument selects the other overload, which passes the level through unchanged
    // instead of switching between 0 and -80.
    manager->SetVolume(-12.5f, "Music");
    mixer->GetFloat("Music", level);
    EXPECT_FLOAT_EQ(level, -12.5f);
}

TEST_F(ClipPlayerTest, UnknownAndDuplicateNamesAreLoggedAndPlayNothing) {
    platform::SceneObject* object = platform::SceneObject::Create("Audio");
    object->SetActive(false);
    auto* manager = object->AddComponent<AudioManager>();
    platform::AudioClip* first = Asset<platform::AudioClip>();
    // Both entries share a name but have different clips, so the clip on the single source shows
    // that the first entry won.
    manager->Clips = {{"Shot", false, first, 1.0f, 0.0f},
                      {"Shot", false, Asset<platform::AudioClip>(), 1.0f, 0.0f}};
    object->SetActive(true);
    EXPECT_EQ(object->GetComponents<platform::AudioSource>().size(), 1u);
    EXPECT_EQ(manager->SourceOf("Shot")->Clip(), first);
    EXPECT_EQ(log.Errors(),
              std::vector<std::string>{"Audio clip Shot is listed twice; the later one is skipped"});

    log.Clear();
    // Moves past the opening guard, so that guard cannot be what keeps the guarded call from
    // playing. Both forms of PlayClip must report the unknown name.
    Step(1, 0.2f);
    manager->PlayClip("Nope", true);
    manager->PlayClip("Nope");
    EXPECT_EQ(log.Errors(),
              (std::vector<std::string>{"No audio clip named Nope", "No audio clip named Nope"}));
    EXPECT_EQ(platform::AudioPlayback::PlayCount(*manager->SourceOf("Shot")), 0);
}

// A state behaviour on an animator, told of its state by hand.
class PlayAudioTest : public ClipPlayerTest {
  protected:
    // Member initialisers have already run here, so the clip exists. Its length of four seconds
    // bounds the play positions used in the tests below.
    PlayAudioTest() {
        platform::SceneObject* object = platform::SceneObject::Create("Rig");
        animator = object->AddComponent<platform::Animator>();
        behaviour.AudioClip = clip;
        behaviour.Volume = 0.7f;
        platform::AudioPlayback::SetClipLength(*clip, 4.0f);
    }
    // The state methods are called directly with the same info and layer 0, so no animator
    // controller is needed and a test decides the exact order of calls.
    void Enter() { behaviour.OnStateEnter(*animator, info, 0); }
    void Update() { behaviour.OnStateUpdate(*animator, info, 0); }
    void Exit() { behaviour.OnStateExit(*animator, info, 0); }

    platform::Animator* animator = nullptr;
    platform::AudioClip* clip = Asset<platform::AudioClip>();
    platform::AnimatorStateInfo info{0, 1.0f};
    PlayAudio behaviour;
};

TEST_F(PlayAudioTest, CreatesASpatialSourceAndResumesItOnReentry) {
    behaviour.mixerGroup = effects;
    behaviour.LinearRollOff = true;
    behaviour.LoopIdle = true;
    Enter();
    platform::AudioSource* source = behaviour.Source();
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->GetSceneObject(), animator->GetSceneObject());
    EXPECT_EQ(source->Clip(), clip);
    EXPECT_FLOAT_EQ(source->Volume(), 0.7f);
    const platform::AudioSpatialSettings spatial = platform::AudioPlayback::Spatial(*source);
    EXPECT_FLOAT_EQ(spatial.spatialBlend, 1.0f);
    EXPECT_EQ(spatial.rolloffMode, platform::AudioRolloffMode::Linear);
    EXPECT_FLOAT_EQ(spatial.maxDistance, 25.0f);
    EXPECT_FLOAT_EQ(spatial.minDistance, 1.0f);
    EXPECT_TRUE(source->Loop());
    EXPECT_EQ(platform::AudioRouting::Output(*source), effects);
    EXPECT_TRUE(source->IsPlaying());

    // A position away from zero is set before leaving, so resuming at 1.5 s can be told from
    // starting over.
    platform::AudioPlayback::SetTime(*source, 1.5f);
    Exit();
    EXPECT_TRUE(platform::AudioPlayback::IsPaused(*source));
    Enter();
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(platform::AudioPlayback::PlayCount(*source), 1) << "resumed, not restarted";
    EXPECT_FLOAT_EQ(platform::AudioPlayback::Time(*source), 1.5f);
}

TEST_F(PlayAudioTest, UsesASourceAlreadyCarryingTheClip) {
    // The source has the clip but a different volume, which shows that PlayAudio adopts it by its
    // clip and still applies its own 0.7.
    auto* existing = animator->GetSceneObject()->AddComponent<platform::AudioSource>();
    existing->SetClip(clip);
    existing->SetVolume(0.2f);
    behaviour.StopSound = true;
    Enter();
    EXPECT_EQ(behaviour.Source(), existing);
    EXPECT_FLOAT_EQ(existing->Volume(), 0.7f);
    EXPECT_EQ(platform::AudioPlayback::PlayCount(*existing), 1);
    Exit();
    EXPECT_FALSE(existing->IsPlaying());
    EXPECT_FALSE(platform::AudioPlayback::IsPaused(*existing)) << "stopped, not paused";
}

TEST_F(PlayAudioTest, LoopingWithTheAnimationReplaysOnlyAfterTheLeastTime) {
    // A one-second state, updated every quarter second: loops come a second apart, and a replay
    // needs more than two seconds since the last one, so every third loop replays.
    behaviour.LoopWithAnimation = true;
    // A quarter second is exact in binary floating point, so comparisons with the two-second limit
    // do not depend on rounding.
    const float dt = 0.25f;
    Step(1, dt);
    Enter();
    // Entering only notes the time in this mode; the count stays 0 until a loop is allowed to
    // play.
    EXPECT_EQ(log.Messages().back(), "timer: 0.25");
    platform::AudioSource* source = behaviour.Source();
    EXPECT_EQ(platform::AudioPlayback::PlayCount(*source), 0);
    std::vector<int> playsAtLoops;
    for (int frame = 0; frame < 20; ++frame) {
        Step(1, dt);
        Update();
        // Samples once per four updates, that is once per one-second loop. The first replay shows
        // in the second sample; the next two loops are one and two seconds later, not more than
        // two, so the count rises again only in the fifth.
        if (frame % 4 == 3) playsAtLoops.push_back(platform::AudioPlayback::PlayCount(*source));
    }
    EXPECT_EQ(playsAtLoops, (std::vector<int>{0, 1, 1, 1, 2}));
}

TEST_F(PlayAudioTest, AFalseConditionPlaysNothingButStillMovesThePlayPosition) {
    behaviour.PlayCondition = "Moving";
    // The start position is random, so the test can only bound it: above zero and within the
    // four-second clip.
    behaviour.RandomStart = true;
    info.length = 2.5f;
    Enter();
    platform::AudioSource* source = behaviour.Source();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_GT(platform::AudioPlayback::Time(*source), 0.0f);
    EXPECT_LE(platform::AudioPlayback::Time(*source), 4.0f);
    EXPECT_FLOAT_EQ(behaviour.Timer(), 2.5f);

    // Entering again with the condition now true starts the source that the first entry prepared
    // but left silent.
    animator->SetBool("Moving", true);
    Enter();
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(PlayAudioTest, AnIdleLoopPausesWhenItsConditionFails) {
    behaviour.PlayCondition = "Moving";
    behaviour.LoopIdle = true;
    animator->SetBool("Moving", true);
    Enter();
    platform::AudioSource* source = behaviour.Source();
    Update();
    EXPECT_TRUE(source->IsPlaying());
    animator->SetBool("Moving", false);
    // The pause comes from an update while the state is still active; Exit is not involved.
    Update();
    EXPECT_TRUE(platform::AudioPlayback::IsPaused(*source));
}

TEST_F(PlayAudioTest, NoClipToPickFromLogsOnceAndStaysSilent) {
    // With neither a single clip nor a list there is nothing to choose. Going through the whole
    // cycle and entering again must add no second error and create no source.
    behaviour.AudioClip = nullptr;
    Enter();
    Update();
    Exit();
    Enter();
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"PlayAudio has no audio clip to play"});
    EXPECT_EQ(animator->GetSceneObject()->GetComponent<platform::AudioSource>(), nullptr);

    PlayAudio picking;
    picking.AudioClip = nullptr;
    // A list with one entry makes the pick certain, and the volume is taken from that entry.
    picking.AudioClips = {{clip, 0.3f}};
    picking.OnStateEnter(*animator, info, 0);
    ASSERT_NE(picking.Source(), nullptr);
    EXPECT_EQ(picking.Source()->Clip(), clip);
    EXPECT_FLOAT_EQ(picking.Source()->Volume(), 0.3f);
}

}  // namespace
}  // namespace tavik
