/*
 * Builds mains and states that write what happens to them into one shared journal, so a test can
 * compare the order of begins, stops, entries and exits as plain strings. The fixture points the
 * static journal pointers at its own journal before its helpers make any object that could write
 * there. One helper builds live objects, another builds templates to be copied, and the rest
 * attach options, gather scene objects into a list or look up variables on the fixture's board.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/animation/tests/AnimationFixture.h"
#include "framework/foundation/pools/GOPoolMember.h"
#include "framework/foundation/pools/GameObjectPool.h"
#include "framework/foundation/pools/PMDefaultHandledGameObjectPool.h"
#include "framework/mains/relations/RelationObject.h"
#include "framework/states/PluggableOptions.h"
#include "platform/objects/Template.h"

namespace varnel::testing {

using Journal = std::vector<std::string>;

// The name an object was made with, without the number a pool copy gets.
inline std::string BaseName(const platform::SceneObject* object) {
    const std::string& name = object->Name();
    // A copy named "Hit 3" gives "Hit". Without a space, find returns npos and substr keeps the
    // whole name, so names passed to the helpers should hold no space of their own.
    return name.substr(0, name.find(' '));
}

// A main that journals its begins and stops, can stop itself and carries an allow-transition
// flag on a blackboard it builds at its first initialisation.
class PluggedMain : public platform::Cloneable<PluggedMain, StillActor> {
  public:
    void InitializeIfNot() override {
        // The blackboard component doubles as the mark of a finished initialisation: a second call
        // returns before it adds another or raises the count.
        if (GetSceneObject()->GetComponent<ConfigurableBlackboard>()) return;
        auto* own = GetSceneObject()->AddComponent<ConfigurableBlackboard>();
        SetVariableBlackboard(own);
        // The key is optional; without it the blackboard starts with no allow flag.
        if (allowKey) own->InsertVariable(*allowKey, allowKey->CreateVariable(false));
        ++initialized;
    }
    void Begin() override {
        journal->push_back("begin " + BaseName(GetSceneObject()));
        StillActor::Begin();
    }
    void Stop() override {
        journal->push_back("stop " + BaseName(GetSceneObject()));
        StillActor::Stop();
        // Raised last, so listeners run after the journal entry and the base stop.
        onMainStop()(*this);
    }
    // Call only after InitializeIfNot has run with allowKey set, since the variable is looked up
    // on the blackboard made there.
    void SetAllow(bool value) { allowKey->Get(VariableBlackboard())->SetValue(value); }
    bool IsInitialized() const override { return initialized > 0; }

    int initialized = 0;
    // Static, so that copies made from a template write to the same journal without any wiring of
    // their own.
    static inline Journal* journal = nullptr;
    static inline boolCVK* allowKey = nullptr;

  protected:
    void OnUpdateDataRecursively() override { journal->push_back("update " + BaseName(GetSceneObject())); }
};

// A state that journals its entries and exits and can finish itself.
class PluggedState : public platform::Cloneable<PluggedState, MonoStateComponent> {
  public:
    bool finishOnEnter = false;
    static inline Journal* journal = nullptr;

  protected:
    void OnAnyEnter() override {
        journal->push_back("enter " + BaseName(GetSceneObject()));
        // The entry is journalled first, so a state that finishes at once still shows its enter
        // before anything the finish sets off.
        if (finishOnEnter) FinishIfNot();
    }
    void OnAnyExit() override { journal->push_back("exit " + BaseName(GetSceneObject())); }
    void OnRecursiveDataUpdate(IMainBehaviour*) override {
        journal->push_back("data " + BaseName(GetSceneObject()));
    }
};

// A hero with relations and a pool keeper, and elements that run on its behalf.
class ExecutionFixture : public AnimationFixture {
  protected:
    ExecutionFixture() {
        // Each fixture points the statics at its own members again, which replaces the pointers a
        // previous test left behind.
        PluggedMain::journal = &journal;
        PluggedState::journal = &journal;
        PluggedMain::allowKey = Key<boolCVK>("allow");
        heroObject->AddComponent<RelationObject>()->_mainObject = hero;
        pools->DefaultFactory = std::make_shared<DefaultGameObjectPoolFactory>();
        hero->pool = pools;
    }
    // A scene object carrying a main.
    PluggedMain* Main(const std::string& name) {
        auto* object = platform::SceneObject::Create(name);
        auto* relations = object->AddComponent<RelationObject>();
        auto* main = object->AddComponent<PluggedMain>();
        relations->_mainObject = main;
        return main;
    }
    // A template whose copies carry a main or a state.
    platform::SceneObject* Template(const std::string& name, bool asMain) {
        platform::SceneObject* root = platform::Template::Create(name)->Root();
        root->AddComponent<GOPoolMember>();
        if (asMain) {
            // The right side of an assignment is evaluated first, so the main is added before the
            // relation object that refers to it.
            root->AddComponent<RelationObject>()->_mainObject = root->AddComponent<PluggedMain>();
        } else {
            root->AddComponent<PluggedState>();
        }
        return root;
    }
    static PluggableOptions* Options(platform::SceneObject* element, PluggableType type,
                                     bool stopIfRemoved = true) {
        auto* options = element->AddComponent<PluggableOptions>();
        options->_pluggableType = type;
        options->_stopIfRemovedFromList = stopIfRemoved;
        return options;
    }
    // Takes components and adds their scene objects. The comma fold keeps the argument order, and
    // no arguments give an empty list.
    template <class... Objects>
    static std::shared_ptr<VectorList<platform::Ref<platform::SceneObject>>> ListOf(Objects*... objects) {
        auto list = std::make_shared<VectorList<platform::Ref<platform::SceneObject>>>();
        (list->Add(objects->GetSceneObject()), ...);
        return list;
    }
    // Looks on the fixture's board, not on the blackboard a PluggedMain builds for itself.
    template <class K>
    auto* Variable(K* key) {
        return key->Get(*board);
    }

    Journal journal;
    // Member initialisers run before the constructor body, so the pool keeper exists when the body
    // gives it a factory and hands it to the hero.
    PMDefaultHandledGameObjectPool* pools =
        platform::SceneObject::Create("Pools")->AddComponent<PMDefaultHandledGameObjectPool>();
};

}  // namespace varnel::testing
