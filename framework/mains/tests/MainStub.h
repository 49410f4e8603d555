/*
 * Supplies ready-made mains and actors for tests: commands do nothing, relation queries answer
 * null or false, and events are real members to which a test can subscribe. The interface is a
 * template parameter, so the same base answers serve any interface derived from the main one, and
 * the actor stub adds the actor's part on top. Accessors return references to public fields, so a
 * test can inspect or change that state directly.
 */
#pragma once

#include <vector>

#include "framework/mains/IActor.h"
#include "framework/mains/IMainBehaviour.h"

namespace varnel::testing {

// The members every main answers, for test mains that are little more than their identity.
template <class Interface, MainTypes Type, bool OwnsItsBlackboard = false>
class MainStub : public Interface {
  public:
    bool OwnsBlackboard() const override { return OwnsItsBlackboard; }
    MainTypes MainType() const override { return Type; }
    void InitializeIfNot() override {}
    void PreparePrefabData() override {}
    // Hands out the stored vector itself, so entries added through the reference stay for later
    // calls.
    std::vector<DataSetInfo>& DataSetInfos() override { return infos; }
    IMainBehaviour::MainEvent& requestRemoveData() override { return removeData; }

    std::vector<DataSetInfo> infos;
    IMainBehaviour::MainEvent removeData;
};

// An actor with no relations; the test gives its blackboard, movement transform and Begin.
class ActorStub : public MainStub<IActor, MainTypes::Actor, true> {
  public:
    void PrepareDataIfNot() override {}
    bool ContainsKey(const RelationKey&) const override { return false; }
    IRelationObject* GetRelation(const RelationKey&) const override { return nullptr; }
    IMainBehaviour* OwnerMain() const override { return nullptr; }
    IActor* OwnerActor() const override { return nullptr; }
    GOPoolMember* PoolMember() const override { return nullptr; }
    void SetMovementTransform(platform::Transform*) override {}
    bool IsFinishing() const override { return false; }
    // Neither Stop nor Finish raises the events below.
    void Stop() override {}
    void Finish() override {}
    ActorEvent& onActorDestroyed() override { return destroyed; }
    ActorEvent& onActorStopped() override { return stopped; }
    ActorEvent& onActorBegin() override { return begun; }

    ActorEvent destroyed;
    ActorEvent stopped;
    ActorEvent begun;
};

}  // namespace varnel::testing
