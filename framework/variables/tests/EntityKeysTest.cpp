#include "framework/foundation/VActorExtension.h"
#include "framework/variables/EntityKeys.h"
#include "framework/variables/TransformActionKey.h"
