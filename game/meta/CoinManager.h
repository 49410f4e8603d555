#pragma once

#include "framework/fields/VarField.h"
#include "framework/mains/application/VizizozGameModeBehaviour.h"
#include "framework/ui/ItemKeyProvider.h"
#include "framework/variables/FloatCVK.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"
#include "platform/ui/UIComponents.h"

namespace qv {

struct CoinManagerAuthored {
    platform::Ref<varnel::ItemKeyProvider> CoinKey;
};

// The one coin account that survives scene loads; a second one removes itself.
class CoinManager : public platform::Cloneable<CoinManager, varnel::VizizozGameModeBehaviour>,
                    public CoinManagerAuthored {
  public:
    CoinManager() = default;
    CoinManager(const CoinManager& o) : Cloneable(o), CoinManagerAuthored(o) {}

    static CoinManager* Instance();

    void Awake() override;
    void AddCoins(int amount);
    void RemoveCoins(int amount);
};

struct GetCoinRVButtonAuthored {
    varnel::VarField<varnel::intCVK, int> _levelIndex;
    platform::Ref<platform::Button> btn;
    platform::Ref<platform::Text> coinNumText;
};

// Grants coins for a rewarded video, more on later levels.
class GetCoinRVButton : public platform::Cloneable<GetCoinRVButton>, public GetCoinRVButtonAuthored {
  public:
    GetCoinRVButton() = default;
    GetCoinRVButton(const GetCoinRVButton& o) : Cloneable(o), GetCoinRVButtonAuthored(o) {}

    void Start() override;
    void OnEnable() override;
    void OnClick();
    // 180 and 30 more per level index.
    int Amount();
};

}  // namespace qv
