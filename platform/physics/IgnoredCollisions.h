#pragma once

namespace platform {

class Collider;

// Pairs of colliders whose contacts the physics leaves out. Contact passes ask IsIgnored; a pair
// stays ignored until it is turned back on (or a collider is destroyed).
class IgnoredCollisions {
  public:
    static void Set(const Collider& a, const Collider& b, bool ignore = true);
    static bool IsIgnored(const Collider& a, const Collider& b);
    static int Count();
};

}  // namespace platform
