/*
 * Holds the single compiled copy of the key and variable classes for nine animation value types;
 * each line pairs with a VARNEL_KEY_COMPILED_APART line in the header, so change both lists
 * together.
 */
#include "framework/animation/ClipdeckKeys.h"

namespace varnel {

VARNEL_KEY_COMPILED_HERE(platform::Ref<platform::AnimationDeck>);
VARNEL_KEY_COMPILED_HERE(std::shared_ptr<ClipdeckPlayData>);
VARNEL_KEY_COMPILED_HERE(platform::Ref<platform::TransitionAsset>);
VARNEL_KEY_COMPILED_HERE(platform::Ref<platform::ClipTransition>);
VARNEL_KEY_COMPILED_HERE(platform::Ref<platform::LinearMixerTransition>);
VARNEL_KEY_COMPILED_HERE(platform::Ref<platform::MixerTransition2D>);
VARNEL_KEY_COMPILED_HERE(platform::Ref<platform::IKComponent>);
VARNEL_KEY_COMPILED_HERE(platform::Ref<platform::AimIK>);
VARNEL_KEY_COMPILED_HERE(platform::Ref<platform::Grounder>);

}  // namespace varnel
