// The locomotion styles' fixture body, compiled once for every test file that uses it.
#include "game/possession/styles/tests/LocomotionStylesFixture.h"

#include <utility>

#include "framework/foundation/pools/GOPoolMember.h"
#include "game/possession/AgentManifest.h"
#include "platform/core/Boxed.h"
#include "platform/objects/DataAsset.h"

namespace qv::testing {

// The journal pointer is copied along with the probe, so clones made from a style template write
// into the same journal as the original. A probe without one stays silent.
void Probe::OnAnyEnter() {
    if (journal) journal->push_back("+" + GetSceneObject()->Name());
}

void Probe::OnAnyExit() {
    if (journal) journal->push_back("-" + GetSceneObject()->Name());
}

LocomotionStylesFixture::LocomotionStylesFixture() {
    mode = SceneKey<varnel::stringCVK>("StyleMode");
    // The order is equipment, base, upper. EnterSelection picks the defaults by these positions
    // and Published lists its names in the same order.
    defaults = {ProbeNamed("DefaultEquipment"), ProbeNamed("DefaultBase"), ProbeNamed("DefaultUpper")};
}

Probe* LocomotionStylesFixture::ProbeNamed(const std::string& name, platform::Transform* parent) {
    auto* probe = platform::SceneObject::Create(name, parent)->AddComponent<Probe>();
    probe->journal = &journal;
    return probe;
}

// Builds a template that the selection state can borrow and give back: without the pool member,
// ReturnInstance would have nothing to call. Style("A", {true}) carries one probe, "A.Equipment",
// and its two empty slots make the selection fall back to the defaults.
platform::Template* LocomotionStylesFixture::Style(const std::string& name, Slots slots) {
    auto* prefab = platform::DataAsset::Create<platform::Template>(name);
    prefab->Root()->AddComponent<varnel::GOPoolMember>();
    auto* style = prefab->Root()->AddComponent<QVEquipmentStyle>();
    platform::Transform* root = &prefab->Root()->GetTransform();
    // The probes hang below the template's root, so they belong to the hierarchy that is cloned
    // for an instance.
    if (slots.equipment) style->_equipment = ProbeNamed(name + ".Equipment", root);
    if (slots.base) style->_baseBodyGroundedMovement = ProbeNamed(name + ".Base", root);
    if (slots.upper) style->_upperBodyGroundedMovement = ProbeNamed(name + ".Upper", root);
    return prefab;
}

// Must run before the helpers that reach through agent, such as Usage, SetMode and EnterSelection.
// The setups go in through the manifest, so the start index is in place when the agent is built.
void LocomotionStylesFixture::MakeAgent(std::vector<LocomotionSetup> ground,
                                        std::vector<LocomotionSetup> interaction, int start) {
    agent = scene.Agent("Agent", {0, 1, 0}, "Enemy", [&](AgentManifest& m) {
        m._groundedStyleData._locomotionSetups = std::move(ground);
        m._groundedStyleData._currentLocomotionIndex = start;
        m._interactionStyleData._locomotionSetups = std::move(interaction);
    });
}

void LocomotionStylesFixture::FollowModeVariable(StyleModeField& field) {
    field.Key = mode;
    // The variable is written once for the fixture. A second field joining later must not put back
    // the starting mode after SetMode has changed it.
    if (!modeSet)
        agent->_blackboard->SetValueOrCreateNewAndSet(*mode, platform::Boxed(std::string("LocomotionStyle")));
    modeSet = true;
}

// Needs FollowModeVariable to have run first, since that call creates the variable.
void LocomotionStylesFixture::SetMode(const std::string& value) {
    agent->_blackboard->Get<std::string>(*mode)->SetValue(value);
}

// All fields are filled before CheckoutEnter, because entry resolves the mode and publishes the
// first style at once. In the variable case a fresh field replaces the direct one, so the key
// comes from the blackboard and can change while the state runs.
AgentLocomotionStyleSelectionState* LocomotionStylesFixture::EnterSelection(bool modeVariable) {
    auto* s = platform::SceneObject::Create("Selection")->AddComponent<AgentLocomotionStyleSelectionState>();
    s->_defaultEquipmentState = defaults[0];
    s->_defaultBaseBodyGroundedState = defaults[1];
    s->_defaultUpperBodyGroundedState = defaults[2];
    s->_locomotionMode = StyleModeField(varnel::VariableFieldOptions::Direct, "LocomotionStyle");
    if (modeVariable) {
        s->_locomotionMode = StyleModeField();
        FollowModeVariable(s->_locomotionMode);
    }
    s->CheckoutEnter(agent);
    return s;
}

// An empty slot shows as "none", so a test can tell a slot never published from one holding a
// default.
std::vector<std::string> LocomotionStylesFixture::Published(const std::string& key) {
    auto& u = Usage(key);
    return {NameOf(u.CurrentEquipmentState()), NameOf(u.CurrentBaseBodyGroundedState()),
            NameOf(u.CurrentUpperBodyGroundedState())};
}

}  // namespace qv::testing
