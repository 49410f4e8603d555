/*
 * Tests pausing, resuming and rewinding, the settings kept for each source, and the removal of
 * entries together with their objects. State is changed mostly through AudioPlayback and
 * AudioRouting, since calling Play or Stop on the source itself would bypass the entries. The last
 * test relies on the entry counts of both tables, so it expects them to hold nothing but its own
 * objects.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/audio/AudioPlayback.h"
#include "platform/audio/AudioRouting.h"
#include "platform/audio/AudioSource.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"
#include "platform/testing/WorldFixture.h"

namespace platform {
namespace {

class AudioPlaybackTest : public testing::WorldFixture {};

TEST_F(AudioPlaybackTest, APausedSourceResumesWhereItStoodAndAStopRewindsIt) {
    auto* source = SceneObject::Create("Speaker")->AddComponent<AudioSource>();
    // The source has not played yet, so this call must leave no pause behind that a later UnPause
    // could act on.
    AudioPlayback::Pause(*source);
    EXPECT_FALSE(AudioPlayback::IsPaused(*source)) << "only a playing source pauses";

    AudioPlayback::Play(*source);
    // Nothing in the playback code advances the position, so the test sets one that a resume must
    // keep and a stop must clear.
    AudioPlayback::SetTime(*source, 2.0f);
    AudioPlayback::Pause(*source);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(AudioPlayback::IsPaused(*source));
    AudioPlayback::UnPause(*source);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_FLOAT_EQ(AudioPlayback::Time(*source), 2.0f);
    EXPECT_EQ(AudioPlayback::PlayCount(*source), 1) << "a resume is no new play";

    // Paused again first, so the stop has both a pause and a position of 2 seconds to clear.
    AudioPlayback::Pause(*source);
    AudioPlayback::Stop(*source);
    EXPECT_FALSE(AudioPlayback::IsPaused(*source));
    EXPECT_FLOAT_EQ(AudioPlayback::Time(*source), 0.0f);
    AudioPlayback::UnPause(*source);
    EXPECT_FALSE(source->IsPlaying()) << "a stopped source does not resume";
}

TEST_F(AudioPlaybackTest, SettingsStayWithTheirSourceAndGoWithIt) {
    world->SetPlaying(false);
    auto* source = SceneObject::Create("Speaker")->AddComponent<AudioSource>();
    EXPECT_TRUE(AudioPlayback::PlayOnAwake(*source));
    EXPECT_FLOAT_EQ(AudioPlayback::Spatial(*source).maxDistance, 500.0f);
    // The values set here differ from the defaults, so an answer that fell back to a default would
    // fail below.
    AudioPlayback::SetPlayOnAwake(*source, false);
    AudioPlayback::SetSpatial(*source, {1.0f, AudioRolloffMode::Linear, 2.0f, 30.0f});
    EXPECT_FALSE(AudioPlayback::PlayOnAwake(*source));
    EXPECT_EQ(AudioPlayback::Spatial(*source).rolloffMode, AudioRolloffMode::Linear);

    Destroy(source->GetSceneObject());
    // The new source may get the address of the destroyed one, where a leftover entry would show
    // as PlayOnAwake being false.
    auto* next = SceneObject::Create("Next")->AddComponent<AudioSource>();
    EXPECT_TRUE(AudioPlayback::PlayOnAwake(*next)) << "a new source starts with the defaults";
    EXPECT_EQ(AudioPlayback::PlayCount(*next), 0);
}

// Five sources a level, played, paused, set, muted and routed: their entries go with them however
// they go, and a clip's length with its clip.
TEST_F(AudioPlaybackTest, TheEntriesOfADestroyedSourceGoWithIt) {
    // One way of destroying a level; each runs through the same checks.
    struct Case {
        const char* name;
        std::function<void(SceneObject&)> destroy;
    };
    const std::vector<Case> cases = {
        {"destroyed at the frame's end", [](SceneObject& level) { Destroy(&level); }},
        {"destroyed at once", [](SceneObject& level) { DestroyImmediate(&level); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Repeated so that entries left over from one round would push the next round's counts
        // above 5.
        for (int round = 0; round < 3; ++round) {
            auto* level = SceneObject::Create("Level");
            for (int i = 0; i < 5; ++i) {
                auto* source =
                    SceneObject::Create("Speaker", &level->GetTransform())->AddComponent<AudioSource>();
                AudioPlayback::Play(*source);
                AudioPlayback::Pause(*source);
                AudioPlayback::SetSpatial(*source, {1.0f, AudioRolloffMode::Linear, 2.0f, 30.0f});
                // Mute and output share one routing entry, so five sources make five entries, not
                // ten.
                AudioRouting::SetMute(*source, true);
                AudioRouting::SetOutput(*source, nullptr);
            }
            auto* clip = DataAsset::Create<AudioClip>("Clip");
            // Setting the length is what gives the clip its entry.
            AudioPlayback::SetClipLength(*clip, 2.0f);
            EXPECT_EQ(AudioPlayback::SourcesKept(), 5u);
            EXPECT_EQ(AudioRouting::SourcesKept(), 5u);
            EXPECT_EQ(AudioPlayback::ClipsKept(), 1u);
            c.destroy(*level);
            // The clip is an asset and not a child of the level, so it has to be destroyed
            // separately.
            AssetStore::Instance().DestroyNow(*clip);
            // A destruction put off to the frame's end has only happened after this step, so the
            // counts are read below it.
            Step();
            EXPECT_EQ(AudioPlayback::SourcesKept(), 0u);
            EXPECT_EQ(AudioRouting::SourcesKept(), 0u);
            EXPECT_EQ(AudioPlayback::ClipsKept(), 0u);
        }
    }
}

}  // namespace
}  // namespace platform
