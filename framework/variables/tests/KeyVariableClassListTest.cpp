/*
 * Runs the shared CheckAll over the list, set and dictionary key types, whose values are whole
 * collections, including a string set and a dictionary, and not single elements or scene
 * references.
 */
#include <gtest/gtest.h>

#include "framework/variables/FloatCVK.h"
#include "framework/variables/ListVariableKeys.h"
#include "framework/variables/tests/KeyVariableClassCheck.h"

namespace varnel::keycheck {
namespace {

// The value list, set and dictionary keys.
using ListCatalogue = platform::TypeList<ListintCVK, ListfloatCVK, ListstringCVK, ListVector3CVK,
                                         ListHashSetstringCVK, GenericKeyGameObjectDictionaryCVK>;

TEST_F(KeyVariableClassTest, ValueListSetAndDictionaryKeysMakeTheVariableClassOfTheirValueType) {
    CheckAll(ListCatalogue{});
}

}  // namespace
}  // namespace varnel::keycheck
