/*
 * Checks the camera rig that follows the player and turns at corners. The first test covers the
 * static yaw rule alone, as a table. The second runs the whole chain: a corner's trigger sets the
 * rig's orientation and Rotate flag, and late updates then move and turn the rig. Time is stepped
 * by hand, so the delay between leaving a corner and the end of turning can be measured.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/foundation/timing/StaticUpdater.h"
#include "game/common/PlayerFollow.h"
#include "game/shell/camera/tests/CameraFollowFixture.h"
#include "platform/math/Quaternion.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"
#include "platform/physics/Collider.h"

namespace qv {
namespace {

using platform::SceneObject;
using platform::Vector3;

using CameraFollowTest = testing::CameraFollowFixture;

TEST(PlayerFollowTest, TheTargetYawFollowsTheCornerTable) {
    using O = PlayerFollow::Orientation;
    struct Case {
        O orientation;
        float angle;
        float yaw;
    };
    // Right fits the angle plus 90 held between 0 and 90: -30 gives 60, 10 is cut to 90 and -120
    // to 0. Left mirrors it with minus 90, held between -90 and 0. In the turns back to forward,
    // an angle on the far side of zero snaps to the full turn: 0 gives 90 and 10 gives -90.
    for (const Case& c :
         {Case{O::Right, -30, 60}, Case{O::Right, 10, 90}, Case{O::Right, -120, 0}, Case{O::Left, 90, 0},
          Case{O::Left, 30, -60}, Case{O::Left, -45, -90}, Case{O::LeftToForward, 0, 90},
          Case{O::LeftToForward, 120, 30}, Case{O::LeftToForward, 45, 0}, Case{O::RightToForward, -30, 0},
          Case{O::RightToForward, -120, -30}, Case{O::RightToForward, -180, -90},
          Case{O::RightToForward, 10, -90}}) {
        SCOPED_TRACE(c.angle);
        EXPECT_FLOAT_EQ(c.yaw, PlayerFollow::TargetYaw(c.orientation, c.angle));
    }
}

TEST_F(CameraFollowTest, TheRigFollowsThePlayerLowAndTurnsAboutTheCornerWhileOverriddenToo) {
    QVMain* player = Mover("Player", "Players", {3, 2, 4});
    player->GetSceneObject()->SetTag("Player");
    SceneObject* rigObject = SceneObject::Create("Rig");
    PlayerFollow* rig = rigObject->AddComponent<PlayerFollow>();
    Step();
    rig->OnGameModeInitialize(false);
    EXPECT_EQ(rig, PlayerFollow::instance());
    EXPECT_EQ(Vector3(3, PlayerFollow::kRigHeight, 4), rigObject->GetTransform().Position());

    auto* corner = SceneObject::Create("Corner")->AddComponent<RotateCorner>();
    corner->Pivot = SceneObject::Create("Pivot");
    corner->ToLeft = true;
    corner->ToRight = true;  // the later flag wins
    platform::Collider* body = player->GetSceneObject()->AddComponent<platform::BoxCollider>();
    corner->OnTriggerEnter(*body);
    EXPECT_EQ(PlayerFollow::Orientation::Left, rig->orientation);
    EXPECT_TRUE(rig->Rotate);
    EXPECT_EQ(std::vector<std::string>{"ToggleRot"}, log.Messages());

    // The override freezes the position only. The player moves away and the rig stays at (3, 4),
    // yet it still turns to the new yaw.
    rig->PositionOverrided = true;
    player->GetTransform()->SetPosition({-1, 0, 1});  // heading -45: yaw -90 turning left
    Step(200, 0.1f);
    EXPECT_EQ(Vector3(3, PlayerFollow::kRigHeight, 4), rigObject->GetTransform().Position());
    EXPECT_FLOAT_EQ(-90.0f, rig->AngleB);
    EXPECT_NEAR(0.0f,
                platform::Quaternion::Angle(rigObject->GetTransform().Rotation(),
                                            platform::Quaternion::Euler(0, -90, 0)),
                0.1f);

    corner->OnTriggerExit(*body);
    // Leaving a corner ends the turning only after about two seconds: at 1.9 the flag still
    // stands, and in the last round it has dropped by 2.1.
    Step(19, 0.1f);
    EXPECT_TRUE(rig->Rotate);
    corner->OnTriggerEnter(*body);  // back inside: the exit is cancelled
    // Three seconds pass, longer than the delay, so an exit that was still pending would have
    // cleared the flag.
    Step(30, 0.1f);
    EXPECT_TRUE(rig->Rotate);
    corner->OnTriggerExit(*body);
    Step(21, 0.1f);
    EXPECT_FALSE(rig->Rotate);

    platform::Destroy(player->GetSceneObject());
    // The rig itself still exists, but with its player gone it must no longer be subscribed to
    // late updates.
    Step(2);
    EXPECT_EQ(
        0, varnel::StaticUpdater::Instance()->SubscriberCount(varnel::StaticUpdaterEvent::Kind::LateUpdate));
}

}  // namespace
}  // namespace qv
