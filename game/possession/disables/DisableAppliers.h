#pragma once

#include "framework/character/RodiDisableReceiverDataSet.h"
#include "framework/character/RodiNumericAttributeDataSet.h"
#include "framework/states/MonoStateComponent.h"
#include "framework/variables/GenericKey.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Template.h"
#include "platform/routines/Routine.h"

namespace qv {

struct QVApplyDisableStateAuthored {
    platform::Ref<platform::Template> _disablePrefab;
};

// One frame after entry, clears its main's disable and assigns the template, so it starts whatever
// was active and whatever its priority.
class QVApplyDisableState : public platform::Cloneable<QVApplyDisableState, varnel::MonoStateComponent>,
                            public QVApplyDisableStateAuthored {
  public:
    QVApplyDisableState() = default;
    QVApplyDisableState(const QVApplyDisableState& o) : Cloneable(o), QVApplyDisableStateAuthored(o) {}

  protected:
    void OnBBMainEnter() override;

  private:
    platform::Routine ApplyNextFrame();

    varnel::RodiDisableReceiverDataSet* _disableReceiverData = nullptr;
};

// Clears its main's disable on entry.
class QVClearDisableState : public platform::Cloneable<QVClearDisableState, varnel::MonoStateComponent> {
  protected:
    void OnBBMainEnter() override;
};

struct DisableOnHealthSmallerThanValueStateAuthored {
    // Health cannot fall below the threshold while the state runs.
    bool _alsoClampsOnValue = true;
    platform::Ref<varnel::GenericKey> _healthAttributeKey;
    float _valueRequired = 1.0f;
    bool _clearDisables = false;
    platform::Ref<platform::Template> _disablePrefab;
};

// Assigns the template to its main's disable receiver whenever health lands at or below the
// threshold.
class DisableOnHealthSmallerThanValueState
    : public platform::Cloneable<DisableOnHealthSmallerThanValueState, varnel::MonoStateComponent>,
      public DisableOnHealthSmallerThanValueStateAuthored {
  public:
    static constexpr const char* kApplyingDisable = "Applying Disable ";

    DisableOnHealthSmallerThanValueState() = default;
    DisableOnHealthSmallerThanValueState(const DisableOnHealthSmallerThanValueState& o)
        : Cloneable(o), DisableOnHealthSmallerThanValueStateAuthored(o) {}

  protected:
    void OnBBMainEnter() override;
    void OnBBMainExit() override;

  private:
    void OnHealthChanged(varnel::IMainBehaviour* main, float old, float value);
    float ClampOnValue(varnel::IMainBehaviour* main, float old, float value);

    varnel::RodiDisableReceiverDataSet* _disableReceiver = nullptr;
    varnel::RodiNumericAttributeDataSet* _healthData = nullptr;
};

}  // namespace qv
