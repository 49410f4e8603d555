#include "platform/physics/Physics2DWorld.h"

#include <algorithm>
#include <cmath>

#include "platform/core/InterfaceCast.h"
#include "platform/core/Lifetime.h"
#include "platform/objects/ComponentSnapshot.h"
#include "platform/objects/SceneObject.h"
#include "platform/physics/Collider2D.h"

namespace platform {

namespace {
struct Shape {
    Vector2 center;
    Vector2 half;          // a box's half size
    float radius = -1.0f;  // a circle's radius; negative for a box
};

Shape ShapeOf(const Collider2D& collider) {
    Shape shape{collider.WorldCenter(), {}, -1.0f};
    if (const auto* circle = InterfaceCast<const CircleCollider2D>(&collider)) {
        shape.radius = circle->radius;
    } else if (const auto* box = InterfaceCast<const BoxCollider2D>(&collider)) {
        shape.half = box->size * 0.5f;
    }
    return shape;
}

bool CircleBox(const Shape& circle, const Shape& box) {
    const float dx = std::max(std::abs(circle.center.x - box.center.x) - box.half.x, 0.0f);
    const float dy = std::max(std::abs(circle.center.y - box.center.y) - box.half.y, 0.0f);
    return dx * dx + dy * dy <= circle.radius * circle.radius;
}

bool Overlap(const Collider2D& a, const Collider2D& b) {
    const Shape sa = ShapeOf(a), sb = ShapeOf(b);
    if (sa.radius >= 0 && sb.radius >= 0) {
        const float r = sa.radius + sb.radius;
        return (sa.center - sb.center).SqrMagnitude() <= r * r;
    }
    if (sa.radius >= 0) return CircleBox(sa, sb);
    if (sb.radius >= 0) return CircleBox(sb, sa);
    return std::abs(sa.center.x - sb.center.x) <= sa.half.x + sb.half.x &&
           std::abs(sa.center.y - sb.center.y) <= sa.half.y + sb.half.y;
}

enum class Phase { Exit, Enter, Stay };

// The handlers on the collider's object, then on its body's object, each object's as they stand when
// its walk begins. One destroyed by an earlier handler is not called, and the walk ends once the pair
// is no longer `live`.
template <class Live, class Call>
void ForEachHandler(Collider2D& self, const Live& live, Call&& call) {
    auto visit = [&](const SceneObject& object) {
        const ComponentSnapshot components(object);
        for (Component* component : components) {
            if (component->IsDestroyed()) continue;
            auto* handler = InterfaceCast<IContactHandler2D>(component);
            if (!handler) continue;
            if (Behaviour* behaviour = Behaviour::Of(component);
                behaviour && !behaviour->IsActiveAndEnabled()) {
                continue;
            }
            detail::InvokeInScope(component, [&] { call(*handler); });
            if (!live()) return false;
        }
        return true;
    };
    const SceneObject* own = self.GetSceneObject();
    if (!visit(*own)) return;
    if (const Rigidbody2D* body = self.AttachedRigidbody(); body && body->GetSceneObject() != own) {
        visit(*body->GetSceneObject());
    }
}

template <class Live>
void Deliver(Collider2D& self, Collider2D& other, bool trigger, Phase phase, const Live& live) {
    if (trigger) {
        ForEachHandler(self, live, [&](IContactHandler2D& handler) {
            if (phase == Phase::Enter) handler.OnTriggerEnter2D(other);
            if (phase == Phase::Stay) handler.OnTriggerStay2D(other);
            if (phase == Phase::Exit) handler.OnTriggerExit2D(other);
        });
        return;
    }
    Collision2D collision;
    collision.collider = &other;
    collision.otherCollider = &self;
    collision.rigidbody = other.AttachedRigidbody();
    const Rigidbody2D* selfBody = self.AttachedRigidbody();
    collision.relativeVelocity = (collision.rigidbody ? collision.rigidbody->Velocity() : Vector2::zero) -
                                 (selfBody ? selfBody->Velocity() : Vector2::zero);
    const Vector2 between = other.WorldCenter() - self.WorldCenter();
    collision.contacts.push_back({(self.WorldCenter() + other.WorldCenter()) * 0.5f,
                                  between.Normalized() * -1.0f, 0.0f, &self, &other});
    ForEachHandler(self, live, [&](IContactHandler2D& handler) {
        if (phase == Phase::Enter) handler.OnCollisionEnter2D(collision);
        if (phase == Phase::Stay) handler.OnCollisionStay2D(collision);
        if (phase == Phase::Exit) handler.OnCollisionExit2D(collision);
    });
}

bool SameBody(const Collider2D& a, const Collider2D& b) {
    const Rigidbody2D* body = a.AttachedRigidbody();
    return a.GetSceneObject() == b.GetSceneObject() || (body && body == b.AttachedRigidbody());
}
}  // namespace

void Physics2DWorld::Add(Collider2D& collider) {
    if (std::find(_colliders.begin(), _colliders.end(), &collider) == _colliders.end()) {
        _colliders.emplace_back(&collider);
    }
}

void Physics2DWorld::Remove(Collider2D& collider) {
    std::erase(_colliders, Ref<Collider2D>(&collider));
    std::erase_if(_pairs, [&](const Pair& pair) { return pair.a == &collider || pair.b == &collider; });
    _report.NoteLeft(&collider);
}

void Physics2DWorld::Step() {
    // The pairs in hand are reported whole before the next step looks for its own.
    if (_report.HoldStep()) return;
    // What a contact callback destroys keeps its memory until the reports are done.
    detail::EngineScope scope;
    StepNow();
    _report.RunHeldSteps("Physics2D", [this] { StepNow(); });
}

void Physics2DWorld::StepNow() {
    std::erase_if(_colliders, [](const Ref<Collider2D>& c) { return !c; });
    std::erase_if(_pairs, [](const Pair& pair) { return !pair.a || !pair.b; });
    ++_stamp;
    const size_t known = _pairs.size();
    for (size_t i = 0; i < _colliders.size(); ++i) {
        for (size_t j = i + 1; j < _colliders.size(); ++j) {
            Collider2D& a = *_colliders[i];
            Collider2D& b = *_colliders[j];
            if (SameBody(a, b) || !Overlap(a, b)) continue;
            auto it = std::find_if(
                _pairs.begin(), _pairs.begin() + static_cast<ptrdiff_t>(known),
                [&](const Pair& p) { return (p.a == &a && p.b == &b) || (p.a == &b && p.b == &a); });
            if (it != _pairs.begin() + static_cast<ptrdiff_t>(known)) {
                it->stamp = _stamp;
            } else {
                _pairs.push_back({&a, &b, a.isTrigger || b.isTrigger, _stamp});
            }
        }
    }
    // Copies: a handler may add, remove or destroy colliders while it hears of a contact.
    _ended.clear();
    _began.clear();
    _stayed.clear();
    for (size_t i = 0; i < _pairs.size(); ++i) {
        const Pair& pair = _pairs[i];
        if (pair.stamp != _stamp) {
            _ended.push_back(pair);
        } else if (i >= known) {
            _began.push_back(pair);
        } else {
            _stayed.push_back(pair);
        }
    }
    std::erase_if(_pairs, [&](const Pair& pair) { return pair.stamp != _stamp; });
    const auto reporting = _report.Begin();
    // Enabled, and never switched off since the report began: one switched off and on again
    // meanwhile has ended the contacts in hand and begins its own at the next step.
    auto touching = [this](const Collider2D* collider) {
        return collider && collider->IsActiveAndEnabled() && !_report.LeftMeanwhile(collider);
    };
    const std::pair<const std::vector<Pair>*, Phase> phases[] = {
        {&_ended, Phase::Exit}, {&_began, Phase::Enter}, {&_stayed, Phase::Stay}};
    for (auto [pairs, phase] : phases) {
        for (const Pair& pair : *pairs) {
            // A collider switched off or destroyed by an earlier handler has ended its contacts.
            const auto live = [&] { return touching(pair.a.Get()) && touching(pair.b.Get()); };
            if (live()) Deliver(*pair.a, *pair.b, pair.trigger, phase, live);
            if (live()) Deliver(*pair.b, *pair.a, pair.trigger, phase, live);
        }
    }
}

}  // namespace platform
