#pragma once

#include "framework/states/MonoStateComponent.h"
#include "framework/variables/GenericKey.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"

namespace varnel {
class RodiNumericAttributeDataSet;
}

namespace qv {

class AgentShootingData;
class AIAgentDataSet;

struct AgentCustomAttributeDataAuthored {
    float Health = 0.0f;
    float AIMoveSpeed = 0.0f;
    float ShootSpeed = 0.0f;
    platform::Ref<varnel::GenericKey> HealthGK;
};

// Writes flat values into an agent on entry: its mover's top speed, its health maximum and its
// shooting delay.
class AgentCustomAttributeData
    : public platform::Cloneable<AgentCustomAttributeData, varnel::MonoStateComponent>,
      public AgentCustomAttributeDataAuthored {
  public:
    AgentCustomAttributeData() = default;
    AgentCustomAttributeData(const AgentCustomAttributeData& o)
        : Cloneable(o), AgentCustomAttributeDataAuthored(o) {}

  protected:
    void OnAnyMainEnter() override;

  private:
    AgentShootingData* _shootingDataSet = nullptr;
    AIAgentDataSet* _aiAgentDataSet = nullptr;
    varnel::RodiNumericAttributeDataSet* _healthDataSet = nullptr;
};

}  // namespace qv
