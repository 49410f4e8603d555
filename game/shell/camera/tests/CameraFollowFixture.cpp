// The camera fixture's body, compiled once for every test file that uses it.
#include "game/shell/camera/tests/CameraFollowFixture.h"

#include "platform/objects/SceneObject.h"

namespace qv::testing {

using platform::SceneObject;

void MovementManifest::OnInstallManifestData(varnel::IMainBehaviour& main) {
    // The transform is set before the record is installed, so whoever fetches the record from the
    // main can read a position at once.
    movement._moveTransform = main.GetTransform();
    InstallData(main, movement);
}

QVMain* CameraFollowFixture::Mover(const char* name, const char* group, platform::Vector3 at) {
    SceneObject* object = SceneObject::Create(name);
    // Stays inactive until the data set flag and the manifest are in place, so activation meets a
    // complete object.
    object->SetActive(false);
    object->GetTransform().SetPosition(at);
    QVMain* main = object->AddComponent<QVMain>();
    main->_useDataSets = true;
    object->AddComponent<MovementManifest>();
    object->SetActive(true);
    main->InitializeIfNot();
    // Joins the group only after initialization, so a lookup through the group finds a main that
    // is ready.
    Group(group).Add(*main);
    return main;
}

CameraFollow* CameraFollowFixture::MainCamera(const char* name) {
    SceneObject* object = SceneObject::Create(name);
    // The tag must precede the follower, whose Awake counts tagged objects: a second camera made
    // while the first lives destroys its own object.
    object->SetTag(platform::Camera::kMainCameraTag);
    object->AddComponent<platform::Camera>();
    brain = object->AddComponent<platform::CameraBrain>();
    return object->AddComponent<CameraFollow>();
}

platform::Collider* CameraFollowFixture::Body(const char* tag) {
    SceneObject* object = SceneObject::Create(tag);
    // The tag decides whether a turn zone reacts: only "Player" passes its check.
    object->SetTag(tag);
    return object->AddComponent<platform::BoxCollider>();
}

}  // namespace qv::testing
