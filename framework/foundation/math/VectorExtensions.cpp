/*
 * Draws a random float from a range packed into a Vector2.
 */
#include "framework/foundation/math/VectorExtensions.h"

#include "platform/math/Random.h"

namespace varnel::VectorExtensions {

float GetRandomFloat(Vector2 v) { return platform::Random::Range(v.x, v.y); }

}  // namespace varnel::VectorExtensions
