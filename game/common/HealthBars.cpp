/*
 * Drives the player's and the boss's health bars from numeric attributes. Each bar looks up its
 * attribute at game-mode start, listens for changes and turns current over maximum health into a
 * fraction that routines then animate the images towards. The player's bar also follows its target
 * in late update and detaches at game-mode end, while the boss's bar detaches at finalize. A
 * separate behaviour reveals the boss bar after a delay.
 */
#include "game/common/HealthBars.h"

#include "framework/character/RodiNumericAttributeDataSet.h"
#include "framework/foundation/timing/StaticUpdater.h"
#include "game/common/QVMainGroups.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/objects/Time.h"
#include "platform/objects/Transform.h"
#include "platform/rendering/Renderer.h"

namespace qv {

namespace {

using Attribute = varnel::RodiNumericAttributeDataSet;
using Changed = Attribute::ChangeEvent::DelegateType;

void SetAlpha(platform::Image* image, float alpha) {
    if (image) image->color.a = alpha;
}

void SetMaterialFloat(platform::Image* image, const char* name, float value) {
    if (platform::Material* material = image ? image->material.Get() : nullptr)
        material->SetFloat(name, value);
}

void SetObjectActive(platform::Component* component, bool active) {
    if (component) component->GetSceneObject()->SetActive(active);
}

}  // namespace

// Keeps the key's ID instead of the key, so the key asset is not needed after this call.
void WatchedAttribute::Watch(varnel::IMainBehaviour* main, const varnel::GenericKey* key) {
    _main = main;
    _id = key ? key->ID() : std::string();
}

// Callers have to check for null on each use and should not keep the pointer across frames, since
// the main may be gone by the next call.
varnel::RodiNumericAttributeDataSet* WatchedAttribute::Get() const {
    varnel::IMainBehaviour* main = _main.Get();
    return main ? main->TryGetDataSet<Attribute>(_id) : nullptr;
}

void HealthBar::OnGameModeInitialize(bool wasInitialized) {
    VizizozGameModeBehaviour::OnGameModeInitialize(wasInitialized);
    rt = GetSceneObject()->GetComponent<platform::RectTransform>();
    varnel::IMainBehaviour* player = QVMainGroups::Player();
    target = player ? player->GetTransform() : nullptr;
}

void HealthBar::OnGameModeStart(bool wasRunning) {
    VizizozGameModeBehaviour::OnGameModeStart(wasRunning);
    // Has to come before Subscribe, which attaches to whatever attribute _health finds at that
    // moment.
    _health.Watch(QVMainGroups::Player(), HealthGK.Get());
    Attribute* health = _health.Get();
    // Matters when no health is found: UpdateHealthGUI then leaves the material alone, and the bar
    // shows the stored fraction, which starts at 0.
    SetMaterialFloat(healthFillImage.Get(), "_Percent", healthFillAmount);
    if (health) SetMaterialFloat(healthFillImage.Get(), "_Steps", health->CurrentMax());
    UpdateHealthGUI();
    platform::Camera* camera = platform::Camera::Main();
    _cameraTransform = camera ? camera->GetTransform() : nullptr;
    Subscribe(true);
}

void HealthBar::OnGameModeEnd(bool wasEnded) {
    VizizozGameModeBehaviour::OnGameModeEnd(wasEnded);
    Subscribe(false);
}

void HealthBar::Subscribe(bool on) {
    // Both delegates are built from the same object and methods on either call, so the removal
    // matches the earlier addition.
    const varnel::UpdateAction late = varnel::UpdateAction::Bind<&HealthBar::OnLateUpdate>(*this);
    const auto changed =
        platform::Delegate<void(varnel::IMainBehaviour*, float, float)>::Bind<&HealthBar::OnHealthChanged>(
            *this);
    if (on) {
        varnel::StaticUpdater::onLateUpdate.Add(late);
        if (Attribute* health = _health.Get()) health->onCurrentChanged().Add(changed);
    } else {
        varnel::StaticUpdater::onLateUpdate.Remove(late);
        if (Attribute* health = _health.Get()) health->onCurrentChanged().Remove(changed);
    }
}

void HealthBar::OnHealthChanged(varnel::IMainBehaviour* main, float old, float now) {
    (void)main;
    (void)old;
    (void)now;
    UpdateHealthGUI();
}

void HealthBar::UpdateHealthGUI() {
    // Ends the trail and the fade of the previous change, so the fade delay counts from the latest
    // change and two trails never drain at once.
    StopAllRoutines();
    // An earlier trail or fade may have left these images at zero opacity.
    SetAlpha(backBorderImage.Get(), 1.0f);
    SetAlpha(dmgFillImage.Get(), 1.0f);
    SetAlpha(healthFillImage.Get(), 1.0f);
    if (Attribute* health = _health.Get()) {
        SetMaterialFloat(healthFillImage.Get(), "_Steps", health->CurrentMax());
        // With 30 of 120 health the fraction is 0.25 and "_Steps" is 120. It must be set before
        // DamageTrail starts, which drains towards it.
        healthFillAmount = health->Current() / health->CurrentMax();
        SetMaterialFloat(healthFillImage.Get(), "_Percent", healthFillAmount);
    }
    StartRoutine(DamageTrail());
    StartRoutine(FadeOut());
}

// Switches the images themselves off. UpdateHealthGUI restores only their opacity, so a bar
// disabled here stays hidden through later health changes.
void HealthBar::DisableHealthGUI() {
    for (platform::Image* image : {backBorderImage.Get(), dmgFillImage.Get(), healthFillImage.Get()})
        if (image) image->SetEnabled(false);
}

// Drains at a constant rate: from 1.0 down to 0.25 takes 0.75 / 0.4, or about 1.9 seconds. The
// image is fetched anew each frame, so the routine ends if it is destroyed.
platform::Routine HealthBar::DamageTrail() {
    while (platform::Image* trail = dmgFillImage.Get()) {
        // After healing to or above the trail there is nothing to drain, and the trail keeps its
        // fill.
        if (!(trail->fillAmount > healthFillAmount)) co_return;
        trail->fillAmount -= kTrailDrainPerSecond * platform::Time::DeltaTime();
        // The last step may land slightly below the health fraction. The fill is not clamped, but
        // the trail turns transparent at that moment.
        if (!(trail->fillAmount > healthFillAmount)) {
            trail->color.a = 0.0f;
            co_return;
        }
        co_await platform::NextFrame();
    }
}

// The images vanish in one step once the wait is over; there is no gradual change of opacity.
platform::Routine HealthBar::FadeOut() {
    co_await platform::Seconds(timeToFadeOut);
    SetAlpha(backBorderImage.Get(), 0.0f);
    SetAlpha(dmgFillImage.Get(), 0.0f);
    SetAlpha(healthFillImage.Get(), 0.0f);
}

void HealthBar::OnLateUpdate() {
    platform::Transform* followed = target.Get();
    if (!followed) {
        // With nothing left to follow, the bar stops updating its place and stays where it was.
        // Health changes still reach it until the game mode ends.
        varnel::StaticUpdater::onLateUpdate.Remove<&HealthBar::OnLateUpdate>(*this);
        return;
    }
    GetTransform()->SetLocalPosition(followed->Position() + offset);
    // Uses the camera's viewing direction, not the line from bar to camera, so the bar stays
    // parallel to the screen wherever it stands.
    if (platform::Transform* camera = _cameraTransform.Get())
        GetTransform()->SetRotation(platform::Quaternion::LookRotation(camera->Forward()));
}

void BossHealthBar::OnGameModeStart(bool wasRunning) {
    VizizozGameModeBehaviour::OnGameModeStart(wasRunning);
    // Looked up once, at start. If the boss or its health is absent then, no handler is attached
    // and the bar does not react later.
    BossHealth.Watch(QVMainGroups::Boss(), HealthGK.Get());
    if (Attribute* health = BossHealth.Get())
        health->onCurrentChanged().Add(
            platform::Delegate<void(varnel::IMainBehaviour*, float,
                                    float)>::Bind<&BossHealthBar::OnHealthChanged>(*this));
}

void BossHealthBar::OnGameModeFinalize(bool wasFinalized) {
    VizizozGameModeBehaviour::OnGameModeFinalize(wasFinalized);
    // A boss destroyed before finalize reads as null here, and there is nothing left to detach
    // from.
    if (Attribute* health = BossHealth.Get())
        health->onCurrentChanged().Remove(
            platform::Delegate<void(varnel::IMainBehaviour*, float,
                                    float)>::Bind<&BossHealthBar::OnHealthChanged>(*this));
}

void BossHealthBar::OnHealthChanged(varnel::IMainBehaviour* main, float old, float now) {
    (void)main;
    (void)old;
    (void)now;
    UpdateBossHealthGUI();
}

void BossHealthBar::UpdateBossHealthGUI() {
    Attribute* health = BossHealth.Get();
    if (!health) return;
    _healthNormalized = health->Current() / health->CurrentMax();
    StartRoutine(Fill());
    // _index goes from 0 to 1 and is not reset, so the animation is triggered at most once per
    // instance, on the first health change in either direction.
    if (_index == 0 && TakeDamageAnim) {
        if (platform::Animator* animator = Anim.Get()) animator->SetTrigger("TakeDamage");
        ++_index;
    }
}

// Moves the fill downwards only; a rise in health leaves it where it is. _healthNormalized is read
// again each frame, so a running routine picks up newer values.
platform::Routine BossHealthBar::Fill() {
    while (platform::Image* fill = healthFillImage.Get()) {
        if (!(fill->fillAmount > _healthNormalized)) co_return;
        // Covers a share of the remaining gap each frame, so the bar slows as it gets close. From
        // 1.0 towards 0.5 with a 0.02 second frame the factor is 0.04, giving 0.98 and then
        // 0.9608.
        const float next =
            platform::Mathf::Lerp(fill->fillAmount, _healthNormalized, 2.0f * platform::Time::DeltaTime());
        // Easing towards the health stalls one step short in floats; there it has arrived.
        fill->fillAmount = next == fill->fillAmount ? _healthNormalized : next;
        // Tests the displayed fill, not the health: at zero health the bar stays visible until the
        // easing has brought it down to 0.05.
        if (fill->fillAmount <= kHideAtOrBelow) {
            SetObjectActive(fill, false);
            SetObjectActive(backBorderImage.Get(), false);
            if (platform::SceneObject* circle = CircleImg.Get()) circle->SetActive(false);
        }
        co_await platform::NextFrame();
    }
}

void EnableBossHealthBar::OnGameModeStart(bool wasRunning) {
    VizizozGameModeBehaviour::OnGameModeStart(wasRunning);
    StartRoutine(Reveal());
}

platform::Routine EnableBossHealthBar::Reveal() {
    co_await platform::Seconds(_delay);
    if (platform::SceneObject* bar = _healthBar.Get()) bar->SetActive(true);
    // Leaves the animator running for 0.85 seconds after the reveal before switching it off. The
    // bar is fetched again because it may have been destroyed during the wait.
    co_await platform::Seconds(0.85f);
    if (platform::SceneObject* bar = _healthBar.Get())
        if (auto* animator = bar->GetComponent<platform::Animator>()) animator->SetEnabled(false);
}

}  // namespace qv
