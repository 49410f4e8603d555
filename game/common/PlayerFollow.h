#pragma once

#include "framework/mains/application/VizizozGameModeBehaviour.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/SceneObject.h"
#include "platform/physics/ContactHandler.h"
#include "platform/routines/Routine.h"

namespace qv {

struct PlayerFollowAuthored {
    enum class Orientation { Left = 0, Right = 1, LeftToForward = 2, RightToForward = 3 };

    Orientation orientation = Orientation::Left;
    platform::Ref<platform::SceneObject> Player;
    // Target yaw in degrees.
    float AngleB = 0.0f;
    platform::Ref<platform::SceneObject> Pivot;
    bool Rotate = false;
    // Another component moves the rig.
    bool PositionOverrided = false;
};

// A camera rig that follows the player at a fixed height and, inside corner zones, turns about the
// corner's pivot.
class PlayerFollow final : public platform::Cloneable<PlayerFollow, varnel::VizizozGameModeBehaviour>,
                           public PlayerFollowAuthored {
  public:
    static constexpr float kRigHeight = 0.12f;

    PlayerFollow() = default;
    PlayerFollow(const PlayerFollow& o) : Cloneable(o), PlayerFollowAuthored(o) {}

    // The rig started last that is still alive.
    static PlayerFollow* instance();
    // The yaw the rig turns to for a heading `angle` (degrees) of the player seen from the pivot.
    static float TargetYaw(Orientation orientation, float angle);

    void OnGameModeInitialize(bool wasInitialized) override;
    void OnGameModeEnd(bool wasEnded) override;

    void ToggleRotate();
    void SetToLeft() { orientation = Orientation::Left; }
    void SetToRight() { orientation = Orientation::Right; }
    void SetToLeftForward() { orientation = Orientation::LeftToForward; }
    void SetToRightForward() { orientation = Orientation::RightToForward; }
    void SetPositionToPlayer();
    bool InsideCorner() const { return _toggle; }

  protected:
    void OnStart() override;

  private:
    void OnLateUpdate();
    void FollowPlayer();
    platform::Routine ExitCorner();

    bool _toggle = false;
};

struct RotateCornerAuthored {
    platform::Ref<platform::SceneObject> Pivot;
    bool ToRight = false;
    bool ToLeft = false;
    bool LeftToFront = false;
    bool RightToFront = false;
};

// A corner zone: the player entering it sets the rig's orientation and pivot and starts the turn;
// leaving it lets the turn end.
class RotateCorner final : public platform::Cloneable<RotateCorner>,
                           public RotateCornerAuthored,
                           public platform::IContactHandler {
  public:
    RotateCorner() = default;
    RotateCorner(const RotateCorner& o) : Cloneable(o), RotateCornerAuthored(o) {}

    void OnTriggerEnter(platform::Collider& other) override;
    void OnTriggerExit(platform::Collider& other) override;
};

}  // namespace qv
