/*
 * Runs one data set operation per table row while a listener destroys the character in the middle
 * of it. Every row gets a fresh character whose component owns four data sets, so they are
 * destroyed under the operation that is still raising events. The row's run function subscribes
 * the destroying listener first, then journal listeners on other events, and finally performs the
 * operation. Afterwards the object must be gone, the journal must hold the expected events and the
 * log must have no errors.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/character/RodiDisableReceiverDataSet.h"
#include "framework/character/RodiGeneralAbilityDataSet.h"
#include "framework/character/RodiLivingDataSet.h"
#include "framework/character/RodiNumericAttributeDataSet.h"
#include "framework/mains/datasets/MBDataSetManifest.h"
#include "framework/mains/tests/StillActor.h"
#include "platform/core/LifetimeToken.h"
#include "platform/core/Ref.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/Objects.h"
#include "platform/testing/WorldFixture.h"

namespace varnel {
namespace {

// The data sets of one character, held by a component of its object: they go with the object.
class OwnedCharacterData : public platform::Cloneable<OwnedCharacterData, MBDataSetManifest> {
  public:
    // The data sets are initialised only after all four are installed, so an initialisation that
    // looks up one of the others on the main can find it.
    void OnInstallManifestData(IMainBehaviour& main) override {
        InstallData(main, health);
        InstallData(main, disable);
        InstallData(main, living);
        InstallData(main, ability);
        for (IMBDataSet* data : std::vector<IMBDataSet*>{&health, &disable, &living, &ability})
            data->InitializeData(&main);
    }
    // Current, maximum and minimum. Starting at 50 leaves room for the rows below to change one
    // value without touching the others.
    RodiNumericAttributeDataSet health{50, 100, 0};
    RodiDisableReceiverDataSet disable;
    RodiLivingDataSet living;
    RodiGeneralAbilityDataSet ability;
};

using DataSetRaisesTest = platform::testing::WorldFixture;

// A listener of one of a data set's events destroys the character at once, outside a frame: the
// operation ends cleanly and its later events still go out.
TEST_F(DataSetRaisesTest, AListenerThatDestroysTheCharacterAtOnceLeavesTheOperationToEndCleanly) {
    // The heard list leaves out the destroying event, which writes nothing to the journal. It
    // names the other subscribed events of the operation, in order.
    struct Case {
        const char* name;
        // Subscribes the destroying listener and the journal, then runs the operation.
        std::function<void(OwnedCharacterData&, const std::function<void()>&, std::vector<std::string>&)> run;
        std::vector<std::string> heard;
    };
    platform::LifetimeToken owner;
    // The returned listener takes arguments of whatever number and type, so one helper fits events
    // of different signatures. It keeps a reference to the journal, which therefore has to outlive
    // the operation.
    auto note = [](std::vector<std::string>& journal, const char* what) {
        return [&journal, what](auto&&...) { journal.push_back(what); };
    };
    platform::Template* stun = platform::DataAsset::Create<platform::Template>("Stun");
    // One stun template serves the three disable rows. It is an asset apart from the character, so
    // destroying the character does not take it along.
    stun->Root()->AddComponent<RodiCharacterDisableObject>()->_priority = 1;
    const std::vector<Case> cases{
        {"the current's change",
         [&](OwnedCharacterData& d, const std::function<void()>& destroy, std::vector<std::string>& j) {
             d.health.onCurrentChanged().Add(&owner, 1, [destroy](auto&&...) { destroy(); });
             d.health.onAnyCurrentChanged().Add(&owner, 2, note(j, "any"));
             d.health.SetCurrent(20);
         },
         {"any"}},
        {"the minimum reached",
         [&](OwnedCharacterData& d, const std::function<void()>& destroy, std::vector<std::string>& j) {
             // The minimum is 0, so storing 0 raises three events from one call: the minimum
             // reached, the current's change and the general one.
             d.health.onMinimumReached().Add(&owner, 1, [destroy](auto&&...) { destroy(); });
             d.health.onCurrentChanged().Add(&owner, 2, note(j, "current"));
             d.health.onAnyCurrentChanged().Add(&owner, 3, note(j, "any"));
             d.health.SetCurrent(0);
         },
         {"current", "any"}},
        {"the maximum's change",
         [&](OwnedCharacterData& d, const std::function<void()>& destroy, std::vector<std::string>& j) {
             // Lowering the maximum from 100 to 80 leaves the current at 50, yet the general
             // change event goes out. The minimum raised to 10 in the next row behaves alike.
             d.health.onCurrentMaxChanged().Add(&owner, 1, [destroy](auto&&...) { destroy(); });
             d.health.onAnyCurrentChanged().Add(&owner, 2, note(j, "any"));
             d.health.SetCurrentMax(80);
         },
         {"any"}},
        {"the minimum's change",
         [&](OwnedCharacterData& d, const std::function<void()>& destroy, std::vector<std::string>& j) {
             d.health.onCurrentMinChanged().Add(&owner, 1, [destroy](auto&&...) { destroy(); });
             d.health.onAnyCurrentChanged().Add(&owner, 2, note(j, "any"));
             d.health.SetCurrentMin(10);
         },
         {"any"}},
        {"the disabled flag as a disable starts",
         [&](OwnedCharacterData& d, const std::function<void()>& destroy, std::vector<std::string>& j) {
             d.disable.onIsDisabledChanged().Add(&owner, 1, [destroy](auto&&...) { destroy(); });
             d.disable.onActiveDisableChanged().Add(&owner, 2, note(j, "active"));
             d.disable.onDisableMustBegin().Add(&owner, 3, note(j, "begin"));
             d.disable.SetActiveDisablePrefab(stun);
         },
         {"active", "begin"}},
        {"the active disable as it starts",
         [&](OwnedCharacterData& d, const std::function<void()>& destroy, std::vector<std::string>& j) {
             d.disable.onActiveDisableChanged().Add(&owner, 1, [destroy](auto&&...) { destroy(); });
             d.disable.onDisableMustBegin().Add(&owner, 2, note(j, "begin"));
             d.disable.SetActiveDisablePrefab(stun);
         },
         {"begin"}},
        {"the active disable as it clears",
         [&](OwnedCharacterData& d, const std::function<void()>& destroy, std::vector<std::string>& j) {
             // The stun is put in force before the destroying listener is added; otherwise its
             // start would destroy the character and the clear would never be tested.
             d.disable.SetActiveDisablePrefab(stun);
             d.disable.onActiveDisableChanged().Add(&owner, 1, [destroy](auto&&...) { destroy(); });
             d.disable.onIsDisabledChanged().Add(&owner, 2, note(j, "flag"));
             d.disable.SetActiveDisablePrefab(nullptr);
         },
         {"flag"}},
        {"the dead flag",
         [&](OwnedCharacterData& d, const std::function<void()>& destroy, std::vector<std::string>& j) {
             // The dead flag's change event goes out before the died event, so the second one is
             // raised by a data set whose owner is already gone.
             d.living.onIsDeadChanged().Add(&owner, 1, [destroy](auto&&...) { destroy(); });
             d.living.onIsDied().Add(&owner, 2, note(j, "died"));
             d.living.SetIsDead(true);
         },
         {"died"}},
        {"the ability's finish",
         [&](OwnedCharacterData& d, const std::function<void()>& destroy, std::vector<std::string>& j) {
             // The specific event is followed by the shared "cancelled or finished" one. This row
             // and the next check that both endings reach it.
             d.ability.onAbilityFinished().Add(&owner, 1, [destroy](auto&&...) { destroy(); });
             d.ability.onAbilityCancelledOrFinished().Add(&owner, 2, note(j, "ended"));
             d.ability.CheckoutAbilityFinished();
         },
         {"ended"}},
        {"the ability's cancel",
         [&](OwnedCharacterData& d, const std::function<void()>& destroy, std::vector<std::string>& j) {
             d.ability.onAbilityCancelled().Add(&owner, 1, [destroy](auto&&...) { destroy(); });
             d.ability.onAbilityCancelledOrFinished().Add(&owner, 2, note(j, "ended"));
             d.ability.InvokeAbilityCancelled();
         },
         {"ended"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* object = platform::SceneObject::Create("Grunt");
        // The object is kept inactive until both components are on it, so neither becomes active
        // without the other.
        object->SetActive(false);
        auto* main = object->AddComponent<testing::StillActor>();
        auto* data = object->AddComponent<OwnedCharacterData>();
        object->SetActive(true);
        main->InitializeIfNot();
        data->InstallManifestData(*main);
        // A raw pointer cannot tell that its object was destroyed, whereas this reference turns
        // false.
        const platform::Ref<platform::SceneObject> alive(object);
        std::vector<std::string> journal;
        // After this call object, main and data all dangle. Only the reference and the local
        // journal may be used below.
        c.run(
            *data, [object] { platform::DestroyImmediate(object); }, journal);
        EXPECT_FALSE(alive) << "gone with its character";
        EXPECT_EQ(journal, c.heard);
    }
    // Checked once after the loop, outside the trace of the rows, so a failure here does not say
    // which row logged the error.
    EXPECT_TRUE(log.Errors().empty());
}

}  // namespace
}  // namespace varnel
