#pragma once

#include "platform/math/Vector2.h"

namespace platform {

class Rigidbody2D;

// Force acts over a fixed physics step, Impulse at once.
enum class ForceMode2D { Force = 0, Impulse = 1 };

// Pushes a 2D body. The 2D world simulates no motion, so a force changes the body's velocity by
// what one fixed step of it gives a body of unit mass.
void AddForce(Rigidbody2D& body, Vector2 force, ForceMode2D mode = ForceMode2D::Force);

}  // namespace platform
