#pragma once

#include <cstdint>

namespace platform {

// How many times the physics of any world has ended a collider's contacts without exits (see
// Collider::ContactsEnded): a record that read the same count before has nothing ended unannounced
// since.
uint64_t ContactsEndedAnywhere();

}  // namespace platform
