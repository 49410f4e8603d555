/*
 * Checks that only an exposed parameter can be set and read; the value starts at 7 so that a
 * failed read that overwrote it would show.
 */
#include <gtest/gtest.h>

#include "platform/audio/AudioMixer.h"

namespace platform {
namespace {

TEST(AudioMixerTest, OnlyExposedParametersAreReadAndSet) {
    AudioMixer mixer;
    mixer.ExposeParameter("SoundVolume", 0.0f);
    float value = 7.0f;
    EXPECT_FALSE(mixer.SetFloat("MusicVolume", -80.0f));
    EXPECT_FALSE(mixer.GetFloat("MusicVolume", value));
    EXPECT_EQ(value, 7.0f);
    EXPECT_TRUE(mixer.SetFloat("SoundVolume", -80.0f));
    EXPECT_TRUE(mixer.GetFloat("SoundVolume", value));
    EXPECT_EQ(value, -80.0f);
}

}  // namespace
}  // namespace platform
