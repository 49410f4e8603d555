/*
 * Compiles the key and variable classes of the animation, audio, camera, renderer, particle and
 * sprite handles. They stand apart from EngineKeys.cpp, which spreads the compile memory over
 * several sources.
 */
#include "framework/variables/EngineKeys.h"

namespace varnel {

VARNEL_KEY_COMPILED_HERE(platform::Ref<platform::Animator>);
VARNEL_KEY_COMPILED_HERE(platform::Ref<platform::AnimationClip>);
VARNEL_KEY_COMPILED_HERE(platform::Ref<platform::AudioSource>);
VARNEL_KEY_COMPILED_HERE(platform::Ref<platform::Camera>);
VARNEL_KEY_COMPILED_HERE(platform::Ref<platform::Renderer>);
VARNEL_KEY_COMPILED_HERE(platform::Ref<platform::LineRenderer>);
VARNEL_KEY_COMPILED_HERE(platform::Ref<platform::ParticleSystem>);
VARNEL_KEY_COMPILED_HERE(platform::Ref<platform::Sprite>);

}  // namespace varnel
