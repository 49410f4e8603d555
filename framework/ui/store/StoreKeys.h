/*
 * Defines the key under which a blackboard holds an item list, with its template code kept out of
 * including files.
 */
#pragma once

#include "framework/ui/store/ItemRepresentationList.h"
#include "framework/variables/CustomVariableKey.h"
#include "platform/core/Ref.h"

namespace varnel {

class ItemRepresentationListCVK : public CustomVariableKey<platform::Ref<ItemRepresentationList>> {};

// Compiled once, in StoreKeys.cpp.
VARNEL_KEY_COMPILED_APART(platform::Ref<ItemRepresentationList>);

}  // namespace varnel
