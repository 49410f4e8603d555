/*
 * Checks that sounds, haptics, particles and timelines play when their trigger comes, and as often
 * as they should. Triggers are raised signals, state entries, enabling an object or a pointer tap,
 * and the outcome is read from play counts, volumes and positions on the players themselves.
 * Components that listen or wait need a Step after setup before a trigger can reach them.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/mains/application/tests/ApplicationKit.h"
#include "game/common/GameModeProviders.h"
#include "game/common/SoundManager.h"
#include "game/shell/presentation/FeedbackPlayers.h"
#include "platform/objects/Time.h"

namespace qv {
namespace {

using platform::AudioClip;
using platform::AudioSource;
using platform::FeedbackPlayer;
using platform::SceneObject;

class FeedbackPlayersTest : public varnel::testing::ApplicationFixture {
  protected:
    // Gives each component a scene object of its own, so counts read from one player are not mixed
    // with another's.
    template <class T>
    static T* On(const std::string& name) {
        return SceneObject::Create(name)->AddComponent<T>();
    }
    static AudioClip* Clip(const std::string& name) { return platform::DataAsset::Create<AudioClip>(name); }
};

class FeedbacksHandlerTest : public FeedbackPlayersTest {
  protected:
    FeedbacksHandlerTest() {
        handler = On<QVFeedbacksHandler>("Feedbacks");
        // Five separate players, so a count on one shows which feedback an event chose.
        for (FeedbackRef* f : {&handler->Alarm, &handler->HitHeavy, &handler->HitNormal,
                               &handler->Electrocute, &handler->CameraShake})
            *f = SceneObject::Create("Sequence")->AddComponent<FeedbackPlayer>();
        handler->_enemyHurtHapticEvent = Signal("Hurt");
        handler->_grenadeAbilityFeedback = Signal("Grenade");
        handler->_stabAbilityFeedback = Signal("Stab");
        handler->_alarmFeedback = Signal("Alarm");
        handler->_electrocuteFeedback = Signal("Electrocute");
        // Counts the raises of the hurt event, which the handler itself is expected to raise on
        // hits.
        haptics = Heard(*handler->_enemyHurtHapticEvent);
        Step();  // starts and listens
    }
    QVFeedbacksHandler* handler;
    std::shared_ptr<int> haptics;
};

TEST_F(FeedbacksHandlerTest, HitsPlayTheirFeedbackAndRaiseTheHapticOthersOnlyPlay) {
    struct Case {
        SignalRef QVFeedbacksHandlerAuthored::*event;
        FeedbackRef QVFeedbacksHandlerAuthored::*feedback;
        int haptics;
    };
    using A = QVFeedbacksHandlerAuthored;
    // The haptics column is a running total over the loop: the grenade makes it 1, the stab 2, and
    // the last two events leave it there.
    const Case cases[] = {{&A::_grenadeAbilityFeedback, &A::HitHeavy, 1},
                          {&A::_stabAbilityFeedback, &A::HitNormal, 2},
                          {&A::_alarmFeedback, &A::Alarm, 2},
                          {&A::_electrocuteFeedback, &A::Electrocute, 2}};
    for (const Case& c : cases) {
        (handler->*c.event)->Raise();
        EXPECT_EQ((handler->*c.feedback)->Plays(), 1);
        EXPECT_EQ(*haptics, c.haptics);
    }
    // The single play comes from the stab; had the grenade played this one as well, the count
    // would be 2.
    EXPECT_EQ(handler->HitNormal->Plays(), 1) << "a grenade is a heavy hit";
    EXPECT_TRUE(log.Contains(QVFeedbacksHandler::kElectrocuteLine));
}

TEST_F(FeedbacksHandlerTest, TheEndOfAGameModeStopsEverySequenceAndADestroyedHandlerHearsNothing) {
    handler->_alarmFeedback->Raise();
    ASSERT_TRUE(handler->Alarm->IsPlaying());
    GameModeEventProvider::onGameModeEnded().Raise();
    EXPECT_FALSE(handler->Alarm->IsPlaying());
    // The event and the player are kept in local references, because the handler's fields cannot
    // be read once it is destroyed.
    SignalRef alarmEvent = handler->_alarmFeedback;
    FeedbackRef alarm = handler->Alarm;
    platform::DestroyImmediate(handler->GetSceneObject());
    alarmEvent->Raise();
    GameModeEventProvider::onGameModeEnded().Raise();
    // The one play is from the first raise, so neither the later alarm nor the second end of a
    // game mode added any.
    EXPECT_EQ(alarm->Plays(), 1);
}

TEST_F(FeedbackPlayersTest, AStateWithPlayOncePlaysOnItsFirstEntryOnly) {
    for (bool once : {true, false}) {
        // Each pass adds a new component with its own source, so the count starts from zero: three
        // entries give 1 play with the flag and 3 without.
        auto* state = actor->GetSceneObject()->AddComponent<PlayAudioClipOnEnterState>();
        state->_audioSource = On<AudioSource>("Voice");
        state->_clips = {Clip("Hey")};
        state->_playOnce = once;
        for (int i = 0; i < 3; ++i) {
            state->CheckoutEnter(actor);
            state->CheckoutExit();
        }
        EXPECT_EQ(state->_audioSource->OneShotCount(), once ? 1 : 3);
    }
}

TEST_F(FeedbackPlayersTest, ASoundOnEnableWaitsItsDelayOfGameTime) {
    auto* sounds = On<SoundManager>("Sounds");
    sounds->sfxAS = sounds->GetSceneObject()->AddComponent<AudioSource>();
    SceneObject* object = SceneObject::Create("Chime");
    // Switched off before the component is added, so the delay and clips are in place when
    // enabling starts the wait.
    object->SetActive(false);
    auto* player = object->AddComponent<PlaySoundOnEnable>();
    player->_delay = 1.0f;
    player->_audioClips = {Clip("Ding")};
    platform::Time::SetTimeScale(0.0f);
    object->SetActive(true);
    // Many more steps than the 70 that suffice below, so only the stopped time scale can explain
    // the silence.
    Step(120);
    EXPECT_EQ(sounds->sfxAS->OneShotCount(), 0) << "paused: game time stands still";
    platform::Time::SetTimeScale(1.0f);
    Step(70);
    EXPECT_EQ(sounds->sfxAS->OneShotCount(), 1);
    EXPECT_FLOAT_EQ(sounds->sfxAS->LastOneShotVolume(), 0.5f);
}

TEST_F(FeedbackPlayersTest, AButtonSoundsItsPressesAndSkipsUnsetClips) {
    auto* button = On<platform::Button>("Play");
    auto* sound = button->GetSceneObject()->AddComponent<PlaySoundOnClick>();
    auto* source = button->GetSceneObject()->AddComponent<AudioSource>();
    sound->PointerDown = Clip("Down");
    sound->Click = Clip("Click");
    Step();
    // A tap goes through down, up and click. The up clip is unset, which leaves two sounds, with
    // the click last.
    platform::UIPointer::Tap(*button->GetSceneObject(), {});
    EXPECT_EQ(source->OneShotCount(), 2) << "down and click; no up clip";
    EXPECT_EQ(source->LastOneShot(), sound->Click.Get());
    EXPECT_FLOAT_EQ(source->LastOneShotVolume(), 1.0f);
}

TEST_F(FeedbackPlayersTest, OneShotPlayersActOnEntry) {
    auto* timeline = actor->GetSceneObject()->AddComponent<PlayTimeLineOnEnter>();
    timeline->_director = On<platform::PlayableDirector>("Intro");
    // Starts away from zero, so the check below proves that entry rewinds the timeline as well as
    // playing it.
    timeline->_director->SetTime(3.0);
    timeline->CheckoutEnter(actor);
    EXPECT_TRUE(timeline->_director->IsPlaying());
    EXPECT_DOUBLE_EQ(timeline->_director->GetTime(), 0.0);

    auto* particle = actor->GetSceneObject()->AddComponent<PlayParticleOnEnter>();
    particle->_particle = On<platform::ParticleSystem>("Sparks");
    particle->CheckoutEnter(actor);
    EXPECT_TRUE(particle->_particle->IsPlaying());

    auto* onEvent = actor->GetSceneObject()->AddComponent<QVOnEventPlayParticle>();
    onEvent->_particleSystem = On<platform::ParticleSystem>("Smoke");
    actor->SetMovementTransform(&actor->GetSceneObject()->GetTransform());
    actor->GetSceneObject()->GetTransform().SetPosition({2, 0, 0});
    onEvent->OnEvent(actor);
    // The effect appears one unit above the actor's movement transform: (2, 0, 0) becomes (2, 1,
    // 0).
    EXPECT_EQ(onEvent->_particleSystem->GetTransform()->Position(), platform::Vector3(2, 1, 0));

    auto* bark = On<PlayRandomBark>("Guard");
    bark->AudioSource = bark->GetSceneObject()->AddComponent<AudioSource>();
    bark->Clips = {Clip("A"), Clip("B")};
    bool heard[2] = {false, false};
    // If both clips are equally likely, the chance that 40 barks miss one of them is 1 in 2^39.
    for (int i = 0; i < 40; ++i) {
        bark->PlayBark();
        // The comparison serves as the index: false marks the first clip, true the second.
        heard[bark->AudioSource->LastOneShot() == bark->Clips[1].Get()] = true;
    }
    EXPECT_TRUE(heard[0] && heard[1]);
}

}  // namespace
}  // namespace qv
