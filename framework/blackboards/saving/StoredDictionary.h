#pragma once

#include <string>
#include <string_view>

#include "framework/blackboards/IVariableBlackboard.h"
#include "framework/blackboards/KeyDictionary.h"
#include "framework/blackboards/saving/VariableStore.h"
#include "framework/foundation/serialization/VSerialization.h"

namespace varnel {

// The stored form of a key dictionary, as the blackboards authored with their scene or asset keep
// it: the text, and in `objects` (replaced) the key assets and engine objects it refers to. A variable
// whose ID no text can hold is left out, and one whose value cannot be written is stored without it
// (it reads back holding its type's default), each with one error line behind `owner`.
std::string StoreDictionary(const KeyDictionary& dictionary, VSerialization::ObjectList& objects,
                            std::string_view owner);
// Replaces the store's maps by the ones read back; the variables are made for `owner`. A variable
// that fails to load leaves its entry without one.
void LoadDictionary(VariableStore& store, IVariableBlackboard& owner, const std::string& text,
                    const VSerialization::ObjectList& objects);

}  // namespace varnel
