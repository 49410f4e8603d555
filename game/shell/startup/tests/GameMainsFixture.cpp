// The game mains' fixture body, compiled once for every test file that uses it.
#include "game/shell/startup/tests/GameMainsFixture.h"

#include "platform/objects/DataAsset.h"

namespace qv::testing {

using platform::SceneObject;

void NotingState::OnAnyEnter() { Note("enter"); }
void NotingState::OnAnyExit() { Note("exit"); }

// Writes lines such as "enter running", the action followed by the object's name. Tests compare
// these strings, so the names given to the state objects are part of what they expect.
void NotingState::Note(const std::string& what) {
    if (journal) journal->push_back(what + " " + GetSceneObject()->Name());
}

NotingState* GameMainsFixture::State(SceneObject& owner, const std::string& name) {
    // A child of the main's object, so that copying the main copies its states too and the copy's
    // references can be remapped to them.
    auto* state = SceneObject::Create(name, &owner.GetTransform())->AddComponent<NotingState>();
    state->journal = &journal;
    return state;
}

QVMain* GameMainsFixture::MakeQVMain(bool beginOnStart) {
    auto* object = SceneObject::Create("Main");
    object->SetActive(false);
    auto* main = object->AddComponent<QVMain>();
    main->_beginOnStart = beginOnStart;
    main->_initialize = State(*object, "initialize");
    main->_running = State(*object, "running");
    object->SetActive(true);
    return main;
}

TamsuMain* GameMainsFixture::MakeTamsu(varnel::GenericKey* archetype, const std::string& name) {
    auto* object = SceneObject::Create(name);
    // Waking files the main under its archetype ID, so the object stays inactive until the
    // archetype is set.
    object->SetActive(false);
    auto* main = object->AddComponent<TamsuMain>();
    main->_archetypeID = archetype;
    // With _beginOnStart left false, the main waits for a flow or a test to begin it.
    main->_running = State(*object, "running");
    object->SetActive(true);
    return main;
}

varnel::GenericKey* GameMainsFixture::Key(const std::string& id) {
    return platform::DataAsset::Create<varnel::GenericKey>(id, [&](varnel::GenericKey& k) { k._id = id; });
}

}  // namespace qv::testing
