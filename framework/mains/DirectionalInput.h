#pragma once

#include "framework/mains/input/InputGenerator.h"
#include "platform/math/Vector2.h"

namespace varnel {

// An input generator that offers a 2D steering direction (the on-screen joystick is one).
class DirectionalInput : public InputGenerator {
  public:
    // Length of OutputVector.
    virtual float OutputMagnitude() const = 0;
    // The input direction scaled by the generator's output scale.
    virtual platform::Vector2 OutputVector() const = 0;
    // Input strength from 0 to 1.
    virtual float NormalizedOutputMagnitude() const = 0;
    // Unit direction of the input; zero without input.
    virtual platform::Vector2 NormalizedOutputVector() const = 0;

  protected:
    DirectionalInput() = default;
    DirectionalInput(const DirectionalInput& other) = default;
};

}  // namespace varnel
