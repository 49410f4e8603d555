/*
 * Checks which sound manager serves callers as others come and go, and that its sounds reach the
 * audio source. One-shot effects and the looping sound are told apart by where the clip ends up on
 * the source.
 */
#include <gtest/gtest.h>

#include "game/common/SoundManager.h"
#include "game/shell/tests/LevelFlowWorld.h"
#include "platform/audio/AudioSource.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"

namespace qv {
namespace {

using platform::SceneObject;

using ShellServicesTest = testing::LevelFlowWorld;

TEST_F(ShellServicesTest, TheSoundManagerInUseIsTheFirstAliveAndTheNextTakesOver) {
    auto* first = SceneObject::Create("First")->AddComponent<SoundManager>();
    auto* second = SceneObject::Create("Second")->AddComponent<SoundManager>();
    EXPECT_EQ(SoundManager::i(), first);
    platform::DestroyImmediate(first->GetSceneObject());
    EXPECT_EQ(SoundManager::i(), nullptr) << "never a destroyed instance";
    // The second manager came up while the first was in use, so it is not promoted when the first
    // dies. The place stays empty until a new manager is created.
    auto* third = SceneObject::Create("Third")->AddComponent<SoundManager>();
    EXPECT_EQ(SoundManager::i(), third);
    EXPECT_NE(SoundManager::i(), second);

    auto* source = third->GetSceneObject()->AddComponent<platform::AudioSource>();
    third->sfxAS = source;
    third->FireThrowerLoopSound = platform::DataAsset::Create<platform::AudioClip>("Fire");
    auto* punch = platform::DataAsset::Create<platform::AudioClip>("Punch");
    third->PlaySFX(punch, 0.7f);
    EXPECT_EQ(source->LastOneShot(), punch);
    EXPECT_EQ(source->LastOneShotVolume(), 0.7f);
    // The loop is set as the source's own clip and played, whereas the effect above went out as a
    // one-shot with its volume.
    third->StartFireThrowerSound();
    EXPECT_EQ(source->Clip(), third->FireThrowerLoopSound.Get());
    EXPECT_TRUE(source->IsPlaying());
}

}  // namespace
}  // namespace qv
