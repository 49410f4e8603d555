#pragma once

#include "framework/detection/EnterExitDetectorState.h"
#include "framework/detection/contacts/ColliderHandler.h"
#include "framework/detection/contacts/CollisionDetectable.h"
#include "framework/detection/contacts/CollisionDetectors.h"
#include "framework/detection/contacts/TriggerDetectorList.h"
#include "framework/detection/contacts/TriggerDetectors.h"
