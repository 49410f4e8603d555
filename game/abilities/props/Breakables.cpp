/*
 * Breaks an object when its health reaches the minimum. The manifest installs health, model
 * references and targetability; the state looks them up on entry and listens to the health signal
 * until exit. The handler swaps the models, pushes the fragments apart and plays a random clip.
 */
#include "game/abilities/props/Breakables.h"

#include "game/abilities/props/OccupiableProps.h"
#include "game/agents/QVAttributes.h"
#include "platform/math/Random.h"
#include "platform/objects/Transform.h"

namespace qv {

void QVBreakableObjectManifest::OnInstallManifestData(varnel::IMainBehaviour& main) {
    InstallDictionaryDataElement(main, "Health", _health);
    InstallData(main, _breakableObjectData);
    InstallData(main, _targetableData);
}

void QVBreakableObjectState::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    _healthData = &QVAttributes::GetHealth(*Main());
    _breakableObjectData = &Main()->GetDataSet<QVBreakableObjectDataSet>();
    _targetableData = &Main()->GetDataSet<AgentTargetableDataSet>();
    _targetableData->SetIsTargetable(true);
    // Added last, because the handler reads the pointers set above.
    _healthData->onMinimumReached().Add<&QVBreakableObjectState::OnMinimumReached>(*this);
}

void QVBreakableObjectState::OnBBMainExit() {
    MonoStateComponent::OnBBMainExit();
    // The check covers an exit without an entry before it.
    if (_healthData) _healthData->onMinimumReached().Remove<&QVBreakableObjectState::OnMinimumReached>(*this);
}

void QVBreakableObjectState::OnMinimumReached(varnel::IMainBehaviour*, float, float) {
    _targetableData->SetIsTargetable(false);
    props::SetActive(_breakableObjectData->_nonFragmentParent, false);
    props::SetActive(_breakableObjectData->_fragmentParent, true);
    if (platform::SceneObject* fragments = _breakableObjectData->FragmentParent()) {
        const platform::Transform* moved = Main()->MovementTransform();
        // The blast point lies half a unit above and half a unit behind the object: at (2, 0, 3)
        // facing +z it is (2, 0.5, 2.5).
        const platform::Vector3 at =
            moved ? moved->Position() + platform::Vector3::up * 0.5f - moved->Forward() * 0.5f
                  : platform::Vector3{};
        props::BlowApart(*fragments, _explosionForce, at);
    }
    // An empty list must stop here, since the next step indexes into it. With three clips the
    // index runs from 0 to 2.
    if (_breakClips.empty()) return;
    platform::AudioClip* clip =
        _breakClips[platform::Random::Range(0, static_cast<int>(_breakClips.size()))].Get();
    if (platform::AudioSource* source = _breakAudioSource.Get()) source->PlayOneShot(clip);
}

}  // namespace qv
