/*
 * Compiles the key and variable classes for shared dictionary values once.
 */
#include "framework/states/conditions/GameObjectToMonoConditionDictionary.h"

namespace varnel {

VARNEL_KEY_COMPILED_HERE(std::shared_ptr<GameObjectToMonoConditionDictionary>);

}  // namespace varnel
