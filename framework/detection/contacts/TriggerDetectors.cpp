/*
 * Turns the contacts a detector is told of into plain and argument events, and passes a zone's
 * contacts on to detectors on the objects that cross it. Both detector kinds funnel enter and exit
 * through one shared function, which drops ignored colliders and raises the forms the settings ask
 * for. The notifier listens to the plain events of the detector beside it, looks up an inverse
 * detector on the other collider and hands it the zone's own collider. Start must have run first,
 * since it finds the colliders and hooks up the notifier.
 */
#include "framework/detection/contacts/TriggerDetectors.h"

#include <algorithm>

#include "framework/detection/ITagContainer.h"
#include "framework/detection/hits/DetectionRecords.h"
#include "framework/mains/IMainBehaviour.h"
#include "platform/core/InterfaceCast.h"
#include "platform/debug/DebugDraw.h"

namespace varnel {

namespace {

// The argument record of a contact; `inverse` counts a found pointer as a main whatever it owns
// and leaves the tags and the owner object empty.
TriggerEventArgs MakeArgs(BaseTriggerDetector& detector, platform::Collider& other, bool inverse) {
    TriggerEventArgs args;
    args.Detector = &detector;
    args.OtherCollider = &other;
    auto* pointer = other.GetComponent<IColliderOwnerPointer>();
    // Without an owner pointer the record carries just the detector and the collider.
    if (!pointer) return args;
    args.ColliderOwnerPointer = pointer;
    IMainBehaviour* main = pointer->GetFinalOwner();
    args.CollidedMain = main;
    if (inverse) {
        // This can be true while CollidedMain is null, so a listener has to test the pointer
        // before using it.
        args.HasCollidedMain = true;
        return args;
    }
    args.HasCollidedMain = main != nullptr;
    platform::SceneObject* owner = pointer->GetFinalGameObjectOwner();
    args.CollidedGameObject = owner;
    // A main decides alone where the tags come from: if it has no tag container, the owner object
    // is not asked instead.
    if (main) {
        args.OwnerTagContainer = platform::InterfaceCast<ITagContainer>(main);
    } else if (owner) {
        args.OwnerTagContainer = owner->GetComponent<ITagContainer>();
    }
    return args;
}

void Report(BaseTriggerDetector& detector, const TriggerDetectorAuthored& settings, platform::Collider& other,
            bool inverse, BaseTriggerDetector::ColliderEvent& plain, BaseTriggerDetector::ArgEvent& arg) {
    // Checked on exit as well as enter, so a collider put on the ignored list while inside leaves
    // without an event.
    if (detector.IsIgnored(other)) return;
    if (!settings._useArgEvent) {
        if (settings._useDefault) plain.Raise(other);
        return;
    }
    if (settings._useDefault) {
        // The argument form tells only of what the plain listeners left standing.
        const platform::Ref<platform::Collider> live(&other);
        plain.Raise(other);
        if (!live || detector.IsDestroyed()) return;
    }
    arg.Raise(MakeArgs(detector, other, inverse));
}

}  // namespace

BaseTriggerDetector* BaseTriggerDetector::StartFor(platform::Ref<BaseTriggerDetector>& detector,
                                                   const platform::Component& user) {
    // The detector found is stored in the caller's reference, so later calls skip the lookup.
    if (!detector) detector = user.GetComponent<BaseTriggerDetector>();
    BaseTriggerDetector* live = detector.Get();
    if (live) live->Start();
    return live;
}

void BaseTriggerDetector::SwitchCollider(bool enabled) const {
    // Does nothing while no collider is known, as before Start or for a particle detector, whose
    // collider is always null.
    if (platform::Collider* collider = Collider()) collider->SetEnabled(enabled);
}

bool BaseTriggerDetector::IsIgnored(const platform::Collider& collider) const {
    return std::any_of(_ignoredColliders.begin(), _ignoredColliders.end(),
                       [&](const platform::Ref<platform::Collider>& c) { return c.Get() == &collider; });
}

void BaseTriggerDetector::DrawGizmos() const {
    const platform::Collider* collider = Collider();
    if (!collider) return;
    const platform::Bounds bounds = collider->WorldBounds();
    if (_showWireGizmos)
        platform::DebugDraw::WireCube(bounds.Center(), bounds.Size(), platform::Color::white);
    // This cube has a fixed size and sits at the transform's position, which can differ from the
    // centre of the bounds outlined above.
    if (_showClickableGizmos)
        platform::DebugDraw::SolidCube(collider->GetTransform()->Position(), platform::Vector3::one,
                                       platform::Color::yellow);
}

void TriggerDetector::Start() { _collider = GetComponent<platform::Collider>(); }

void TriggerDetector::Report(platform::Collider& other, bool enter) {
    // The qualifier is needed because the member of the same name hides the free function. The
    // object goes in twice, as detector and as its own settings.
    varnel::Report(*this, *this, other, false, enter ? _onTriggerEnter : _onTriggerExit,
                   enter ? _onArgTriggerEnter : _onArgTriggerExit);
}

void TriggerDetectorInverse::Start() { _collider = GetComponent<platform::Collider>(); }

void TriggerDetectorInverse::Report(platform::Collider& other, bool enter) {
    varnel::Report(*this, *this, other, true, enter ? _onTriggerEnter : _onTriggerExit,
                   enter ? _onArgTriggerEnter : _onArgTriggerExit);
}

void TriggerDetectorInverseNotifier::Start() {
    _triggerDetector = GetComponent<TriggerDetector>();
    _collider = GetComponent<platform::Collider>();
    // An empty list leaves the set empty, and InverseOf then refuses every tag.
    _allowedTagSet.insert(_allowedTagList.begin(), _allowedTagList.end());
    _isInitialized = true;
    TriggerDetector* detector = _triggerDetector.Get();
    if (!detector) return;  // a notifier without its detector is a configuration error
    // These are the plain events, so with _useDefault off on that detector the notifier hears
    // nothing.
    detector->onTriggerEnter().Add<&TriggerDetectorInverseNotifier::OnEnter>(*this);
    detector->onTriggerExit().Add<&TriggerDetectorInverseNotifier::OnExit>(*this);
}

void TriggerDetectorInverseNotifier::OnDestroy() {
    // Null when Start found no detector or never ran; then there is nothing to unhook.
    if (TriggerDetector* detector = _triggerDetector.Get()) {
        detector->onTriggerEnter().Remove<&TriggerDetectorInverseNotifier::OnEnter>(*this);
        detector->onTriggerExit().Remove<&TriggerDetectorInverseNotifier::OnExit>(*this);
    }
}

TriggerDetectorInverse* TriggerDetectorInverseNotifier::InverseOf(const platform::Collider& other) const {
    if (!_allowedTagSet.contains(other.GetSceneObject()->Tag())) return nullptr;
    return other.GetComponent<TriggerDetectorInverse>();
}

void TriggerDetectorInverseNotifier::OnEnter(platform::Collider& other) {
    TriggerDetectorInverse* inverse = InverseOf(other);
    // The roles swap here: the entering object's detector receives the zone's collider as its
    // other collider.
    if (inverse && _collider) inverse->NotifyEnter(*_collider);
}

void TriggerDetectorInverseNotifier::OnExit(platform::Collider& other) {
    TriggerDetectorInverse* inverse = InverseOf(other);
    if (inverse && _collider) inverse->NotifyExit(*_collider);
}

}  // namespace varnel
