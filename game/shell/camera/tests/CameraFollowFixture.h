#pragma once

#include "framework/character/RodiMovementDataSet.h"
#include "framework/mains/datasets/MBDataSetManifest.h"
#include "game/shell/camera/CameraFollow.h"
#include "game/shell/startup/QVMain.h"
#include "game/shell/tests/LevelFlowWorld.h"
#include "platform/cameras/CameraBrain.h"
#include "platform/math/Vector3.h"
#include "platform/physics/Collider.h"

namespace qv::testing {

// Gives a main a movement record whose transform is the main's own.
class MovementManifest : public platform::Cloneable<MovementManifest, varnel::MBDataSetManifest> {
  public:
    void OnInstallManifestData(varnel::IMainBehaviour& main) override;
    varnel::RodiMovementDataSet movement;
};

// Mains with a movement record in their groups, and the main camera with its follower.
class CameraFollowFixture : public LevelFlowWorld {
  protected:
    // A main in `group` standing at `at`, with a movement record.
    QVMain* Mover(const char* name, const char* group, platform::Vector3 at);
    CameraFollow* MainCamera(const char* name = "Camera");
    static platform::Collider* Body(const char* tag);
    void Tenths(int frames) { Step(frames, 0.1f); }

    platform::CameraBrain* brain = nullptr;
};

}  // namespace qv::testing
