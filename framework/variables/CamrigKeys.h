#pragma once

#include "framework/variables/CustomVariableKey.h"
#include "framework/variables/KeyValueField.h"
#include "platform/cameras/CameraTargetGroup.h"
#include "platform/cameras/VirtualCamera.h"
#include "platform/core/Ref.h"

namespace varnel {

// Keys of the camera package's objects: a target group and a virtual camera.
class CamrigTargetGroupCVK : public CustomVariableKey<platform::Ref<platform::CameraTargetGroup>> {};
class CamrigVirtualCameraCVK
    : public FieldKey<CamrigVirtualCameraCVK, platform::Ref<platform::VirtualCamera>> {};

// The key and variable classes of these value types are compiled once, in CamrigKeys.cpp.
VARNEL_KEY_COMPILED_APART(platform::Ref<platform::CameraTargetGroup>);
VARNEL_KEY_COMPILED_APART(platform::Ref<platform::VirtualCamera>);

}  // namespace varnel
