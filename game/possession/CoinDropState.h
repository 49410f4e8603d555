#pragma once

#include <cstdint>
#include <vector>

#include "framework/mains/datasets/MBDataSet.h"
#include "framework/states/MonoStateComponent.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Template.h"

namespace qv {

struct CoinDropDataSetAuthored {
    platform::Ref<platform::Template> CoinPrefab;
    int32_t DropAmount = 0;
    bool DropCoin = false;
};

// The coins an agent drops.
class CoinDropDataSet : public varnel::MBDataSet<CoinDropDataSet>, public CoinDropDataSetAuthored {
  public:
    CoinDropDataSet() = default;
    CoinDropDataSet(const CoinDropDataSet& o) : MBDataSet(o), CoinDropDataSetAuthored(o) {}
};

// Throws the owner's coins up around it on entry; one coin of each drop shows the pick effect.
class CoinDropState : public platform::Cloneable<CoinDropState, varnel::MonoStateComponent> {
  public:
    CoinDropState() = default;
    CoinDropState(const CoinDropState& o) : Cloneable(o) {}

  protected:
    void OnBBMainEnter() override;

  private:
    void DropCoins();

    CoinDropDataSet* _coinData = nullptr;
};

}  // namespace qv
