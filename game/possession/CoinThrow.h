#pragma once

#include <span>

#include "platform/objects/SceneObject.h"

namespace qv {

// How a dead enemy's coins leave it, for every path that drops them.
namespace CoinThrow {

// A random yaw (whole degrees 0..359), then an impulse of whole units up and out: x and z from -6
// to 5, y 16 or 17, drawn in that order.
void Throw(platform::SceneObject& coin);
// The second coin of a drop shows the pick effect once collected; a lone coin shows it itself.
void MarkPickEffect(std::span<platform::SceneObject* const> coins);

}  // namespace CoinThrow
}  // namespace qv
