/*
 * Checks the audio manager with two mixers and two registered clips: the stored switches, the
 * levels they set, vibration, and the reuse of sound sources. Sounds draw their sources from a
 * pool that takes silent ones back at the first sound of a frame, so several tests step a frame
 * between two sounds on purpose. Mixer levels, stored settings and pool counts are read directly
 * to see the effect.
 */
#include <gtest/gtest.h>

#include "game/meta/AudioMrg.h"
#include "platform/audio/AudioRouting.h"
#include "platform/audio/GlobalAudio.h"
#include "platform/bridge/NativeBridge.h"
#include "platform/bridge/SimulatedDevice.h"
#include "platform/io/Prefs.h"
#include "platform/io/Resources.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"
#include "platform/testing/WorldFixture.h"

namespace qv {
namespace {

using platform::SceneObject;

// A manager with its two mixer groups and the clips "bgm" and "click_btn".
class AudioMrgTest : public platform::testing::WorldFixture {
  protected:
    AudioMrgTest() {
        for (const char* name : {"bgm", "click_btn"}) {
            auto* clip = platform::DataAsset::Create<platform::AudioClip>(name);
            platform::Resources::Register(name, clip);
        }
        music = Group("Music", "MusicVolume");
        sound = Group("Sound", "SoundVolume");
    }
    platform::AudioMixerGroup* Group(const char* name, const char* parameter) {
        auto* mixer = platform::DataAsset::Create<platform::AudioMixer>(name);
        // The level starts at 0, so the 20, 15 and -80 expected later must have been set by the
        // manager.
        mixer->ExposeParameter(parameter, 0.0f);
        auto* group = platform::DataAsset::Create<platform::AudioMixerGroup>(name);
        group->audioMixer = mixer;
        return group;
    }
    AudioMrg* Manager() {
        auto* object = SceneObject::Create("Audio");
        // The mixer groups are assigned before the object wakes, so the manager has them when it
        // first applies the stored switches.
        object->SetActive(false);
        auto* manager = object->AddComponent<AudioMrg>();
        manager->musicMixer = music;
        manager->soundMixer = sound;
        object->SetActive(true);
        return manager;
    }
    static float Level(platform::AudioMixerGroup* group, const char* parameter) {
        float value = 0;
        group->audioMixer->GetFloat(parameter, value);
        return value;
    }

