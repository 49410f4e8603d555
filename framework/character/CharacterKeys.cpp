/*
 * Explicitly instantiates the body part list key, beside macro lines for two other value types.
 */
#include "framework/character/CharacterKeys.h"

namespace varnel {

VARNEL_KEY_COMPILED_HERE(platform::Ref<HumanoidBodyTransform>);
template class ListCustomVariableKey<platform::Ref<CharacterBodyPart>>;
VARNEL_KEY_COMPILED_HERE(std::shared_ptr<std::vector<platform::Ref<CharacterBodyPart>>>);

}  // namespace varnel
