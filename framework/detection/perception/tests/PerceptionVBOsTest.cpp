/*
 * Gives two override components keys and one initial tag, applies them to an agent's blackboard,
 * and checks that the board then holds what the keys name. The fixture begins the agent first and
 * keeps its board as an interface pointer, through which the results are read back.
 */
#include <gtest/gtest.h>

#include "framework/blackboards/BaseVariableBlackboard.h"
#include "framework/detection/perception/PerceptionVBOs.h"
#include "framework/detection/tests/DetectionFixture.h"

namespace varnel {
namespace {

class PerceptionVBOsTest : public testing::DetectionFixture {
  protected:
    PerceptionVBOsTest() {
        self = MakeActor<testing::LateTickingActor>("Agent");
        self->Begin();
        board = &self->VariableBlackboard();
    }

    testing::LateTickingActor* self;
    IVariableBlackboard* board;
};

TEST_F(PerceptionVBOsTest, OverridersInstallThePerceptionVariables) {
    auto* vbo = self->GetSceneObject()->AddComponent<AISeeHearVBO>();
    vbo->_knownMains.Key = MakeKey<SignalingListIMainBehaviourCVK>("knownMains");
    vbo->_knowProcesses.Key = MakeKey<MainToIntDictionaryCVK>("knowProcesses");
    vbo->_hearKnowProcess.SetIgnorable(true);
    auto* hostile = self->GetSceneObject()->AddComponent<HostileOnlyAIVBO>();
    hostile->_hostileTargetTags.Key = MakeKey<ListHashSetstringCVK>("hostileTags");
    hostile->_hostileTargetTags.InitialValues->push_back(MakeKey<GenericKey>("Enemy"));
    // ApplyOverrides is called with the concrete blackboard while the actor hands out the
    // interface, so the cast is asserted first: a null result would be dereferenced two lines on.
    auto* scene = dynamic_cast<BaseVariableBlackboard*>(board);
    ASSERT_NE(nullptr, scene);
    vbo->ApplyOverrides(*scene);
    hostile->ApplyOverrides(*scene);
    EXPECT_TRUE(board->HasKey(*vbo->_knownMains.Key));
    EXPECT_TRUE(board->HasKey(*vbo->_knowProcesses.Key));
    const auto tags = board->Get<ListHashSetstringCVK::TList>(*hostile->_hostileTargetTags.Key)->Value();
    ASSERT_TRUE(tags);
    EXPECT_TRUE(tags->Contains("Enemy"));
}

}  // namespace
}  // namespace varnel
