#pragma once

#include <queue>
#include <vector>

#include "framework/mains/application/VizizozGameModeBehaviour.h"
#include "framework/ui/ItemKeyProvider.h"
#include "platform/animation/Animator.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/SceneObject.h"
#include "platform/rendering/Renderer.h"
#include "platform/tweening/Ease.h"
#include "platform/ui/UIComponents.h"

namespace qv {

struct CoinHolderUIAuthored {
    platform::Ref<platform::Canvas> _canvas;
    float minAnimDuration = 0.0f;
    float maxAnimDuration = 0.0f;
    platform::Ease easeType = platform::Ease::Unset;
    platform::Ref<varnel::ItemKeyProvider> _coinKey;
    platform::Ref<platform::SceneObject> coinUIPrefab;
    platform::Ref<platform::Transform> target;
    platform::Ref<platform::SceneObject> coinHolderParent;
    platform::Ref<platform::Text> collectedCoinTxt;
    platform::Vector3 offset;
    float CoinHolderShowTime = 0.0f;
    // Kept for authored content; nothing reads them.
    float spread = 0.0f;
    float nextTime = 0.0f;
};

// The counter above the player: every pickup adds to a burst that, once the pickups stop, flies as
// small coins to the coin icon, each credited on arrival.
class CoinHolderUI : public platform::Cloneable<CoinHolderUI, varnel::VizizozGameModeBehaviour>,
                     public CoinHolderUIAuthored {
  public:
    CoinHolderUI() = default;
    CoinHolderUI(const CoinHolderUI& o) : Cloneable(o), CoinHolderUIAuthored(o) {}

    // The first holder started in the game mode.
    static CoinHolderUI* instance();
    // Where coins fly to: the move transform of the player, when there is one.
    static platform::Transform* PlayerMoveTransform();
    // Coins collected in the current game mode.
    static int& coinNewGotNum();

    void OnGameModeStart(bool wasRunning) override;
    void OnGameModeEnd(bool wasEnded) override;
    void CoinCollected();
    void OnLateUpdate();

    int CollectedCoinCount() const { return collectedCoinCount; }
    int CoinsToClaim() const { return _coinsToClaim; }

  protected:
    void OnValidDestroy() override;

  private:
    platform::Routine HideAfterShowTime();
    void Launch(int count);
    void Arrive(platform::SceneObject* coin);
    void Unsubscribe();

    platform::Ref<platform::Animator> anim;
    std::queue<platform::Ref<platform::SceneObject>> coinsQueue;
    std::vector<platform::Ref<platform::SceneObject>> _flying;
    platform::Ref<platform::RectTransform> rt;
    platform::Ref<platform::CanvasGroup> cg;
    platform::Ref<platform::Camera> _camera;
    platform::Ref<platform::Transform> _cameraTransform;
    int collectedCoinCount = 0;
    int _coinsToClaim = 0;
    bool _isRegisteredToLateUpdate = false;
};

}  // namespace qv
