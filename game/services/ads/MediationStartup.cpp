/*
 * Lets the start-up go on without starting an ad SDK, takes the banner down around the consent
 * screen, and shows or hides a cross promotion placed by a placeholder rectangle. The two
 * consent-driven states subscribe to the screen's changes on entry and leave them on exit. The
 * cross promotion is driven by static calls that go to the current instance, which poses and
 * measures the rectangle and then raises static events that listeners subscribe to.
 */
#include "game/services/ads/MediationStartup.h"

#include <algorithm>

#include "framework/foundation/timing/UpdateBehaviours.h"
#include "game/services/ads/AdSettings.h"
#include "platform/bridge/ConsentScreen.h"
#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Transform.h"
#include "platform/rendering/Screen.h"

namespace qv {

InitializeMediationProcess::InitializeMediationProcess()
    : _privacyLinks(AdSettings::Current().privacyLinks) {}

void InitializeMediationProcess::OnProcess() {
    // The key and the blackboard are both optional; if either is missing, _isGDPRDone keeps the
    // value it had.
    if (const varnel::boolCVK* key = _isGDPRDoneCVK.Get()) {
        if (varnel::IVariableBlackboard* blackboard = Blackboard()) _isGDPRDone = key->Get(*blackboard);
    }
    platform::Log::Message(kNothingToWaitFor);
    // Nothing is started, so there is nothing to wait for: the start-up goes on at once.
    TryNotifyFinished();
}

bool QuenGDPR::Active() { return platform::ConsentScreen::IsShown(); }

namespace {
using ConsentCallback = platform::Delegate<void(bool)>;

// Serves states with no common base for this: each needs only an OnConsentChanged(bool). Adding
// and removing bind the same member, so the removal matches what was added.
template <class State>
void FollowConsent(State& state, bool follow) {
    const auto callback = ConsentCallback::Bind<&State::OnConsentChanged>(state);
    if (follow) {
        platform::ConsentScreen::onShownChanged().Add(callback);
    } else {
        platform::ConsentScreen::onShownChanged().Remove(callback);
    }
}
}  // namespace

void PrivacySettingsButtonState::OnGetVariablesFromAny() {
    MonoStateComponent::OnGetVariablesFromAny();
    // The same arguments go with each banner and cross-promotion request this state raises for the
    // consent screen.
    _adRequestArgs.Placement = kPlacement;
    _isBannerShown.Get(VariableBlackboard());
}

void PrivacySettingsButtonState::OnAnyEnter() {
    MonoStateComponent::OnAnyEnter();
    if (platform::Button* button = _button.Get())
        button->onClick().Add<&PrivacySettingsButtonState::OnClick>(*this);
    if (varnel::IUpdateBehaviour* updates = UpdateBehaviour())
        updates->AddOnUpdate(varnel::UpdateAction::Bind<&PrivacySettingsButtonState::OnCheck>(*this));
    FollowConsent(*this, true);
}

void PrivacySettingsButtonState::OnAnyExit() {
    MonoStateComponent::OnAnyExit();
    if (platform::Button* button = _button.Get())
        button->onClick().Remove<&PrivacySettingsButtonState::OnClick>(*this);
    if (varnel::IUpdateBehaviour* updates = UpdateBehaviour())
        updates->RemoveOnUpdate(varnel::UpdateAction::Bind<&PrivacySettingsButtonState::OnCheck>(*this));
    FollowConsent(*this, false);
}

void PrivacySettingsButtonState::OnConsentChanged(bool shown) {
    if (shown) {
        OnGDPRShown();
    } else {
        OnGDPRHidden();
    }
}

void PrivacySettingsButtonState::OnGDPRShown() {
    // Noted before the flag is cleared below, because OnGDPRHidden decides from it; read
    // afterwards, it would be false each time.
    _wasBannerActive = _isBannerShown.Value();
    if (varnel::AdRequestSignalContainer* hideCrossPromo = _hideCrossPromo.Get())
        hideCrossPromo->Raise(_adRequestArgs);
    _hideBanner->Raise(_adRequestArgs);
    _isBannerShown.SetValue(false);
}

// The banner returns only if it was up when the consent screen opened. The flag is set before the
// request is raised, so a listener that reads it finds true.
void PrivacySettingsButtonState::OnGDPRHidden() {
    if (!_wasBannerActive) return;
    _isBannerShown.SetValue(true);
    _showBanner->Raise(_adRequestArgs);
}

void QuenGDPRBannerHideShowState::OnAnyEnter() {
    MonoStateComponent::OnAnyEnter();
    FollowConsent(*this, true);
}

void QuenGDPRBannerHideShowState::OnAnyExit() {
    MonoStateComponent::OnAnyExit();
    FollowConsent(*this, false);
}

void QuenGDPRBannerHideShowState::OnConsentChanged(bool shown) {
    if (shown) {
        OnOpen();
    } else {
        OnClosed();
    }
}

// Built on first use, so subscribers need not care about the order in which statics are
// initialised. The reset drops the subscribers but keeps the event object.
VarnelCrossPromo::CrossPromoEvent& VarnelCrossPromo::onShow() {
    static CrossPromoEvent event;
    static platform::StaticReset::Registration reset([] { event.Clear(); });
    return event;
}

VarnelCrossPromo::CrossPromoEvent& VarnelCrossPromo::onHide() {
    static CrossPromoEvent event;
    static platform::StaticReset::Registration reset([] { event.Clear(); });
    return event;
}

void VarnelCrossPromo::ShowCrossPromoStatic() {
    VarnelCrossPromo* promo = instance();
    // Without an instance the call is dropped; nothing is remembered for one created later.
    if (!promo) return;
    promo->ShowCrossPromo();
    promo->_isShowing = true;
}

void VarnelCrossPromo::HideCrossPromoStatic() {
    VarnelCrossPromo* promo = instance();
    if (!promo) return;
    promo->HideCrossPromo();
    promo->_isShowing = false;
}

void VarnelCrossPromo::OnInitializeInjected() {
    // A later injection signal runs this again: the subscription moves to the variable found now.
    _crossPromoSimulator.RemoveOnVariableValueChanged(SimChanged());
    if (platform::RectTransform* rect = _crossPromoRect.Get()) {
        // Kept as the pose that ShowCrossPromo uses when the simulator variable holds no target.
        _defaultPos = rect->GetTransform()->LocalPosition();
        _defaultRot = rect->GetTransform()->LocalRotation();
    }
    _crossPromoSimulator.Get(nullptr);
    _crossPromoSimulator.AddOnVariableValueChanged(SimChanged());
    DisablePlaceholderImage();
}

void VarnelCrossPromo::OnInstanceDestroyedInjected() {
    // Comes off first, so a later change of the variable can't call into a destroyed object. The
    // hide event is then raised whether or not a promotion was showing.
    _crossPromoSimulator.RemoveOnVariableValueChanged(SimChanged());
    HideCrossPromo();
    platform::Log::Message("VarnelCrossPromo destroyed : " + ToString());
}

// While shown, hiding and showing again makes the rectangle take the new target's pose and be
// measured afresh. While hidden nothing is needed, as the next show reads the variable itself.
void VarnelCrossPromo::OnCrossPromoSimChanged(const platform::Ref<platform::RectTransform>&) {
    if (!_isShowing) return;
    HideCrossPromo();
    ShowCrossPromo();
}

void VarnelCrossPromo::DisablePlaceholderImage() {
    if (platform::Image* image = _placeholderImage.Get()) image->GetSceneObject()->SetActive(false);
}

namespace {
// A world point in screen pixels through the canvas's camera; a screen-overlay canvas has none.
platform::Vector3 ToScreen(const platform::Camera* camera, platform::Vector3 world) {
    // On an overlay canvas world units are already screen pixels, so x and y pass unchanged.
    if (!camera) return {world.x, world.y, 0.0f};
    return camera->WorldToScreenPoint(world);
}
}  // namespace

// Poses the rectangle, measures it and passes the result on as percentages: the position as shares
// of screen width and height, both sizes as shares of the shorter screen side, so that the shape
// does not depend on the screen's proportions.
void VarnelCrossPromo::ShowCrossPromo() {
    platform::RectTransform& rect = *_crossPromoRect;
    platform::Transform& placeholder = *rect.GetTransform();
    if (platform::RectTransform* target = _crossPromoSimulator.Value().Get()) {
        placeholder.SetLocalPositionAndRotation(target->GetTransform()->LocalPosition(),
                                                target->GetTransform()->LocalRotation());
    } else {
        placeholder.SetLocalPositionAndRotation(_defaultPos, _defaultRot);
    }
    // Measured upright; the roll goes to the promotion as its rotation.
    const platform::Vector3 euler = placeholder.LocalEulerAngles();
    // With the roll left on, two opposite corners would not give the rectangle's true width and
    // height.
    placeholder.SetLocalEulerAngles({euler.x, euler.y, 0.0f});
    // The new pose must be applied before the corners are read, or they could be those of the old
    // one.
    rect.ForceUpdateRectTransforms();
    const std::array<platform::Vector3, 4> corners = rect.GetWorldCorners();
    platform::Canvas& canvas = *rect.GetComponentInParent<platform::Canvas>(true);
    const platform::Camera* camera =
        canvas.renderMode == platform::RenderMode::ScreenSpaceOverlay ? nullptr : canvas.worldCamera.Get();
    // The corners run clockwise from the bottom left, so 1 is the top left and 3 the bottom right.
    const platform::Vector3 topLeft = ToScreen(camera, corners[1]);
    const platform::Vector3 bottomRight = ToScreen(camera, corners[3]);
    const float width = static_cast<float>(platform::Screen::Width());
    const float height = static_cast<float>(platform::Screen::Height());
    const float minSide = std::min(width, height);
    // The corners are already copied out, so the roll can go back without changing the
    // measurement.
    placeholder.SetLocalEulerAngles(euler);
    // A screen side of 0 gives 0 instead of a division by zero.
    auto share = [](float part, float whole) { return whole > 0.0f ? part / whole * 100.0f : 0.0f; };
    // Screen y grows upwards, so the top is measured from the height down. On 1080 x 1920 with
    // corners (108, 1728) and (972, 1512): left 108 / 1080 = 10, top 192 / 1920 = 10, width 864 /
    // 1080 = 80, height 216 / 1080 = 20.
    ShowCrossPromo(share(topLeft.x, width), share(height - topLeft.y, height),
                   share(bottomRight.x - topLeft.x, minSide), share(topLeft.y - bottomRight.y, minSide),
                   euler.z);
}

void VarnelCrossPromo::ShowCrossPromo(float, float, float, float, float) {
    // The last check before the listeners: while the consent screen is up the show is refused with
    // an error and no event is raised.
    if (QuenGDPR::Active()) {
        platform::Log::Error(kConsentActiveError);
        return;
    }
    if (onShow().HasSubscribers()) onShow().Raise();
}

// Unlike showing, hiding is not stopped by the consent screen.
void VarnelCrossPromo::HideCrossPromo() {
    if (onHide().HasSubscribers()) onHide().Raise();
}

void VarnelCrossPromo::CreatePlaceholderImage() {
    _placeholderImage->color = platform::Color::cyan;
    _placeholderOutline->effectDistance = {3.0f, 3.0f};
    // The label is a child of the rectangle, so it follows when ShowCrossPromo moves or turns it.
    platform::SceneObject* label =
        platform::SceneObject::Create("crossPromoText", _crossPromoRect->GetTransform());
    label->GetTransform().SetLocalPositionAndRotation(platform::Vector3{}, platform::Quaternion::identity);
    auto* text = label->AddComponent<platform::Text>();
    text->SetText(kPlaceholderText);
    text->font = platform::Font::GetBuiltin(platform::Font::kBuiltinFontName);
    text->resizeTextForBestFit = true;
    text->color = platform::Color::black;
    // The finished placeholder is left inactive, in the state OnInitializeInjected also puts it
    // in.
    DisablePlaceholderImage();
}

}  // namespace qv
