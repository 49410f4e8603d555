/*
 * Sets up states on a template, instantiates it and compares the copy's components with what was
 * authored. Two things are checked: settings and references come across unchanged, and what
 * belongs to a run, such as being initialised or having a current state, does not. Settings must
 * be written to the template before CloneOf is called, since the copy is taken at that moment.
 */
#include <gtest/gtest.h>

#include "framework/foundation/pools/GeneralScriptableObjectPool.h"
#include "framework/states/composites/BranchStates.h"
#include "framework/states/library/AudioPlayerState.h"
#include "framework/states/library/EmptyState.h"
#include "framework/states/library/SetterStates.h"
#include "framework/states/library/TimerStates.h"
#include "framework/states/library/tests/LibraryFixture.h"
#include "platform/objects/Objects.h"
#include "platform/objects/Template.h"

namespace varnel {
namespace {

using platform::SceneObject;

// A template's states are set up and run; their copies carry what was authored and start fresh.
class LibraryCloneTest : public testing::LibraryFixture {
  protected:
    template <class T>
    T* CloneOf() {
        // Every call instantiates the whole template anew, so components that should belong to one
        // copy have to be fetched from that copy.
        return platform::Instantiate(prefab)->GetComponent<T>();
    }
    platform::Template* prefab = platform::Template::Create("Enemy");
};

TEST_F(LibraryCloneTest, ABranchCopyCarriesItsSettingsAndNoneOfItsRun) {
    auto* branch = prefab->Root()->AddComponent<BranchStates>();
    auto* flag = MakeKey<boolCVK>("flag");
    // Lives outside the template, so the copy must refer to this very object and not to a
    // duplicate.
    auto* outside = SceneObject::Create("Outside")->AddComponent<EmptyState>();
    branch->booleanCVK = flag;
    branch->_commitOnEnter = true;
    branch->_isGlobal = true;
    branch->_falseState.MonoState = outside;
    // Initialises the original, so the check that the copy is not initialised has something that
    // could have leaked across.
    branch->Initialize(SceneObject::Create("Pools")->AddComponent<GeneralScriptableObjectPool>());

    auto* copy = CloneOf<BranchStates>();
    EXPECT_EQ(copy->booleanCVK.Get(), flag);
    EXPECT_TRUE(copy->_commitOnEnter);
    EXPECT_TRUE(copy->_isGlobal);
    EXPECT_EQ(copy->_falseState.MonoState.Get(), outside);
    EXPECT_FALSE(copy->IsInitialized());
    EXPECT_EQ(copy->CurrentState(), nullptr);
}

TEST_F(LibraryCloneTest, TimerAudioAndSetterCopiesCarryTheirSettings) {
    auto* timer = prefab->Root()->AddComponent<TimerState>();
    timer->_duration = 2.5f;
    auto* wait = prefab->Root()->AddComponent<WaitAndFinishState>();
    wait->_waitTimeInSeconds = 3.0f;
    wait->_ignoreTimeScale = true;
    auto* audio = prefab->Root()->AddComponent<AudioPlayerState>();
    audio->_cooldown.SetDuration(0.5f);
    audio->_clips = {platform::DataAsset::Create<platform::AudioClip>("Clang")};
    auto* active = prefab->Root()->AddComponent<OnEnterSetActiveGameObject>();
    SceneObject* lamp = SceneObject::Create("Lamp");
    active->_gameObject = lamp;
    active->_isActive = true;
    active->_onExitReturnDefaultValue = true;

    // The only instantiation in this test; the other components are looked up through it, which
    // shows that one copy carries them all.
    auto* timerCopy = CloneOf<TimerState>();
    EXPECT_EQ(timerCopy->_duration, 2.5f);
    auto* waitCopy = timerCopy->GetComponent<WaitAndFinishState>();
    EXPECT_EQ(waitCopy->_waitTimeInSeconds, 3.0f);
    EXPECT_TRUE(waitCopy->_ignoreTimeScale);
    auto* audioCopy = timerCopy->GetComponent<AudioPlayerState>();
    EXPECT_EQ(audioCopy->_cooldown.Duration(), 0.5f);
    EXPECT_EQ(audioCopy->_clips, audio->_clips);
    auto* activeCopy = timerCopy->GetComponent<OnEnterSetActiveGameObject>();
    // The lamp is not part of the template either, so the copied reference still names the same
    // object.
    EXPECT_EQ(activeCopy->_gameObject.Get(), lamp);
    EXPECT_TRUE(activeCopy->_isActive && activeCopy->_onExitReturnDefaultValue);
    EXPECT_FALSE(activeCopy->IsRunning());
}

}  // namespace
}  // namespace varnel
