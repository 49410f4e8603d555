#pragma once

#include "platform/objects/Cloneable.h"

namespace platform {

struct TailChainAuthored {
    // How strongly the chain follows its procedural motion, 0 to 1.
    float amount = 1.0f;
};

// A chain of bones (a tail or a tentacle) animated procedurally behind its root. Headless, it keeps
// only its blend amount; no bone is moved.
class TailChain final : public Cloneable<TailChain>, public TailChainAuthored {
  public:
    TailChain() = default;
    TailChain(const TailChain& o) : Cloneable(o), TailChainAuthored(o) {}
};

}  // namespace platform
