#pragma once

#include "framework/mains/keys/ActionKey.h"
#include "platform/objects/Transform.h"

namespace varnel {

// An action key whose targets take a transform.
class TransformActionKey : public ActionKey<platform::Transform> {};

}  // namespace varnel
