#pragma once

#include <vector>

#include "framework/character/RodiNumericAttributeDataSet.h"
#include "framework/mains/datasets/KespDataSetFields.h"
#include "framework/states/MonoStateComponent.h"
#include "framework/variables/GenericKey.h"
#include "platform/core/LifetimeToken.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"

namespace varnel {

struct RodiAddTagWhenAttributeNotMinimumStateAuthored {
    KespDataSetGetter<RodiNumericAttributeDataSet> _attribute;
    std::vector<platform::Ref<GenericKey>> _tags;
    bool _removeOnExit = false;
};

// While it runs, the main carries its tags exactly when the attribute is above its minimum.
class RodiAddTagWhenAttributeNotMinimumState
    : public platform::Cloneable<RodiAddTagWhenAttributeNotMinimumState, MonoStateComponent>,
      public RodiAddTagWhenAttributeNotMinimumStateAuthored {
  public:
    RodiAddTagWhenAttributeNotMinimumState() = default;
    RodiAddTagWhenAttributeNotMinimumState(const RodiAddTagWhenAttributeNotMinimumState& o)
        : Cloneable(o), RodiAddTagWhenAttributeNotMinimumStateAuthored(o) {}

    RodiNumericAttributeDataSet* Attribute() const { return _attribute.Data(); }

  protected:
    void OnBBMainEnter() override;
    void OnBBMainExit() override;

  private:
    void ApplyTagRule();
    void OnCurrentChanged(IMainBehaviour*, float, float) { ApplyTagRule(); }

    // The attribute subscribed at entry, so the exit undoes exactly that subscription.
    RodiNumericAttributeDataSet* _subscribed = nullptr;
};

}  // namespace varnel
