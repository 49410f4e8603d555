#include "framework/foundation/engine/ParticleListener.h"

#include "platform/core/RefMap.h"

namespace varnel {

void ParticleListener::OnParticleSystemStopped() {
    if (_onParticleStopped.HasSubscribers()) _onParticleStopped.Raise(*this);
}

void ParticleListener::RemapRefs(const platform::RefMap& map) { map.RemapInPlace(_particle); }

}  // namespace varnel
