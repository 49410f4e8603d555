/*
 * Runs the shared CheckAll over the UI keys, which mix single elements, a list of buttons and a
 * panel key within one compile-time type list.
 */
#include <gtest/gtest.h>

#include "framework/variables/EngineKeys.h"
#include "framework/variables/tests/KeyVariableClassCheck.h"

namespace varnel::keycheck {
namespace {

// The UI keys.
using UiCatalogue = platform::TypeList<CanvasGroupCVK, ButtonCVK, ListButtonCVK, EventTriggerCVK, ImageCVK,
                                       RawImageCVK, RectTransformCVK, UIPanelKeyCVK>;

TEST_F(KeyVariableClassTest, UIKeysMakeTheVariableClassOfTheirValueType) { CheckAll(UiCatalogue{}); }

}  // namespace
}  // namespace varnel::keycheck
