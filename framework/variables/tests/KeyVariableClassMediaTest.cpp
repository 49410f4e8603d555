/*
 * Gives the shared CheckAll the keys for animators, clips, audio, cameras, renderers, particles
 * and sprites, grouped in a type list so that one test body serves them together.
 */
#include <gtest/gtest.h>

#include "framework/variables/EngineKeys.h"
#include "framework/variables/tests/KeyVariableClassCheck.h"

namespace varnel::keycheck {
namespace {

// The animation, audio, camera and rendering keys.
using MediaCatalogue = platform::TypeList<AnimatorCVK, AnimationClipCVK, AudioSourceCVK, CameraCVK,
                                          RendererCVK, LineRendererCVK, ParticleSystemCVK, SpriteCVK>;

TEST_F(KeyVariableClassTest, AnimationAudioCameraAndRenderingKeysMakeTheVariableClassOfTheirValueType) {
    CheckAll(MediaCatalogue{});
}

}  // namespace
}  // namespace varnel::keycheck
