#include "framework/foundation/engine/ParticleListener.h"

#include "platform/core/RefMap.h"

namespace varnel {

void ParticleListener::OnParticleSystemStopped() {
    if (onParticleStopped.HasSubscribers()) onParticleStopped.Raise(*this);
}

void ParticleListener::RemapRefs(const platform::RefMap& map) { map.RemapInPlace(_particle); }

}  // namespace varnel
