/*
 * Applies two kinds of blackboard overrider, one holding a list of variables and one a single
 * field, and checks that each puts an existing component on the board under its key. Components,
 * keys and board are made first, the overriders are filled by hand, and the board is read only
 * after both have been applied.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/blackboards/ConfigurableBlackboard.h"
#include "framework/detection/DetectionComponents.h"
#include "framework/detection/DetectionVBOs.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/SceneObject.h"
#include "platform/testing/WorldFixture.h"

namespace varnel {
namespace {

using platform::SceneObject;

template <class K>
K* Key(const std::string& id) {
    return platform::DataAsset::Create<K>(id, [&](K& k) { k._id = id; });
}

class DetectionVBOsTest : public platform::testing::WorldFixture {};

TEST_F(DetectionVBOsTest, TheDetectionOverridersPresetTheirComponents) {
    SceneObject* object = SceneObject::Create("Entity");
    auto* board = object->AddComponent<ConfigurableBlackboard>();
    auto* handler = object->AddComponent<ColliderHandler>();
    auto* detectors = object->AddComponent<TriggerDetectorList>();
    auto* handlerKey = Key<ColliderHandlerCVK>("Handler");
    auto* detectorsKey = Key<TriggerDetectorListCVK>("Detectors");

    auto* handlers = object->AddComponent<ColliderHandlerVBOList>();
    handlers->_variables.push_back({handlerKey, handler});
    auto* singular = object->AddComponent<TriggerDetectorListVBO>();
    singular->_field.Key = detectorsKey;
    singular->_field.InitialValue = detectors;
    // Both overriders write to the same board under different keys, so each expectation below
    // depends on its own overrider alone.
    handlers->ApplyOverrides(*board);
    singular->ApplyOverrides(*board);
    EXPECT_EQ(board->Get(*handlerKey)->Value().Get(), handler);
    EXPECT_EQ(board->Get(*detectorsKey)->Value().Get(), detectors);
}

}  // namespace
}  // namespace varnel
