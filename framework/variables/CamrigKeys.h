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

}  // namespace varnel
