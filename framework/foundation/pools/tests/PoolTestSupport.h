/*
 * Supplies pool tests with a listener component that records pool callbacks as text and a fixture
 * that builds templates and pools. A test makes a template with MakeTemplate, passes it to
 * MakePool and reaches the member component of a copy through MemberOf. The pools of one fixture
 * share a single parent object.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/foundation/pools/GOPoolMember.h"
#include "framework/foundation/pools/GameObjectPool.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Template.h"
#include "platform/objects/Transform.h"
#include "platform/testing/WorldFixture.h"

namespace varnel::testing {

inline platform::Vector3 V3(float x, float y, float z) { return {x, y, z}; }

// Writes every pool step it hears into a shared journal: "<object> <step>".
class PoolStepJournal : public platform::Cloneable<PoolStepJournal>,
                        public IGameObjectPoolInstantiateListener,
                        public IGameObjectPoolRegisterListener,
                        public IGameObjectPoolRetrieveListener,
                        public IGameObjectPoolReturnedListener,
                        public IGameObjectPoolUnregisterListener {
  public:
    // Without a journal the component still listens, but Write drops each step.
    explicit PoolStepJournal(std::shared_ptr<std::vector<std::string>> journal = {})
        : _journal(std::move(journal)) {}

    void OnInstantiatedByGameObjectPool() override { Write("instantiated"); }
    void OnRegisteredToGameObjectPool(bool startsActive) override {
        Write(startsActive ? "registered active" : "registered inactive");
    }
    void OnRetrievedFromGameObjectPool() override { Write("retrieved"); }
    void OnReturnedToGameObjectPool() override { Write("returned"); }
    void OnUnregisterFromGameObjectPool() override { Write("unregistered"); }

  private:
    void Write(const std::string& step) {
        if (_journal) _journal->push_back(step);
    }
    // Listeners holding the same pointer append to one list, so the order of steps across several
    // objects can be compared.
    std::shared_ptr<std::vector<std::string>> _journal;
};

class PoolFixture : public platform::testing::WorldFixture {
  protected:
    platform::Template* MakeTemplate(const std::string& name,
                                     const std::function<void(GOPoolMember&)>& configure = {}) {
        auto* made = platform::Template::Create(name);
        auto* member = made->Root()->AddComponent<GOPoolMember>();
        // Runs once the member component exists and before the template is returned, so the
        // settings are in place before a pool is built from it.
        if (configure) configure(*member);
        return made;
    }

    std::shared_ptr<GameObjectPool> MakePool(platform::Template* made, int initialCount,
                                             const SceneObjectList& taken = {}) {
        // Made on the first call and reused afterwards, so a test may also set its own parent
        // beforehand.
        if (!parent) parent = platform::SceneObject::Create("Pool Parent");
        auto pool = GameObjectPool::Create();
        pool->Initialize(&parent->GetTransform(), made->Root(), taken, initialCount);
        return pool;
    }

    // The component is dereferenced unchecked, so the object must carry a GOPoolMember, as the
    // root made by MakeTemplate does.
    static GOPoolMember& MemberOf(platform::SceneObject* object) {
        return *object->GetComponent<GOPoolMember>();
    }

    platform::SceneObject* parent = nullptr;
};

}  // namespace varnel::testing
