#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/physics/ContactReport.h"

namespace platform {

class Collider2D;

// The 2D contacts of one world: each fixed step it finds the pairs of enabled 2D colliders that
// overlap (circles and axis-aligned boxes) and reports to the pairs' IContactHandler2D components
// the exits of the step, then the enters, then the stays. A collider that leaves ends its contacts
// without an exit; one that leaves during the report hears nothing more of it even when it is back
// at once, and meets what it touches afresh at the next step. No 2D motion is simulated: shapes are
// where their objects are. A step asked for from a contact callback runs once every pair in hand has
// been reported, before the step that reported them returns.
class Physics2DWorld {
  public:
    void Add(Collider2D& collider);
    void Remove(Collider2D& collider);
    void Step();

  private:
    void StepNow();

    struct Pair {
        Ref<Collider2D> a, b;
        bool trigger = false;
        uint32_t stamp = 0;  // the step that last saw it overlap
    };

    std::vector<Ref<Collider2D>> _colliders;
    std::vector<Pair> _pairs;
    // A step's reports, kept so a warm step allocates nothing.
    std::vector<Pair> _ended, _began, _stayed;
    uint32_t _stamp = 0;
    // The colliders switched off and the steps asked for while the pairs were reported.
    ContactReport<Collider2D> _report;
};

}  // namespace platform
