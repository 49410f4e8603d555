/*
 * Checks how item lists flatten into key and blackboard pairs, how a keeper turns those pairs into
 * a table, and how customization slots take, refuse, replace and release objects. The list tests
 * work on assets built in memory, while the slot tests build scene objects and hand them to slots
 * either directly or through a handler. Replacement tests look for destroyed objects only after
 * Step, and through a Ref taken while the object was alive. Expected log lines are compared as a
 * whole list, so an extra message fails a test just as a missing one does.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/blackboards/ScriptableVariableBlackboard.h"
#include "framework/ui/InventoryRepresentationKeeper.h"
#include "framework/ui/store/CustomizationSlots.h"
#include "framework/ui/store/ItemRepresentationList.h"
#include "framework/ui/store/tests/StoreFixture.h"
#include "platform/objects/Objects.h"
#include "platform/objects/Transform.h"

namespace varnel {
namespace {

using platform::DataAsset;
using platform::SceneObject;
using testing::StoreFixture;

class RepresentationTest : public StoreFixture {
  protected:
    // Builds a fresh blackboard on each call, so two pairs with the same key still differ by their
    // data. The keeper test needs this to tell which of two "sword" entries was kept.
    ItemKPToSVBPair Pair(const std::string& key) {
        return {Item(key), DataAsset::Create<ScriptableVariableBlackboard>(key + " data")};
    }
    // Leaving out subLists gives a leaf. The result is a plain pointer, so a test can call
    // SetSubLists on it again later and close a loop.
    static ItemRepresentationList* List(std::vector<ItemKPToSVBPair> pairs,
                                        std::vector<platform::Ref<ItemRepresentationList>> subLists = {}) {
        auto* list = DataAsset::Create<ItemRepresentationList>("List");
        list->SetPairs(std::move(pairs));
        list->SetSubLists(std::move(subLists));
        return list;
    }
    // Dereferences KeyProvider unchecked, so it must not be given a pair without one.
    static std::vector<std::string> Keys(const std::vector<ItemKPToSVBPair>& pairs) {
        std::vector<std::string> keys;
        for (const auto& pair : pairs) keys.push_back(pair.KeyProvider->Key());
        return keys;
    }
};

TEST_F(RepresentationTest, AListGivesItsOwnPairsFirstThenEachSubListDepthFirst) {
    ItemRepresentationList* deep = List({Pair("d")});
    ItemRepresentationList* inner = List({Pair("b")}, {deep});
    // The walk finishes inner, with "b" and then its sublist's "d", before it turns to the sibling
    // holding "c". A level by level walk would give a, b, c, d instead.
    ItemRepresentationList* outer = List({Pair("a")}, {inner, List({Pair("c")})});
    EXPECT_EQ(Keys(outer->GetRepresentationsWithSubLists()), (std::vector<std::string>{"a", "b", "d", "c"}));

    // Closes the loop outer, inner, deep, outer. The walk has to remember the lists it has
    // visited, or it would never end; the second "a" must not appear either.
    deep->SetSubLists({outer});
    EXPECT_EQ(Keys(outer->GetRepresentationsWithSubLists()), (std::vector<std::string>{"a", "b", "d", "c"}))
        << "a list that reaches itself is not walked again";
}

TEST_F(RepresentationTest, TheKeeperKeepsTheFirstBlackboardOfAKeyAndSkipsIncompletePairs) {
    ItemKPToSVBPair first = Pair("sword");
    ItemKPToSVBPair again = Pair("sword");
    // noData has a key but no blackboard and noKey has the reverse. Neither may reach the table,
    // and dropping them must not log anything.
    ItemKPToSVBPair noData{Item("shield"), nullptr};
    ItemKPToSVBPair noKey{nullptr, DataAsset::Create<ScriptableVariableBlackboard>("Orphan")};
    ItemKPToSVBPair emptyKey = Pair("");
    InventoryRepresentationKeeper keeper;
    // The order of the lists decides which "sword" wins. The null entry stands before the list
    // with "bow", so finding "bow" shows that a null list is stepped over and does not end the
    // loop.
    keeper._itemRepresentationLists = {List({first, noData, noKey, emptyKey}), nullptr,
                                       List({again, Pair("bow")})};
    keeper.Initialize();

    std::vector<std::string> keys;
    for (const auto& [key, board] : keeper.GetDictionary()) keys.push_back(key);
    // Order counts in this comparison: the table is walked in the order of insertion. One sorted
    // by key would give "bow" first.
    EXPECT_EQ(keys, (std::vector<std::string>{"sword", "bow"}));
    // Compares addresses, so the equally named blackboard of the second pair would not pass.
    EXPECT_EQ(keeper["sword"], first.SVB.Get());
    EXPECT_FALSE(keeper.Contains("shield"));
    EXPECT_EQ(log.Messages(), (std::vector<std::string>{
                                  "Key = sword was re-added again, this should not be happening,if this was "
                                  "intentional disregard this but know that you should not do that!"}));

    // Initializes the same keeper a second time with other lists, so entries left over from the
    // first run would show.
    keeper._itemRepresentationLists = {List({Pair("gem")})};
    keeper.Initialize();
    EXPECT_FALSE(keeper.Contains("sword")) << "the table is built anew";
    EXPECT_TRUE(keeper.Contains("gem"));
}

class SlotTest : public StoreFixture {
  protected:
    // The name serves both the scene object and its new customization key.
    CustomizationObject* Object(const std::string& name) {
        auto* object = SceneObject::Create(name)->AddComponent<CustomizationObject>();
        object->_customizationKey = testing::NewKey<GenericKey>(name);
        return object;
    }
    // A skinned slot whose rig copies go under a rig with one root bone.
    SkinnedObjectCustomizationSlot* SkinnedSlot() {
        // Kept in the fixture so that a test can check that the mesh copies hang under this rig
        // and not under the slot.
        rig = SceneObject::Create("Rig");
        auto* root = SceneObject::Create("Root");
        root->GetTransform().SetParent(&rig->GetTransform());
        auto* slot = SceneObject::Create("Slot")->AddComponent<SkinnedObjectCustomizationSlot>();
        slot->_rigParent = rig;
        slot->_rootBoneTransform = &root->GetTransform();
        return slot;
    }

    // Null until SkinnedSlot has run; another call replaces it with a new rig.
    SceneObject* rig = nullptr;
};

TEST_F(SlotTest, ABasicSlotReplacesItsObjectOnlyWithAutoReplace) {
    // secondTaken is the expected answer to adding a second object while the first still occupies
    // the slot.
    struct Case {
        bool autoReplace;
        bool secondTaken;
    };
    for (const Case& c : {Case{false, false}, Case{true, true}}) {
        SCOPED_TRACE(c.autoReplace);
        auto* slot = SceneObject::Create("Slot")->AddComponent<BasicCustomizationSlot>();
        slot->_autoReplace = c.autoReplace;
        // A position away from the origin makes it visible that adding an object also moves it to
        // the slot.
        slot->GetTransform()->SetPosition({1, 2, 3});
        CustomizationObject* first = Object("Hat");
        // The Ref turns false once its object is destroyed, which the plain pointer cannot show.
        platform::Ref<CustomizationObject> firstRef(first);
        CustomizationObject* second = Object("Cap");
        EXPECT_TRUE(slot->AddCustomizationObject(*first));
        EXPECT_EQ(first->GetTransform()->Parent(), slot->GetTransform());
        EXPECT_EQ(first->GetTransform()->Position(), (platform::Vector3{1, 2, 3}));

        EXPECT_EQ(slot->AddCustomizationObject(*second), c.secondTaken);
        Step();
        // With autoReplace the first object is gone by now, so its pointer may be compared but not
        // followed.
        EXPECT_EQ(slot->CurrentOccupyingObject(), c.secondTaken ? second : first);
        EXPECT_EQ(!firstRef, c.autoReplace) << "the replaced object is destroyed";
    }
}

TEST_F(SlotTest, TheHandlerFindsTheFirstSlotOfAKeyAndAnswersWhetherItTookTheObject) {
    auto* key = DataAsset::Create<SlotKey>("Head");
    auto* missing = DataAsset::Create<SlotKey>("Feet");
    auto* first = SceneObject::Create("First")->AddComponent<BasicCustomizationSlot>();
    auto* second = SceneObject::Create("Second")->AddComponent<BasicCustomizationSlot>();
    auto* object = SceneObject::Create("Handler");
    // The handler's object stays inactive until the pair list is filled, so whatever runs on
    // activation already finds both pairs.
    object->SetActive(false);
    auto* handler = object->AddComponent<CustomizationSlotHandler>();
    // Both slots share one key. Only the first may be used, and the second must stay empty even
    // when the first is occupied.
    handler->_keySlotPairList = {{key, first}, {key, second}};
    object->SetActive(true);

    auto* hatTemplate = SceneObject::Create("Hat");
    hatTemplate->AddComponent<CustomizationObject>();
    EXPECT_TRUE(CustomizationSystemExtension::ApplyItemCustomizationToSlot(*key, *handler, *hatTemplate));
    ASSERT_NE(first->CurrentOccupyingObject(), nullptr);
    EXPECT_NE(first->CurrentOccupyingObject()->GetSceneObject(), hatTemplate) << "a copy is attached";
    EXPECT_EQ(second->CurrentOccupyingObject(), nullptr);
    // The slot's refusal is passed back as the handler's answer. Falling through to the empty
    // second slot would have given true.
    EXPECT_FALSE(handler->TryAddCustomizationObject(*key, *Object("Cap"))) << "the occupied slot refuses";

    CustomizationObject* unbound = nullptr;
    EXPECT_FALSE(handler->TryAddCustomizationObject(*missing, *Object("Boot")));
    EXPECT_FALSE(handler->TryUnbindCustomizationObject(*missing, "Boot", unbound));
    EXPECT_EQ(unbound, nullptr);
    // One message comes from the failed add and one from the failed unbind. The refusal by the
    // occupied slot logs nothing.
    EXPECT_EQ(log.Messages(),
              (std::vector<std::string>{"Slot Key Feet doesn't exist", "Slot Key Feet doesn't exist"}));
    // Remembered before the unbind, because the slot forgets its object once it hands it out.
    CustomizationObject* hat = first->CurrentOccupyingObject();
    EXPECT_TRUE(handler->TryUnbindCustomizationObject(*key, "anything", unbound))
        << "the key is not compared";
    EXPECT_EQ(unbound, hat);
    EXPECT_EQ(first->CurrentOccupyingObject(), nullptr);
    EXPECT_FALSE(handler->TryUnbindCustomizationObject(*key, "anything", unbound)) << "the slot is empty";
}

TEST_F(SlotTest, ASkinnedSlotReplaceDropsTheOldRigCopiesAndTheirBoundsBeforeMakingNewOnes) {
    SkinnedObjectCustomizationSlot* slot = SkinnedSlot();
    slot->_autoReplace = true;
    // Puts the renderer on a child of the object, as the slot is to move the meshes and not the
    // object itself to the rig. The size differs per garment, so its bounds can be recognised
    // later.
    auto skinned = [&](const std::string& name, float size) {
        CustomizationObject* object = Object(name);
        auto* mesh = SceneObject::Create(name + " mesh");
        mesh->GetTransform().SetParent(object->GetTransform());
        mesh->AddComponent<platform::SkinnedMeshRenderer>()->SetLocalBounds({{0, 0, 0}, {size, size, size}});
        return object;
    };

    CustomizationObject* shirt = skinned("Shirt", 1);
    EXPECT_TRUE(slot->TryAddCustomizationObject(*shirt));
    Step();
    ASSERT_EQ(slot->SkinnedMeshRendererObjects().size(), 1u);
    // Taken before the coat arrives, since the slot's list then holds only the new copy.
    SceneObject* oldCopy = slot->SkinnedMeshRendererObjects()[0];
    platform::Ref<SceneObject> oldCopyRef(oldCopy);
    EXPECT_EQ(oldCopy->GetTransform().Parent(), &rig->GetTransform());
    EXPECT_EQ(shirt->GetTransform()->ChildCount(), 0) << "the object's own meshes are destroyed";
    EXPECT_EQ(slot->RecordedBoundsCount(), 1u);

    CustomizationObject* coat = skinned("Coat", 2);
    EXPECT_TRUE(slot->TryAddCustomizationObject(*coat));
    Step();
    EXPECT_EQ(log.Messages(), std::vector<std::string>{"Destroyed older"});
    EXPECT_FALSE(oldCopyRef) << "the old rig copy is destroyed";
    EXPECT_EQ(slot->CurrentOccupyingObject(), coat);
    ASSERT_EQ(slot->SkinnedMeshRendererObjects().size(), 1u);
    EXPECT_EQ(slot->RecordedBoundsCount(), 1u) << "the old copy's bounds are forgotten";

    auto* renderer = slot->SkinnedMeshRendererObjects()[0]->GetComponent<platform::SkinnedMeshRenderer>();
    // Spoils the bounds so that the refresh has something to restore. The expected size 2 can come
    // only from the coat's record: the shirt had 1, and so does the value written here.
    renderer->SetLocalBounds({{5, 5, 5}, {1, 1, 1}});
    slot->RefreshLocalBounds();
    EXPECT_EQ(renderer->LocalBounds().Size(), (platform::Vector3{2, 2, 2}));
}

// A rig copy destroyed by someone else is skipped by the bounds refresh and its bounds forgotten.
TEST_F(SlotTest, ARigCopyDestroyedElsewhereIsSkippedAndForgottenByTheBoundsRefresh) {
    SkinnedObjectCustomizationSlot* slot = SkinnedSlot();
    CustomizationObject* shirt = Object("Shirt");
    SceneObject::Create("Shirt mesh", shirt->GetTransform())->AddComponent<platform::SkinnedMeshRenderer>();
    EXPECT_TRUE(slot->TryAddCustomizationObject(*shirt));
    Step();
    ASSERT_EQ(slot->RecordedBoundsCount(), 1u);
    // Destroys the copy at once and without telling the slot, which still holds a bounds record
    // for it. The refresh must cope with the dead entry, and the count falls from 1 to 0.
    platform::DestroyImmediate(slot->SkinnedMeshRendererObjects()[0]);
    slot->RefreshLocalBounds();
    EXPECT_EQ(slot->RecordedBoundsCount(), 0u);
}

}  // namespace
}  // namespace varnel