    platform::AudioMixerGroup* music;
    platform::AudioMixerGroup* sound;
};

TEST_F(AudioMrgTest, AFreshInstallPlaysTheMusicWithEveryLevelUp) {
    AudioMrg* manager = Manager();
    Step();
    EXPECT_TRUE(AudioMrg::isSoundActive() && AudioMrg::isMusicActive() && AudioMrg::isVibrateActive());
    EXPECT_EQ(Level(sound, "SoundVolume"), 20.0f);
    EXPECT_EQ(Level(music, "MusicVolume"), 15.0f);
    ASSERT_NE(manager->music(), nullptr);
    // The music source carries the name of its clip, while the pooled sources for sounds are
    // called "audio Source".
    EXPECT_EQ(manager->music()->GetSceneObject()->Name(), "bgm");
    EXPECT_EQ(manager->music()->Clip(), platform::Resources::Load<platform::AudioClip>("bgm"));
    EXPECT_TRUE(manager->music()->Loop() && manager->music()->IsPlaying());
    EXPECT_EQ(platform::AudioRouting::Output(*manager->music()), music);
}

TEST_F(AudioMrgTest, TogglingStoresTheSwitchAndMovesTheMixer) {
    // Stored before the manager exists, as a setting left by an earlier run would be.
    platform::Prefs::SetInt("isMusicActive", 0);
    Manager();
    Step();
    EXPECT_EQ(Level(music, "MusicVolume"), -80.0f) << "a stored 0 is off";
    AudioMrg::ToggleSound();
    EXPECT_EQ(Level(sound, "SoundVolume"), -80.0f);
    // The default of -1 tells a stored 0 from a key that was not written at all.
    EXPECT_EQ(platform::Prefs::GetInt("isSoundActive", -1), 0);
    AudioMrg::ToggleSound();
    EXPECT_EQ(Level(sound, "SoundVolume"), 20.0f);
    EXPECT_EQ(platform::Prefs::GetInt("isSoundActive", -1), 1);
    AudioMrg::ToggleMusic();
    EXPECT_EQ(Level(music, "MusicVolume"), 15.0f);
    AudioMrg::ToggleVibrate(false);
    EXPECT_EQ(platform::Prefs::GetInt("isVibrateActive", -1), 0);
}

TEST_F(AudioMrgTest, VibrationOnlyReachesThePhoneWhileSwitchedOn) {
    AudioMrg* manager = Manager();
    manager->PhoneShock();
    AudioMrg::ToggleVibrate(false);
    manager->PhoneShock();
    // Two shocks were asked for, one before and one after switching off, and only the first may
    // arrive.
    EXPECT_EQ(platform::NativeBridge::Simulated().CallsOf("shockPhone").size(), 1u);
}

TEST_F(AudioMrgTest, OnlyTheFirstSoundOfAFrameRecyclesSilentSources) {
    AudioMrg* manager = Manager();
    Step();
    AudioSourcePool& pool = manager->audioSourcePool();
    manager->PlaySound("click_btn", false);
    platform::AudioSource* first = pool.GetInUse(platform::Resources::Load<platform::AudioClip>("click_btn"));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetSceneObject()->Name(), "audio Source");
    EXPECT_EQ(platform::AudioRouting::Output(*first), sound);
    // Makes the source silent while the pool still counts it as in use, which is the state that
    // recycling looks for.
    first->Stop();
    manager->PlaySound("click_btn", false);
    // Recycling has already run in this frame, so the second sound needs another source and the
    // count goes to 2.
    EXPECT_EQ(pool.InUseCount(), 2u) << "the same frame: the silent source is not taken back";
    Step();
    manager->StopSound("click_btn");
    platform::GlobalAudio::SetPaused(true);
    manager->PlaySound("click_btn", false);
    EXPECT_EQ(pool.FreeCount(), 0u) << "a paused output keeps every source in use";
    platform::GlobalAudio::SetPaused(false);
    Step();
    manager->PlaySound("click_btn", false);
    // The sound played while paused added a third source. Now the two silent ones are taken back
    // and one of them is used at once, which leaves 2 in use and 1 free.
    EXPECT_EQ(pool.InUseCount(), 2u);
    EXPECT_EQ(pool.FreeCount(), 1u);
}

TEST_F(AudioMrgTest, DestroyedSourcesLeaveThePool) {
    AudioMrg* manager = Manager();
    Step();
    AudioSourcePool& pool = manager->audioSourcePool();
    manager->PlaySound("click_btn", false);
    // Destroys the source's object without telling the pool, which still lists it.
    platform::DestroyImmediate(
        pool.GetInUse(platform::Resources::Load<platform::AudioClip>("click_btn"))->GetSceneObject());
    // A new frame is needed because the pool is tidied only at the first sound of a frame. The
    // dead source then counts neither as in use nor as free.
    Step();
    manager->PlaySound("click_btn", false);
    EXPECT_EQ(pool.InUseCount(), 1u);
    EXPECT_EQ(pool.FreeCount(), 0u);
}

TEST_F(AudioMrgTest, IsPlayingAsksTheFirstSourceInUseHoldingTheClip) {
    AudioMrg* manager = Manager();
    Step();
    EXPECT_FALSE(manager->IsPlaying("click_btn")) << "no source holds it";
    manager->PlaySound("click_btn", false);
    EXPECT_TRUE(manager->IsPlaying("click_btn"));
    EXPECT_FALSE(manager->IsMute("click_btn"));
    manager->StopSound("click_btn");
    // The stopped source still holds the clip in the pool, so the answer comes from the source
    // itself and not from a failed search.
    EXPECT_FALSE(manager->IsPlaying("click_btn")) << "finished, not yet recycled";
    manager->PlaySound("missing", false);
    EXPECT_TRUE(log.Errors().empty()) << "a missing clip plays nothing and raises nothing";
}

TEST_F(AudioMrgTest, AButtonPlaysTheClickSound) {
    AudioMrg* manager = Manager();
    auto* object = SceneObject::Create("Button");
    auto* button = object->AddComponent<platform::Button>();
    object->AddComponent<ButtonSound>();
    // Gives the button sound a frame to start before the click is raised.
    Step();
    button->onClick().Raise();
    EXPECT_TRUE(manager->IsPlaying("click_btn"));
}

}  // namespace
}  // namespace qv
