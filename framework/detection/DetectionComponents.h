#pragma once

#include "framework/detection/ColliderHandler.h"
#include "framework/detection/CollisionDetectable.h"
#include "framework/detection/CollisionDetectors.h"
#include "framework/detection/EnterExitDetectorState.h"
#include "framework/detection/TriggerDetectorList.h"
#include "framework/detection/TriggerDetectors.h"
