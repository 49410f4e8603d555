/*
 * Covers relation data sets, which list other mains under keys for their owner, and the tag
 * checker, which follows such a listing to another main and asks for its tags. The fixture turns
 * each relation event of the owner's data set into a line of text, so one comparison covers what
 * happened, how often and in which order. Tests install a data set on the owner, change relations
 * through it and read the lists back.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/mains/datasets/KespMainUsedMainDataSet.h"
#include "framework/mains/datasets/KespRelationDataSet.h"
#include "framework/mains/datasets/MBDataSetRegistry.h"
#include "framework/mains/relations/KespAddressField.h"
#include "framework/mains/tests/StillActor.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/SceneObject.h"
#include "platform/testing/WorldFixture.h"

namespace varnel {
namespace {

using testing::StillActor;
using Strings = std::vector<std::string>;

// Mains with relation data sets; every relation event of the owner's data set is in the journal.
// The mains go with the world, before the data sets.
class RelationDataSetTest : public platform::testing::WorldFixture {
  protected:
    RelationDataSetTest() {
        // Set before any relation is made, because the journal compares each event's sender with
        // it.
        owner = Main("Owner");
        relations.onAddedRelation().Add(nullptr, 1, Note("added"));
        relations.onRemoveRelation().Add(nullptr, 2, Note("removed"));
    }
    // This body runs before the members are destroyed. Left to the base class, the world and its
    // mains would go only after the data sets.
    ~RelationDataSetTest() override { world.reset(); }

    StillActor* Main(const std::string& name) {
        return platform::SceneObject::Create(name)->AddComponent<StillActor>();
    }
    // The returned function reads owner and journal when the event is raised, not when it is made.
    // An entry reads "added Sword as Weapon"; a sender other than the owner would add to the text
    // and fail the comparison.
    std::function<void(const KespRelationEventArgs&)> Note(const char* what) {
        return [this, what](const KespRelationEventArgs& args) {
            journal.push_back(std::string(what) + " " + args.Relative->GetSceneObject()->Name() + " as " +
                              args.RelationKey->Name() + (args.EventSender == owner ? "" : " by another"));
        };
    }
    // Unwraps the listed references into plain pointers, so that a list can be compared with the
    // expected mains directly.
    static std::vector<IMainBehaviour*> Listed(const KespRelationDataSet& data, const RelationKey& key) {
        std::vector<IMainBehaviour*> mains;
        for (const auto& relative : data.GetRelationRelativeList(key)) mains.push_back(relative.Get());
        return mains;
    }

    RelationKey* weapon = platform::DataAsset::Create<RelationKey>("Weapon");
    RelationKey* mount = platform::DataAsset::Create<RelationKey>("Mount");
    StillActor* owner = nullptr;
    KespRelationDataSet relations;
    KespRelationDataSet otherRelations;
    KespMainUsedMainDataSet usedBy;
    Strings journal;
};

TEST_F(RelationDataSetTest, AddingRaisesOnceAndRemovingARelativeLeavesEveryKeyInRecordedOrder) {
    relations.InstallToMain(*owner);
    StillActor* sword = Main("Sword");
    StillActor* horse = Main("Horse");
    relations.TryAddRelation(*weapon, *sword);
    // The same pair again gives no event and no second listing. The same relative under another
    // key, as in the next line, counts as a new relation.
    relations.TryAddRelation(*weapon, *sword);
    relations.TryAddRelation(*mount, *sword);
    relations.TryAddRelation(*weapon, *horse);
    EXPECT_EQ(journal, (Strings{"added Sword as Weapon", "added Sword as Mount", "added Horse as Weapon"}));
    EXPECT_EQ(Listed(relations, *weapon), (std::vector<IMainBehaviour*>{sword, horse}));
    EXPECT_TRUE(relations.ContainsRelativeInRelation(*mount, *sword));
    EXPECT_FALSE(relations.ContainsRelativeInRelation(*mount, *horse));

    journal.clear();
    relations.TryRemoveRelation(*mount, *horse);  // listed, but not under this key
    relations.TryRemoveRelative(*Main("Stranger"));
    EXPECT_TRUE(journal.empty());
    // Takes the relative out from under each of its keys, with one event for each, in the order in
    // which the relations were made: Weapon, then Mount.
    relations.TryRemoveRelative(*sword);
    EXPECT_EQ(journal, (Strings{"removed Sword as Weapon", "removed Sword as Mount"}));
    EXPECT_EQ(Listed(relations, *weapon), std::vector<IMainBehaviour*>{horse});
    EXPECT_TRUE(relations.ContainsRelation(*mount)) << "a key once used stays";
    EXPECT_TRUE(Listed(relations, *mount).empty());
    // The key is still known but lists nobody, so the address leads to no main.
    EXPECT_EQ(relations.GetRelativeAtAddress({mount}), nullptr);

    journal.clear();
    relations.TryRemoveRelative(*sword);
    EXPECT_TRUE(journal.empty()) << "its record is empty now";
    relations.TryAddRelation(*mount, *sword);
    EXPECT_EQ(journal, Strings{"added Sword as Mount"}) << "and it can come back";
}

TEST_F(RelationDataSetTest, InitialRelationsAreMadeInOrderWhenTheDataSetIsInstalled) {
    StillActor* sword = Main("Sword");
    StillActor* horse = Main("Horse");
    // The second entry names an object without a main. It is skipped with one error and the
    // entries after it are still handled, so four entries make three relations.
    relations._initialRelations = {{weapon, sword->GetSceneObject()},
                                   {mount, platform::SceneObject::Create("Plain")},
                                   {mount, horse->GetSceneObject()},
                                   {weapon, horse->GetSceneObject()}};
    MBDataSetRegistry<KespRelationDataSet>::AddData(*owner, relations);
    EXPECT_EQ(journal, (Strings{"added Sword as Weapon", "added Horse as Mount", "added Horse as Weapon"}));
    EXPECT_EQ(Listed(relations, *weapon), (std::vector<IMainBehaviour*>{sword, horse}));
    EXPECT_EQ(log.Errors(), Strings{"An initial relation needs a key and an instance with a main"});

    // A copy carries what was authored, none of the relations made.
    KespRelationDataSet copy(relations);
    // All four authored entries are copied, including the one that could not be made.
    EXPECT_EQ(copy.InitialRelations().size(), 4u);
    EXPECT_FALSE(copy.ContainsRelation(*weapon));
}

TEST_F(RelationDataSetTest, ATagCheckerAsksTheAddressedMainOnceItIsInitialised) {
    StillActor* sword = Main("Sword");
    relations.InstallToMain(*owner);
    otherRelations.InstallToMain(*sword);
    relations.TryAddRelation(*weapon, *sword);
    auto* stack = platform::DataAsset::Create<KespAssetRelationStack>("WeaponStack");
    // A path of one key: from the asking main, through Weapon, to the sword.
    stack->_stack = {weapon};
    auto* sharp =
        platform::DataAsset::Create<GenericKey>("Sharp", [](GenericKey& key) { key._id = "Sharp"; });
    sword->_tagKeys = {sharp};

    KespTagChecker checker;
    checker._checkedTag = sharp;
    checker._addressType = RodiEventAddressType::FromRelative;
    checker._relationStack = stack;
    EXPECT_TRUE(checker.ShowRelationStack());
    // The address resolves before the sword is initialised, so the false answer in the next line
    // comes from the tag check and not from the path.
    EXPECT_EQ(checker.GetAddressMain(owner), sword);
    EXPECT_FALSE(checker.ContainsTag(owner)) << "not initialised yet";
    sword->InitializeIfNot();
    EXPECT_TRUE(checker.ContainsTag(owner));
    checker._addressType = RodiEventAddressType::Self;
    // Initialised first, so that the false answer below means the owner lacks the tag and not that
    // it is unprepared.
    owner->InitializeIfNot();
    EXPECT_FALSE(checker.ContainsTag(owner));
    EXPECT_FALSE(checker.ShowRelationStack());
    checker._addressType = RodiEventAddressType::FromUserRelative;
    // Installs the data set that would name a user but sets none, so this address leads nowhere.
    MBDataSetRegistry<KespMainUsedMainDataSet>::AddData(*owner, usedBy);
    EXPECT_FALSE(checker.ContainsTag(owner)) << "no user, no main to ask";
    checker._checkedTag = nullptr;
    // Returns to the address that answered true above, so the missing tag is the only difference.
    checker._addressType = RodiEventAddressType::FromRelative;
    EXPECT_FALSE(checker.ContainsTag(owner));
}

}  // namespace
}  // namespace varnel
