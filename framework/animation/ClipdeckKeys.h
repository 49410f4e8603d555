#pragma once

#include <memory>

#include "framework/animation/ClipdeckPlayData.h"
#include "framework/variables/CustomVariableKey.h"
#include "framework/variables/KeyValueField.h"
#include "platform/animation/AnimationDeck.h"
#include "platform/animation/AnimationTransition.h"
#include "platform/animation/IK.h"
#include "platform/core/Ref.h"

namespace varnel {

// Keys of the animation values: decks, play data, transitions and IK components. Engine objects
// and assets are held through handles, play data through shared pointers (the variable owns it).

class ClipdeckComponentCVK : public FieldKey<ClipdeckComponentCVK, platform::Ref<platform::AnimationDeck>> {};
class ClipdeckPlayDataCVK : public CustomVariableKey<std::shared_ptr<ClipdeckPlayData>> {};

class ClipdeckTransitionAssetCVK
    : public FieldKey<ClipdeckTransitionAssetCVK, platform::Ref<platform::TransitionAsset>> {};
class ClipTransitionCVK : public FieldKey<ClipTransitionCVK, platform::Ref<platform::ClipTransition>> {};
class LinearMixerTransitionCVK
    : public FieldKey<LinearMixerTransitionCVK, platform::Ref<platform::LinearMixerTransition>> {};
class MixerTransition2DCVK
    : public FieldKey<MixerTransition2DCVK, platform::Ref<platform::MixerTransition2D>> {};

class IKCVK : public FieldKey<IKCVK, platform::Ref<platform::IKComponent>> {};
class AimIKCVK : public FieldKey<AimIKCVK, platform::Ref<platform::AimIK>> {};
class GrounderCVK : public FieldKey<GrounderCVK, platform::Ref<platform::Grounder>> {};

// The key and variable classes of these value types are compiled once, in ClipdeckKeys.cpp.
VARNEL_KEY_COMPILED_APART(platform::Ref<platform::AnimationDeck>);
VARNEL_KEY_COMPILED_APART(std::shared_ptr<ClipdeckPlayData>);
VARNEL_KEY_COMPILED_APART(platform::Ref<platform::TransitionAsset>);
VARNEL_KEY_COMPILED_APART(platform::Ref<platform::ClipTransition>);
VARNEL_KEY_COMPILED_APART(platform::Ref<platform::LinearMixerTransition>);
VARNEL_KEY_COMPILED_APART(platform::Ref<platform::MixerTransition2D>);
VARNEL_KEY_COMPILED_APART(platform::Ref<platform::IKComponent>);
VARNEL_KEY_COMPILED_APART(platform::Ref<platform::AimIK>);
VARNEL_KEY_COMPILED_APART(platform::Ref<platform::Grounder>);

}  // namespace varnel
