#pragma once

#include "framework/mains/IMainBehaviour.h"
#include "framework/mains/application/VizizozGameModeBehaviour.h"
#include "framework/variables/GenericKey.h"
#include "platform/animation/Animator.h"
#include "platform/core/InterfaceRef.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/SceneObject.h"
#include "platform/routines/Routine.h"
#include "platform/ui/UIComponents.h"

namespace varnel {
class RodiNumericAttributeDataSet;
}

namespace qv {

// A main's numeric attribute found by key ID, looked up again on each use so that a main destroyed
// meanwhile reads as none.
class WatchedAttribute {
  public:
    void Watch(varnel::IMainBehaviour* main, const varnel::GenericKey* key);
    varnel::RodiNumericAttributeDataSet* Get() const;
    varnel::IMainBehaviour* Main() const { return _main.Get(); }

  private:
    platform::InterfaceRef<varnel::IMainBehaviour> _main;
    std::string _id;
};

struct HealthBarAuthored {
    platform::Ref<varnel::GenericKey> HealthGK;
    platform::Vector3 offset;
    platform::Ref<platform::Image> dmgFillImage;
    // Drawn by a material with the floats "_Percent" (0-1) and "_Steps" (the maximum health).
    platform::Ref<platform::Image> healthFillImage;
    platform::Ref<platform::Image> backBorderImage;
    float timeToFadeOut = 0.0f;
};

// The player's world-space health bar: hangs above the player facing the camera, shows the health
// in segments, drains a damage trail towards it and fades out a while after each change.
class HealthBar final : public platform::Cloneable<HealthBar, varnel::VizizozGameModeBehaviour>,
                        public HealthBarAuthored {
  public:
    static constexpr float kTrailDrainPerSecond = 0.4f;

    HealthBar() = default;
    HealthBar(const HealthBar& o) : Cloneable(o), HealthBarAuthored(o) {}

    void OnGameModeInitialize(bool wasInitialized) override;
    void OnGameModeStart(bool wasRunning) override;
    void OnGameModeEnd(bool wasEnded) override;

    void UpdateHealthGUI();
    void DisableHealthGUI();
    float HealthFillAmount() const { return healthFillAmount; }

  private:
    void OnHealthChanged(varnel::IMainBehaviour* main, float old, float now);
    void OnLateUpdate();
    void Subscribe(bool on);
    platform::Routine DamageTrail();
    platform::Routine FadeOut();

    platform::Ref<platform::RectTransform> rt;
    platform::Ref<platform::Transform> target;
    platform::Ref<platform::Transform> _cameraTransform;
    float healthFillAmount = 0.0f;
    WatchedAttribute _health;
};

struct BossHealthBarAuthored {
    platform::Ref<platform::Image> healthFillImage;
    platform::Ref<platform::Image> backBorderImage;
    platform::Ref<platform::SceneObject> CircleImg;
    platform::Ref<platform::Animator> Anim;
    bool TakeDamageAnim = false;
    platform::Ref<varnel::GenericKey> HealthGK;
};

// The boss's screen bar: its fill eases down to the boss's health and the bar hides once it is
// nearly empty.
class BossHealthBar final : public platform::Cloneable<BossHealthBar, varnel::VizizozGameModeBehaviour>,
                            public BossHealthBarAuthored {
  public:
    static constexpr float kHideAtOrBelow = 0.05f;

    BossHealthBar() = default;
    BossHealthBar(const BossHealthBar& o) : Cloneable(o), BossHealthBarAuthored(o) {}

    void OnGameModeStart(bool wasRunning) override;
    void OnGameModeFinalize(bool wasFinalized) override;

    // Does nothing unless the boss's health was found at game-mode start.
    void UpdateBossHealthGUI();

  private:
    void OnHealthChanged(varnel::IMainBehaviour* main, float old, float now);
    platform::Routine Fill();

    WatchedAttribute BossHealth;
    float _healthNormalized = 0.0f;
    int _index = 0;
};

struct EnableBossHealthBarAuthored {
    platform::Ref<platform::SceneObject> _healthBar;
    float _delay = 0.0f;
};

// Reveals the boss bar a moment after the level starts.
class EnableBossHealthBar final
    : public platform::Cloneable<EnableBossHealthBar, varnel::VizizozGameModeBehaviour>,
      public EnableBossHealthBarAuthored {
  public:
    EnableBossHealthBar() = default;
    EnableBossHealthBar(const EnableBossHealthBar& o) : Cloneable(o), EnableBossHealthBarAuthored(o) {}

    void OnGameModeStart(bool wasRunning) override;

  private:
    platform::Routine Reveal();
};

}  // namespace qv
