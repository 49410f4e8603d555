/*
 * Checks the way a data set travels from an installer field into a main or a global slot, and back
 * out through a getter field. Installers hold their data set themselves and register it by type,
 * by key or by index; getters resolve an address such as the main itself, its user or a relative,
 * and remember the last find. The expectations compare addresses, so they show which object was
 * found and not what it holds. Since the mains point at data sets that live in the test bodies,
 * each test that makes mains ends by destroying them. Failures to resolve are read from the
 * captured error log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/blackboards/ConfigurableBlackboard.h"
#include "framework/mains/datasets/KespDataSetFields.h"
#include "framework/mains/datasets/MBDataSet.h"
#include "framework/mains/datasets/MBDataSetManifest.h"
#include "framework/mains/datasets/RodiAwakeDataSetInstaller.h"
#include "framework/mains/datasets/RodiVariableDataSet.h"
#include "framework/mains/tests/StillActor.h"
#include "platform/core/Errors.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/Objects.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/WorldFixture.h"

namespace varnel {
namespace {

// The data set type most tests install and look up. Instances are told apart by address alone, so
// no test needs to fill one.
class Power : public MBDataSet<Power> {
  public:
    int level = 0;
};

// Installs one data set through an installer field, into a main or globally.
class PowerManifest : public platform::Cloneable<PowerManifest, MBDataSetManifest> {
  public:
    // A non-null main sends the data set into that main. The counter goes up on each call, so a
    // repeated install shows up as 2 even though the slot would look the same.
    void OnInstallManifestData(IMainBehaviour& main) override {
        ++installs;
        power.InstallField(&main);
    }
    // The null main is what selects the global slots in the installer field.
    void OnInstallGlobalManifestData() override {
        ++installs;
        power.InstallField(nullptr);
    }
    // The installed data set lives inside this component, so the manifest object has to outlive
    // the lookups that expect its address.
    KespDataSetInstaller<Power> power;
    int installs = 0;
};

class DataSetFieldsTest : public platform::testing::WorldFixture {
  protected:
    // Each main is remembered in `made`, which is how DestroyMains finds it later.
    testing::StillActor* Main(const std::string& name) {
        made.push_back(platform::SceneObject::Create(name)->AddComponent<testing::StillActor>());
        return made.back();
    }
    // The mains release their data sets, which the test body owns, before the body ends.
    void DestroyMains() {
        for (testing::StillActor* main : made) platform::DestroyImmediate(main->GetSceneObject());
        // Emptied because a test may call this more than once, as the loop over three moments
        // does; otherwise the next call would go over mains that are already destroyed.
        made.clear();
    }
    // The ID is set in the creation callback, and it is this string that lookups such as
    // GetDataSet<Power>("Boost") use, not the key asset.
    static GenericKey* Key(const std::string& id) {
        return platform::DataAsset::Create<GenericKey>(id, [&](GenericKey& k) { k.SetID(id); });
    }
    platform::testing::LogCapture log;
    std::vector<testing::StillActor*> made;
};

TEST_F(DataSetFieldsTest, AnInstallerPutsItsDataSetWhereItsTypeSays) {
    testing::StillActor* main = Main("M");
    KespDataSetInstaller<Power> direct, keyed, first, second;
    keyed._installType = DataSetInstallType::Dictionary;
    keyed.Key = Key("Boost");
    // Two installers of this type are needed to tell an index lookup from a plain one.
    first._installType = second._installType = DataSetInstallType::Index;
    // The order decides the indexes: `first` is installed before `second`, so they get 0 and 1.
    // The direct and the keyed installs take no index, or `second` would not be found at 1.
    for (auto* installer : {&direct, &keyed, &first, &second}) installer->InstallField(main);
    EXPECT_EQ(&main->GetDataSet<Power>(), &direct.DataSet);
    EXPECT_EQ(&main->GetDataSet<Power>("Boost"), &keyed.DataSet);
    EXPECT_EQ(&main->GetDataSet<Power>(1), &second.DataSet);
    EXPECT_EQ(direct.DataSet.Main(), main);
    DestroyMains();
}

TEST_F(DataSetFieldsTest, WithoutAMainAnInstallerFillsTheGlobalSlotsButNoIndex) {
    KespDataSetInstaller<Power> direct, keyed, indexed;
    keyed._installType = DataSetInstallType::Dictionary;
    keyed.Key = Key("Boost");
    indexed._installType = DataSetInstallType::Index;
    // All three installs run with no main. The direct and keyed ones have a global counterpart to
    // fill, the indexed one has none.
    for (auto* installer : {&direct, &keyed, &indexed}) installer->InstallField(nullptr);
    EXPECT_EQ(GlobalDataSets::GetDataSet<Power>(), &direct.DataSet);
    EXPECT_EQ(&GlobalDataSets::GetDataSet<Power>("Boost"), &keyed.DataSet);
    // A globally installed data set belongs to no main, unlike the one in the test above.
    EXPECT_EQ(direct.DataSet.Main(), nullptr);
    // Exactly one message, from the indexed installer; the other two installs log nothing.
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"Not Supported"});
}

TEST_F(DataSetFieldsTest, AGetterReadsTheAddressedMainOrTheGlobalSlot) {
    testing::StillActor* user = Main("User");
    testing::StillActor* used = Main("Used");
    KespMainUsedMainDataSet usedBy, usedByNobody;
    // The chain of users is Used, then User, then nobody. It is one step long, so FromUser and
    // FinalUser end at the same main and both cases below expect `users`.
    usedBy.SetUser(user);
    MBDataSetRegistry<KespMainUsedMainDataSet>::AddData(*used, usedBy);
    // This data set has no user set, which ends the chain at User.
    MBDataSetRegistry<KespMainUsedMainDataSet>::AddData(*user, usedByNobody);
    Power own, users, global;
    MBDataSetRegistry<Power>::AddData(*used, own);
    MBDataSetRegistry<Power>::AddData(*user, users);
    GlobalDataSets::SetDataSet<Power>(&global);

    struct Case {
        DataSetAddressType address;
        Power* expected;
    };
    for (const Case& c : std::vector<Case>{{DataSetAddressType::Self, &own},
                                           {DataSetAddressType::FromUser, &users},
                                           {DataSetAddressType::FinalUser, &users},
                                           {DataSetAddressType::Global, &global}}) {
        // A new getter for each case, so a find from the case before cannot make this one pass.
        KespDataSetGetter<Power> getter;
        getter._addressType = c.address;
        EXPECT_EQ(getter.GetDataSet(*used), c.expected) << static_cast<int>(c.address);
        // Data() gives back the result of the last GetDataSet without being told the main again.
        EXPECT_EQ(getter.Data(), c.expected);
    }
    EXPECT_TRUE(log.Errors().empty());
    DestroyMains();
}

TEST_F(DataSetFieldsTest, AGetterReadsTheRelativeAtItsStackOfTheMainOrOfItsUser) {
    testing::StillActor* self = Main("Self");
    testing::StillActor* user = Main("User");
    testing::StillActor* selfRelative = Main("SelfRelative");
    testing::StillActor* userRelative = Main("UserRelative");
    auto* holds = platform::DataAsset::Create<RelationKey>("Holds");
    auto* stack = platform::DataAsset::Create<KespAssetRelationStack>("HeldStack");
    // A stack with one step: following it from a main means taking that main's "Holds" relative.
    stack->_stack = {holds};
    KespMainUsedMainDataSet usedBy;
    usedBy.SetUser(user);
    MBDataSetRegistry<KespMainUsedMainDataSet>::AddData(*self, usedBy);
    KespRelationDataSet relations[4];
    testing::StillActor* owners[4] = {self, user, selfRelative, userRelative};
    // All four mains get a relation data set of their own, in the order of `owners`, so
    // relations[0] belongs to self and relations[1] to user.
    for (int i = 0; i < 4; ++i) relations[i].InstallToMain(*owners[i]);
    // The same key leads to different mains depending on where the walk starts: from self to
    // SelfRelative, from user to UserRelative.
    relations[0].TryAddRelation(*holds, *selfRelative);
    relations[1].TryAddRelation(*holds, *userRelative);
    Power selfRelatives, usersRelatives;
    MBDataSetRegistry<Power>::AddData(*selfRelative, selfRelatives);
    MBDataSetRegistry<Power>::AddData(*userRelative, usersRelatives);

    struct Case {
        DataSetAddressType address;
        KespAssetRelationStack* stack;
        Power* expected;
    };
    // FromRelative starts at self and ends at SelfRelative. FromUserRelative first steps to self's
    // user and then follows the stack to UserRelative. With a null stack the getter returns null
    // and, as the log check below shows, reports no error.
    for (const Case& c : std::vector<Case>{{DataSetAddressType::FromRelative, stack, &selfRelatives},
                                           {DataSetAddressType::FromUserRelative, stack, &usersRelatives},
                                           {DataSetAddressType::FromRelative, nullptr, nullptr}}) {
        KespDataSetGetter<Power> getter;
        getter._addressType = c.address;
        getter._relationStack = c.stack;
        EXPECT_EQ(getter.GetDataSet(*self), c.expected) << static_cast<int>(c.address);
    }
    EXPECT_TRUE(log.Errors().empty());
    DestroyMains();
}

TEST_F(DataSetFieldsTest, AGetterThatCannotResolveLogsAndKeepsItsLastFind) {
    testing::StillActor* main = Main("M");
    Power own;
    MBDataSetRegistry<Power>::AddData(*main, own);
    // The main has a user data set but no user in it, so a walk along its users ends at once.
    KespMainUsedMainDataSet nobody;
    MBDataSetRegistry<KespMainUsedMainDataSet>::AddData(*main, nobody);
    KespDataSetGetter<Power> getter;
    // This successful find is the one Data() has to keep through both failures below.
    ASSERT_EQ(getter.GetDataSet(*main), &own);

    // A global address combined with an index cannot be resolved: the getter returns null and logs
    // "Not supported!".
    getter._addressType = DataSetAddressType::Global;
    getter._installType = DataSetInstallType::Index;
    EXPECT_EQ(getter.GetDataSet(*main), nullptr);
    getter._addressType = DataSetAddressType::UserOfUser;
    // Two steps along the users are asked for where not even one exists, so the result is null
    // with "Depth not found!". The install type is still Index, yet the depth is the only thing
    // reported.
    getter._userDepth = 2;
    EXPECT_EQ(getter.GetDataSet(*main), nullptr);
    // A failed lookup returns null to its caller but does not clear the remembered find.
    EXPECT_EQ(getter.Data(), &own);
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"Not supported!", "Depth not found!"}));

    // A copy carries the address, not the find.
    KespDataSetGetter<Power> copy(getter);
    EXPECT_EQ(copy._userDepth, 2);
    EXPECT_EQ(copy.Data(), nullptr);
    DestroyMains();
}

TEST_F(DataSetFieldsTest, AVariableDataSetIsHeardOnlyWhenItsObjectChanges) {
    testing::StillActor* main = Main("Body");
    auto* upper = platform::SceneObject::Create("Upper");
    auto* lower = platform::SceneObject::Create("Lower");
    RodiVariableDataSet<platform::Ref<platform::SceneObject>> body;
    // Written straight to the field before anyone listens; the later SetValue calls compare
    // against this object.
    body._value = upper;
    body.InstallToMain(*main);
    std::vector<std::string> heard;
    body.onValueChanged().Add(this, "changed",
                              [&](IMainBehaviour* owner, const platform::Ref<platform::SceneObject>& old,
                                  const platform::Ref<platform::SceneObject>& now) {
                                  heard.push_back(owner->Name() + ":" + old->Name() + ">" + now->Name());
                              });
    // Setting the object that is already held raises nothing, so only the change from Upper to
    // Lower is heard.
    body.SetValue(upper);
    body.SetValue(lower);
    EXPECT_EQ(heard, std::vector<std::string>{"Body:Upper>Lower"});
    // The main files the data set under its full type, template argument included.
    EXPECT_EQ(&main->GetDataSet<RodiVariableDataSet<platform::Ref<platform::SceneObject>>>(), &body);
    DestroyMains();
}

TEST_F(DataSetFieldsTest, AnAwakeInstallerInstallsOnceIntoItsMainWhenTheMainAllowsIt) {
    enum class When { Initialized, Later, Global };
    for (When when : {When::Initialized, When::Later, When::Global}) {
        testing::StillActor* main = Main("Main");
        // In this case the main is ready before the installer wakes, so the install can happen at
        // once.
        if (when == When::Initialized) main->InitializeIfNot();
        auto* manifest = platform::SceneObject::Create("Manifests")->AddComponent<PowerManifest>();
        platform::SceneObject* holder = platform::SceneObject::Create("Installer");
        // The holder is inactive while its component is added and its fields are set. Activating
        // it further down is what wakes the installer, which by then sees its parent, its manifest
        // and the global flag.
        holder->SetActive(false);
        holder->GetTransform().SetParent(main->GetTransform());
        auto* installer = holder->AddComponent<RodiAwakeDataSetInstaller>();
        installer->_manifestGO = manifest->GetSceneObject();
        installer->_installGlobal = when == When::Global;
        holder->SetActive(true);
        // Taken right after waking, to separate an install done by waking from one done by the
        // event: 1 for Initialized and Global, 0 for Later.
        const int atAwake = manifest->installs;
        // Raised twice on purpose of the count: for Later the first raise takes it from 0 to 1 and
        // the second must leave it there, while in the other two cases it stays at 1 throughout.
        main->onAllowAdditionalDataOnInitialize().Raise(*main);
        main->onAllowAdditionalDataOnInitialize().Raise(*main);
        EXPECT_EQ(atAwake, when == When::Later ? 0 : 1);
        EXPECT_EQ(manifest->installs, 1);
        EXPECT_TRUE(manifest->IsInstalled());
        if (when == When::Global) {
            EXPECT_EQ(GlobalDataSets::GetDataSet<Power>(), &manifest->power.DataSet);
            // A global install leaves the main without the data set, although the installer sits
            // below that main.
            EXPECT_EQ(main->TryGetDataSet<Power>(), nullptr);
        } else {
            EXPECT_EQ(main->TryGetDataSet<Power>(), &manifest->power.DataSet);
        }
        DestroyMains();
    }
}

}  // namespace
}  // namespace varnel
