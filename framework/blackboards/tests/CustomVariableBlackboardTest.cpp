/*
 * Exercises how a blackboard stores variables under key assets and under plain IDs, and how it
 * comes to be built. Two indexes matter throughout: one finds a variable by key object, the other
 * by ID, and a second key asset with a repeated ID, named twin below, shows where they differ. A
 * lookup by key builds an unbuilt blackboard from its initial dictionary, indexes the IDs, then
 * applies override blackboards and last the overriders. One helper class supplies that dictionary,
 * the other acts as an overrider. The fixture's log tells silent nulls from reported ones.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/blackboards/ConfigurableBlackboard.h"
#include "framework/blackboards/GlobalBlackboardKeeper.h"
#include "framework/blackboards/overriders/VariableBlackboardOverrider.h"
#include "framework/blackboards/tests/OneKeyFinder.h"
#include "framework/variables/ConcreteVariables.h"
#include "framework/variables/CustomVariableKey.h"
#include "framework/variables/ListVariable.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Template.h"
#include "platform/testing/WorldFixture.h"

namespace varnel {
namespace {

using platform::Boxed;
using platform::TypeOf;

// Each call makes a new asset, even for an ID already used. Two calls with "Health" therefore give
// two distinct keys that share one ID, which is what the twin tests rely on. An empty ID is
// accepted here; it is the blackboard that refuses it when it builds.
template <class T>
CustomVariableKey<T>* CustomKey(const std::string& id) {
    return platform::DataAsset::Create<CustomVariableKey<T>>(id,
                                                             [&](CustomVariableKey<T>& k) { k._id = id; });
}

// A custom blackboard whose initial dictionary the test supplies; counts its builds.
class SeededBoard : public CustomVariableBlackboard {
  public:
    // Runs on each build, not once, so it must return a fresh dictionary every time. Left unset,
    // the blackboard starts with no variables. It can be assigned after the component exists
    // because the build waits for first use.
    std::function<KeyDictionary()> seed;
    // Counts attempts, including builds that end in a refused key, so a value of 2 can go with a
    // blackboard that is still uninitialised.
    int builds = 0;
    // Has an effect only if called before the component wakes, so the test that uses it keeps the
    // scene object inactive until the flag is set.
    void SetGlobalAtAwake(bool value) { _globalAtAwake = value; }
    void SetOverriderLocation(platform::Transform* location) { _overriderLocation = location; }

  protected:
    KeyDictionary CreateBlackboard() override {
        ++builds;
        return seed ? seed() : KeyDictionary{};
    }
};

// Writes its value into one key, and notes the order in which overriders ran.
class IntOverrider : public VariableBlackboardOverrider {
  public:
    // Goes through set-or-create, so it overwrites a variable the blackboard holds and creates one
    // it lacks. The key must be assigned before the blackboard applies its overrides, as it is
    // dereferenced without a check.
    void ApplyOverrides(BaseVariableBlackboard& blackboard) override {
        blackboard.SetValueOrCreateNewAndSet(*key, Boxed(value));
        if (order) order->push_back(value);
    }
    CustomVariableKey<int>* key = nullptr;
    int value = 0;
    // Optional and not owned: it points at a vector in the test body, which has to outlive the run
    // of the overriders.
    std::vector<int>* order = nullptr;
};

using testing::OneKeyFinder;

class CustomVariableBlackboardTest : public platform::testing::WorldFixture {
  protected:
    // The name is given to the scene object, and it is the name that the missing-key and
    // override-loop messages print, so changing it changes the expected log text. Without a parent
    // the message has an empty parent name.
    template <class Board = ConfigurableBlackboard>
    Board* Make(const std::string& name, platform::Transform* parent = nullptr) {
        return platform::SceneObject::Create(name, parent)->AddComponent<Board>();
    }
    static int IntOf(IVariableBlackboard& board, const IVariableKeyProvider<>& key) {
        return board.GetBoxed(key).BoxedValue().Unbox<int>();
    }

    // These initialisers run anew for each test, after the WorldFixture base is constructed. The
    // board is created but not touched, so it begins each test unbuilt and empty.
    CustomVariableKey<int>* health = CustomKey<int>("Health");
    ConfigurableBlackboard* board = Make("Board");
};

TEST_F(CustomVariableBlackboardTest, ACopyOfATemplateCarriesTheAuthoredFieldsAndStartsUnbuilt) {
    platform::Template* prefab = platform::Template::Create("Enemy");
    platform::SceneObject* root = prefab->Root();
    // Lies inside the template, as does the finder below, so instantiating has to redirect
    // references to them into the copy. The key asset and the fixture's board lie outside it, and
    // references to those must stay as they are.
    auto* location = platform::SceneObject::Create("Overriders", &root->GetTransform());
    auto* finder = root->AddComponent<OneKeyFinder>();
    auto* original = root->AddComponent<ConfigurableBlackboard>();
    auto* key = platform::DataAsset::Create<BlackboardKey>("Enemy");
    original->_isPersisting = true;
    original->_handleSavesOnAppQuitAndPause = true;
    original->_blackboardKey = key;
    original->_overriderLocation = &location->GetTransform();
    original->_variableFinders = {finder};
    original->_overrideBlackboards = {board};
    original->_initializeAtAwake = false;
    original->AddAndCreate(*health, 5);  // run-time: a built dictionary with a variable

    platform::SceneObject* copyObject = platform::Instantiate(prefab);
    auto* copy = copyObject->GetComponent<ConfigurableBlackboard>();
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->_isPersisting);
    EXPECT_TRUE(copy->_handleSavesOnAppQuitAndPause);
    // The original never sets this one, so the check shows that the copy does not switch on a
    // neighbouring flag.
    EXPECT_FALSE(copy->_handleReadAfterInitialize);
    EXPECT_EQ(copy->_blackboardKey.Get(), key);
    EXPECT_EQ(copy->_overriderLocation.Get(), copyObject->GetTransform().GetChild(0)) << "into the copy";
    ASSERT_EQ(copy->_variableFinders.size(), 1u);
    EXPECT_EQ(copy->_variableFinders[0].Get(), copyObject->GetComponent<OneKeyFinder>());
    EXPECT_EQ(copy->_overrideBlackboards, (std::vector<platform::Ref<CustomVariableBlackboard>>{board}));
    EXPECT_FALSE(copy->IsInitialized());
    EXPECT_FALSE(copy->HasKey(*health, false)) << "the template's variables stay with it";
    EXPECT_TRUE(original->HasKey(*health, false));
}

// The typed Get by key answers a missing key with null and one error, without throwing. The first
// expected text has two spaces after "parent" because Board has no parent and its name is left
// empty; Stats sits under Player and prints it.
TEST_F(CustomVariableBlackboardTest, AMissingKeyIsReportedWithTheBlackboardAndItsParent) {
    EXPECT_EQ(board->Get<int>(*health), nullptr);
    auto* parent = platform::SceneObject::Create("Player");
    auto* child = Make("Stats", &parent->GetTransform());
    EXPECT_EQ(child->Get<int>(*health), nullptr);
    ASSERT_EQ(log.Errors().size(), 2u);
    EXPECT_EQ(
        log.Errors()[0],
        "Key = Health not contained in Board with parent  this was a required Get(IVariableKeyProvider<T> "
        "key) operation.");
    EXPECT_EQ(log.Errors()[1],
              "Key = Health not contained in Stats with parent Player this was a required "
              "Get(IVariableKeyProvider<T> key) operation.");
    EXPECT_EQ(log.Entries()[1].contextText, child->GetSceneObject()->ToString());
}

// The key's value type selects the variable class: float gives FloatVariable, a string
// ClassVariable, a scene object reference EngineObjectVariable, and a shared list of scene objects
// the dedicated list class. CreateAdd also links the new variable to its blackboard and key.
TEST_F(CustomVariableBlackboardTest, CreateAddChoosesTheClassAndAssignsBlackboardAndKey) {
    // Local to the test, so no dedicated variable class can exist for it, and the plain
    // CustomVariable of that enum is expected.
    enum class Mood { Calm, Angry };
    using SceneObjects = std::shared_ptr<std::vector<platform::Ref<platform::SceneObject>>>;
    auto* speed = CustomKey<float>("Speed");
    auto* label = CustomKey<std::string>("Label");
    auto* target = CustomKey<platform::Ref<platform::SceneObject>>("Target");
    auto* mood = CustomKey<Mood>("Mood");
    auto* crowd = CustomKey<SceneObjects>("Crowd");
    for (const IVariableKeyProvider<>* key :
         std::vector<const IVariableKeyProvider<>*>{speed, label, target, mood, crowd}) {
        board->CreateAdd(*key);
    }
    IVariable<>& made = board->GetBoxed(*speed);
    EXPECT_NE(dynamic_cast<FloatVariable*>(&made), nullptr);
    EXPECT_NE(dynamic_cast<ClassVariable<std::string>*>(&board->GetBoxed(*label)), nullptr);
    EXPECT_NE(
        dynamic_cast<EngineObjectVariable<platform::Ref<platform::SceneObject>>*>(&board->GetBoxed(*target)),
        nullptr);
    EXPECT_EQ(board->GetBoxed(*mood).VariableType(), TypeOf<CustomVariable<Mood>>());
    EXPECT_NE(dynamic_cast<GameObjectConcreteListVariable*>(&board->GetBoxed(*crowd)), nullptr);
    auto& custom = dynamic_cast<CustomVariable<>&>(made);
    EXPECT_EQ(custom.AssignedBlackboard, board);
    // Compares addresses: the variable must refer to this very key asset, not to some other key
    // with the same ID.
    EXPECT_EQ(&custom.AssignedKey(), speed);
    EXPECT_NE(board->Get<float>(*speed), nullptr);
    // A key created through the key itself carries neither.
    EXPECT_EQ(dynamic_cast<CustomVariable<>&>(*speed->CreateVariable(1.0f)).AssignedBlackboard, nullptr);
}

TEST_F(CustomVariableBlackboardTest, ListKeysHeldAsThemselvesAndSharedEachGetTheirOwnVariable) {
    // Both keys register classes for the one value type a list and its shared pointer name; each
    // key's variable holds what the key holds.
    using Shared = std::shared_ptr<std::vector<int>>;
    auto* plain = CustomKey<std::vector<int>>("Plain");
    auto* shared = CustomKey<Shared>("Shared");
    board->CreateAdd(*plain);
    board->CreateAdd(*shared);
    EXPECT_NE(board->Get<std::vector<int>>(*plain), nullptr);
    // The cast names the shared pointer type itself, so a variable holding the bare vector would
    // fail here although both keys concern a list of int.
    EXPECT_NE(dynamic_cast<ClassVariable<Shared>*>(&board->GetBoxed(*shared)), nullptr);
    EXPECT_TRUE(log.Errors().empty());
}

// CreateAdd is refused on the ID alone. The twin is another key object, the repeated health is the
// same one, and the last call even asks for float, yet each logs one line and keeps the first
// variable. The overload taking an ID logs the bare ID, the one taking a key logs the key's text.
TEST_F(CustomVariableBlackboardTest, AddingAPresentKeyOrIDChangesNothing) {
    board->CreateAdd(*health);
    IVariable<>* first = &board->GetBoxed(*health);
    auto* twin = CustomKey<int>("Health");
    board->CreateAdd(*twin);
    board->CreateAdd(*health);
    board->CreateAdd("Health", TypeOf<float>(), Boxed(2.0f));
    EXPECT_EQ(log.Messages(),
              (std::vector<std::string>{"Already added " + twin->ToString(),
                                        "Already added " + health->ToString(), "Already added Health"}));
    EXPECT_EQ(&board->GetBoxed(*health), first);
    EXPECT_EQ(board->Variables().size(), 1u);
    EXPECT_FALSE(board->HasKey(*twin, false));
}

TEST_F(CustomVariableBlackboardTest, VariablesAddedByIDLiveUnderPseudoKeys) {
    board->CreateAdd("Ammo", TypeOf<int>(), Boxed(6));
    board->CreateAdd("Shield", TypeOf<float>());
    // A pseudo key built on the spot finds the variable, so pseudo keys match by ID and value type
    // and not by address. Callers need not keep the one used when adding.
    const VariablePseudo ammo("Ammo", TypeOf<int>());
    EXPECT_TRUE(board->HasKey(ammo, false));
    auto& variable = dynamic_cast<CustomVariable<>&>(board->GetBoxed(ammo));
    EXPECT_EQ(variable.BoxedValue().Unbox<int>(), 6);
    EXPECT_EQ(variable.AssignedBlackboard, board);
    EXPECT_EQ(variable.AssignedKey().VariableID(), "Ammo");
    EXPECT_EQ(board->GetBoxed(VariablePseudo("Shield", TypeOf<float>())).BoxedValue().Unbox<float>(), 0.0f);
    // The same ID with another value type is another pseudo key.
    EXPECT_FALSE(board->HasKey(VariablePseudo("Ammo", TypeOf<float>()), false));

    EXPECT_EQ(&board->GetBoxed(std::string("Shield")),
              &board->GetBoxed(VariablePseudo("Shield", TypeOf<float>())));
    EXPECT_EQ(board->VariablePseudos(),
              (std::vector<VariablePseudo>{ammo, VariablePseudo("Shield", TypeOf<float>())}));
    // A pseudo key is never a typed key: by ID it is a mismatch even for its own value type.
    EXPECT_EQ(board->Get<int>("Ammo"), nullptr);
    EXPECT_EQ(log.Errors(),
              std::vector<std::string>{"Type mismatched key type = " + TypeOf<int>().FullName() +
                                       " generic = " + TypeOf<int>().FullName()});
}

// Two failures by ID behave differently: an unknown ID throws, while a known ID asked for with the
// wrong type returns null and logs both types. Health is an int key, so asking for float takes the
// second path.
TEST_F(CustomVariableBlackboardTest, LookupsByIDFailOrReportAMismatch) {
    board->CreateAdd(*health);
    EXPECT_THROW(board->Get<int>(std::string("Missing")), platform::KeyNotFoundError);
    EXPECT_THROW(board->GetBoxed(std::string("Missing")), platform::KeyNotFoundError);
    EXPECT_EQ(board->Get<float>(std::string("Health")), nullptr);
    EXPECT_EQ(log.Errors(),
              std::vector<std::string>{"Type mismatched key type = " + TypeOf<int>().FullName() +
                                       " generic = " + TypeOf<float>().FullName()});
    EXPECT_EQ(&board->GetBoxed(std::string("Health")), &board->GetBoxed(*health));
}

// The boxed lookup returns a reference and so cannot answer with null: it logs the ID and throws.
// Its log context is the blackboard's own text, where the typed Get uses that of the scene object.
TEST_F(CustomVariableBlackboardTest, AMissingBoxedKeyIsLoggedByItsIDAndFails) {
    EXPECT_THROW(board->GetBoxed(*health), platform::KeyNotFoundError);
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"Health"});
    EXPECT_EQ(log.Entries()[0].contextText, board->ToString());
}

// InsertVariable accepts a float variable under an int key without complaint. The mismatch shows
// up later as a null from the typed Get, and silently, so an empty log does not prove that the key
// is absent.
TEST_F(CustomVariableBlackboardTest, AVariableOfAnotherValueTypeIsNotReturnedByTheTypedGet) {
    board->InsertVariable(*health, std::make_shared<FloatVariable>());
    EXPECT_EQ(board->Get<int>(*health), nullptr);
    EXPECT_TRUE(log.Entries().empty());
}

// The type check comes before anything is stored. The string "six" offered for an int leaves no
// half-made variable behind, so the same ID can be added properly next; later 1.5f is rejected and
// the 6 stays.
TEST_F(CustomVariableBlackboardTest, ADefaultOfAnotherValueTypeFailsAndAddsNothing) {
    EXPECT_THROW(board->CreateAdd("Ammo", TypeOf<int>(), Boxed(std::string("six"))),
                 platform::TypeMismatchError);
    EXPECT_TRUE(board->Variables().empty());
    board->CreateAdd("Ammo", TypeOf<int>(), Boxed(6));
    EXPECT_THROW(board->SetValueOrCreateNewAndSet("Ammo", TypeOf<int>(), Boxed(1.5f)),
                 platform::TypeMismatchError);
    EXPECT_EQ(board->GetBoxed(std::string("Ammo")).BoxedValue().Unbox<int>(), 6);
}

TEST_F(CustomVariableBlackboardTest, SetOrCreateWritesWithoutEvents) {
    board->SetValueOrCreateNewAndSet(*health, Boxed(5));
    IVariable<int>* variable = board->Get<int>(*health);
    ASSERT_NE(variable, nullptr);
    EXPECT_EQ(variable->Value(), 5);
    int events = 0;
    // Subscribed after the first write of 5, so the counter covers just the two writes that
    // follow. Both the typed and the untyped event feed it.
    variable->onVariableValueChanged().Add(this, "v", [&](const int&) { ++events; });
    variable->onVariableChanged().Add(this, "c", [&](IVariable<>&) { ++events; });
    // Locked on purpose: 9 by key and then 11 by ID must still arrive, which shows that
    // set-or-create passes over the lock as well as the events.
    variable->SetIsLocked(true);
    board->SetValueOrCreateNewAndSet(*health, Boxed(9));
    board->SetValueOrCreateNewAndSet("Health", TypeOf<int>(), Boxed(11));
    EXPECT_EQ(variable->Value(), 11);
    EXPECT_EQ(events, 0);

    // Another key asset with the same ID writes into the variable indexed under that ID.
    auto* twin = CustomKey<int>("Health");
    board->SetValueOrCreateNewAndSet(*twin, Boxed(13));
    EXPECT_EQ(variable->Value(), 13);
    EXPECT_FALSE(board->HasKey(*twin, false));
    // A pseudo key the blackboard lacks is created by ID and takes the value.
    board->SetValueOrCreateNewAndSet(VariablePseudo("Ammo", TypeOf<int>()), Boxed(4));
    EXPECT_EQ(board->GetBoxed(std::string("Ammo")).BoxedValue().Unbox<int>(), 4);
    EXPECT_TRUE(log.Entries().empty());
}

// What happens to the passed variable depends on whether the key is held. Health is held, so the 7
// is copied and the given variable stays separate. Armour is missing, so the variable itself is
// stored, is indexed under its ID too, and is shared with the caller from then on.
TEST_F(CustomVariableBlackboardTest, SetOrCreateCopiesIntoAHeldVariableAndAdoptsAMissingOne) {
    auto* armour = CustomKey<int>("Armour");
    board->CreateAdd(*health);
    auto given = health->CreateVariable(7);
    board->SetValueOrCreateNewAndSet(*health, std::shared_ptr<IVariable<>>(given));
    EXPECT_NE(board->Get<int>(*health), given.get());
    EXPECT_EQ(board->Get<int>(*health)->Value(), 7);

    auto adopted = armour->CreateVariable(3);
    board->SetValueOrCreateNewAndSet(*armour, std::shared_ptr<IVariable<>>(adopted));
    EXPECT_EQ(board->Get<int>(*armour), adopted.get());
    EXPECT_EQ(&board->GetBoxed(std::string("Armour")), adopted.get());
}

// Replacing matches on the ID, not the key object. Passing the twin swaps the variable held under
// health for the one with 42, while the twin itself never becomes a key, so the count stays at 1.
// An ID not yet held is simply added.
TEST_F(CustomVariableBlackboardTest, ReplaceByVariableID) {
    board->CreateAdd(*health);
    auto* twin = CustomKey<int>("Health");
    auto replacement = twin->CreateVariable(42);
    board->ReplaceOrCreateAdd(*twin, replacement);
    EXPECT_EQ(board->Get<int>(*health), replacement.get());
    EXPECT_FALSE(board->HasKey(*twin, false));
    EXPECT_EQ(board->Variables().size(), 1u);

    auto* armour = CustomKey<int>("Armour");
    auto added = armour->CreateVariable(1);
    board->ReplaceOrCreateAdd(*armour, added);
    EXPECT_EQ(board->Get<int>("Armour"), added.get());
}

// Unlike CreateAdd, which logs and carries on, these two throw on a clash. AddAndCreate refuses
// even the key it already holds. InsertVariable replaces the variable of that same key but refuses
// another key with its ID, and it rejects a null variable.
TEST_F(CustomVariableBlackboardTest, InsertAndAddAndCreateRefuseAnIDHeldByAnotherKey) {
    board->AddAndCreate(*health, 3);
    EXPECT_EQ(board->Get<int>(*health)->Value(), 3);
    EXPECT_THROW(board->AddAndCreate(*health, 4), platform::DuplicateKeyError);
    auto* twin = CustomKey<int>("Health");
    EXPECT_THROW(board->InsertVariable(*twin, twin->CreateVariable(5)), platform::DuplicateKeyError);
    EXPECT_THROW(board->AddAndCreate(*twin, 5), platform::DuplicateKeyError);
    auto replacement = health->CreateVariable(6);
    board->InsertVariable(*health, replacement);
    EXPECT_EQ(board->Get<int>(*health), replacement.get());
    EXPECT_THROW(board->InsertVariable(*health, nullptr), platform::ArgumentError);
}

// The containers are new on each call, so removing "B" from one leaves the blackboard at two
// entries. The variables inside are not copied: the first element is the very object the
// blackboard holds. Order follows insertion, B then A.
TEST_F(CustomVariableBlackboardTest, CollectionsAreNewOnEveryCall) {
    auto* a = CustomKey<int>("A");
    auto* b = CustomKey<int>("B");
    board->CreateAdd(*b);
    board->CreateAdd(*a);
    auto byId = board->StringKeyDictionary();
    EXPECT_EQ(std::vector<std::string>(byId.Keys().begin(), byId.Keys().end()),
              (std::vector<std::string>{"B", "A"}));
    byId.Remove("B");
    EXPECT_EQ(board->StringKeyDictionary().Count(), 2u);
    EXPECT_EQ(board->Variables()[0].get(), &board->GetBoxed(*b));
    EXPECT_EQ(board->VariablePseudos()[1], VariablePseudo("A", TypeOf<int>()));
}

TEST_F(CustomVariableBlackboardTest, TheInitialDictionaryIsBuiltOnFirstUseAndItsIDsIndexed) {
    auto* seeded = Make<SeededBoard>("Seeded");
    seeded->seed = [this] {
        KeyDictionary dictionary;
        dictionary.Add(DictionaryKey::Store(*health), health->CreateVariable(8));
        return dictionary;
    };
    // The ID index is empty until the build, so an ID lookup fails.
    EXPECT_THROW(seeded->Get<int>(std::string("Health")), platform::KeyNotFoundError);
    EXPECT_EQ(seeded->builds, 0);
    // Set-or-create by ID reaches CreateAdd, which builds and finds the ID already there.
    seeded->SetValueOrCreateNewAndSet("Health", TypeOf<int>(), Boxed(1));
    EXPECT_EQ(log.Messages(), std::vector<std::string>{"Already added Health"});
    // Still 8 and not 1: the build put Health in place before CreateAdd checked the ID, so the
    // call was refused and its value dropped.
    EXPECT_EQ(seeded->Get<int>("Health")->Value(), 8);
    EXPECT_EQ(seeded->builds, 1);

    // An explicit rebuild drops what was added at run time.
    seeded->CreateAdd("Ammo", TypeOf<int>());
    seeded->CreateInitialDictionary();
    EXPECT_FALSE(seeded->HasKey(VariablePseudo("Ammo", TypeOf<int>())));
}

// A failed build leaves nothing behind and is tried again on the next query: two HasKey calls give
// two builds and two errors. An empty ID is logged and answered with false, whereas a repeated ID
// throws.
TEST_F(CustomVariableBlackboardTest, AKeyWithoutAnIDLeavesTheBlackboardUnbuilt) {
    auto* nameless = CustomKey<int>("");
    auto* seeded = Make<SeededBoard>("Seeded");
    seeded->seed = [&] {
        KeyDictionary dictionary;
        dictionary.Add(DictionaryKey::Store(*nameless), nameless->CreateVariable(1));
        return dictionary;
    };
    EXPECT_FALSE(seeded->HasKey(*health));
    EXPECT_FALSE(seeded->HasKey(*health));
    EXPECT_FALSE(seeded->IsInitialized());
    EXPECT_EQ(seeded->builds, 2);
    EXPECT_EQ(log.Errors(), std::vector<std::string>(2, "ID should not be null " + nameless->ToString()));
    EXPECT_EQ(log.Entries()[0].contextText, nameless->ToString());

    auto* twin = CustomKey<int>("Health");
    seeded->seed = [&] {
        KeyDictionary dictionary;
        dictionary.Add(DictionaryKey::Store(*health), health->CreateVariable(1));
        // The dictionary takes both keys since they are different objects. The clash appears when
        // the blackboard indexes the IDs, and so it surfaces from HasKey.
        dictionary.Add(DictionaryKey::Store(*twin), twin->CreateVariable(2));
        return dictionary;
    };
    EXPECT_THROW(seeded->HasKey(*health), platform::DuplicateKeyError);
    EXPECT_FALSE(seeded->IsInitialized());
}

TEST_F(CustomVariableBlackboardTest, FindersAnswerForKeysTheBlackboardLacks) {
    auto* finder = platform::SceneObject::Create("Finder")->AddComponent<OneKeyFinder>();
    finder->key = health;
    finder->variable = health->CreateVariable(21);
    board->_variableFinders.push_back(finder);
    // Passing false limits the question to the blackboard's own dictionary. Without it the finders
    // are asked as well, which is why the next line gives the opposite answer for the same key.
    EXPECT_FALSE(board->HasKey(*health, false));
    EXPECT_TRUE(board->HasKey(*health));
    EXPECT_EQ(finder->initializations, 1);
    EXPECT_EQ(board->Get<int>(*health), finder->variable.get());
    // Finders never copy: the variable stays where it lives.
    EXPECT_FALSE(board->HasKey(*health, false));

    // A finder that answers with nothing ends the search without a report.
    finder->variable = nullptr;
    EXPECT_EQ(board->Get<int>(*health), nullptr);
    EXPECT_TRUE(log.Entries().empty());
}

// With true as second argument, a missing key is still reported and answered with null, but a
// variable with the default value is added on the way. A caller that needs the variable at once
// must therefore ask again: the second call finds it, holding 0, and logs nothing more.
TEST_F(CustomVariableBlackboardTest, AKeyAddedAtRunTimeIsReportedOnceThenFound) {
    EXPECT_EQ(board->Get<int>(*health, true), nullptr);
    EXPECT_EQ(log.Errors().size(), 1u);
    IVariable<int>* added = board->Get<int>(*health, true);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->Value(), 0);
    EXPECT_EQ(log.Errors().size(), 1u);
}

TEST_F(CustomVariableBlackboardTest, OverridesCopyHeldKeysAndAdoptMissingOnesThenOverridersWin) {
    auto* armour = CustomKey<int>("Armour");
    auto* first = Make("First");
    auto* second = Make("Second");
    first->SetValueOrCreateNewAndSet(*health, Boxed(10));
    first->SetValueOrCreateNewAndSet(*armour, Boxed(1));
    second->SetValueOrCreateNewAndSet(*armour, Boxed(2));
    auto* seeded = Make<SeededBoard>("Seeded");
    // Health is seeded so that the blackboard already holds it and receives copies, while armour
    // is left out so that it is adopted. The two keys take different paths through the same
    // override.
    seeded->seed = [this] {
        KeyDictionary dictionary;
        dictionary.Add(DictionaryKey::Store(*health), health->CreateVariable(0));
        return dictionary;
    };
    // Order decides the result. Health goes from 0 to 10 by copy from First. Armour is adopted
    // from First with 1, then Second writes 2 into that shared variable, so First sees 2 as well.
    seeded->_overrideBlackboards = {first, second};
    std::vector<int> order;
    auto* location = platform::SceneObject::Create("Overriders");
    for (int value : {30, 40}) {
        auto* overrider = location->AddComponent<IntOverrider>();
        overrider->key = health;
        overrider->value = value;
        overrider->order = &order;
    }
    seeded->SetOverriderLocation(&location->GetTransform());

    // No explicit call is needed: this first Get builds the dictionary, applies both override
    // blackboards and then the overriders. Those write 30 and then 40, so health ends at 40, while
    // First keeps its own 10.
    ASSERT_NE(seeded->Get<int>(*health), nullptr);
    EXPECT_TRUE(seeded->IsOverridesApplied());
    EXPECT_EQ(order, (std::vector<int>{30, 40}));
    EXPECT_EQ(seeded->Get<int>(*health)->Value(), 40);
    EXPECT_NE(seeded->Get<int>(*health), first->Get<int>(*health));
    EXPECT_EQ(first->Get<int>(*health)->Value(), 10);
    // Armour was adopted from the first override blackboard, then took the second one's value.
    EXPECT_EQ(seeded->Get<int>(*armour), first->Get<int>(*armour));
    EXPECT_EQ(first->Get<int>(*armour)->Value(), 2);
    seeded->Get<int>(*armour)->SetValue(5);
    EXPECT_EQ(first->Get<int>(*armour)->Value(), 5);

    // Applied once.
    seeded->ApplyOverrideBlackboards();
    EXPECT_EQ(order.size(), 2u);
}

// Key order means insertion order: B, C, A goes across unsorted. The receiving blackboard is
// empty, so it adopts each variable, and both blackboards then share it.
TEST_F(CustomVariableBlackboardTest, OverrideBlackboardPushesKeysInKeyOrder) {
    auto* a = CustomKey<int>("A");
    auto* b = CustomKey<int>("B");
    auto* c = CustomKey<int>("C");
    for (auto* key : {b, c, a}) board->SetValueOrCreateNewAndSet(*key, Boxed(1));
    auto* other = Make("Other");
    board->OverrideBlackboard(*other);
    EXPECT_EQ(other->VariablePseudos(), (std::vector<VariablePseudo>{VariablePseudo("B", TypeOf<int>()),
                                                                     VariablePseudo("C", TypeOf<int>()),
                                                                     VariablePseudo("A", TypeOf<int>())}));
    EXPECT_EQ(other->Get<int>(*c), board->Get<int>(*c));
}

// Each blackboard names the other, so applying one leads back to itself. The pass ends there with
// a single error that spells out the path, both count as applied, and Second has still adopted
// health from First.
TEST_F(CustomVariableBlackboardTest, OverrideBlackboardsThatReachEachOtherStop) {
    auto* first = Make("First");
    auto* second = Make("Second");
    first->SetValueOrCreateNewAndSet(*health, Boxed(1));
    first->_overrideBlackboards = {second};
    second->_overrideBlackboards = {first};
    first->ApplyOverrideBlackboards();
    EXPECT_TRUE(first->IsOverridesApplied());
    EXPECT_TRUE(second->IsOverridesApplied());
    EXPECT_EQ(second->Get<int>(*health), first->Get<int>(*health));
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"Override blackboards loop: First -> Second -> First"});
}

TEST_F(CustomVariableBlackboardTest, RemoveDoesNothing) {
    board->CreateAdd(*health);
    board->Remove(*health);
    EXPECT_TRUE(board->HasKey(*health, false));
}

TEST_F(CustomVariableBlackboardTest, AGlobalBlackboardRegistersOnceAndLeavesWhenDestroyed) {
    auto* key = platform::DataAsset::Create<BlackboardKey>(
        "game", [](BlackboardKey& k) { k._blackboardId = "Game"; });
    auto* object = platform::SceneObject::Create("Global");
    // Kept inactive while the fields are filled in, because registration happens on waking and
    // needs the global flag and the key in place by then.
    object->SetActive(false);
    auto* global = object->AddComponent<SeededBoard>();
    global->_isGlobal = true;
    global->_blackboardKey = key;
    global->SetGlobalAtAwake(true);
    int added = 0;
    GlobalBlackboardKeeper::onBlackboardAdded().Add(this, "a", [&](BlackboardKey&) { ++added; });
    object->SetActive(true);
    EXPECT_EQ(&GlobalBlackboardKeeper::Get("Game"), global);
    EXPECT_TRUE(global->IsInitialized());
    EXPECT_TRUE(global->IsOverridesApplied());
    // Lets the world run on after waking, so that a second registration at a later stage would
    // raise the counter above 1.
    Step();
    EXPECT_EQ(added, 1);
    platform::DestroyImmediate(object);
    EXPECT_FALSE(GlobalBlackboardKeeper::Contains(*key));
}

// Waking with the flag set both builds the dictionary and applies the overrides. The fixture's
// board, whose flag the test leaves alone, woke too and must still be unbuilt.
TEST_F(CustomVariableBlackboardTest, AConfigurableBlackboardCanInitialiseWhenItWakes) {
    auto* object = platform::SceneObject::Create("Eager");
    object->SetActive(false);
    auto* eager = object->AddComponent<ConfigurableBlackboard>();
    eager->_initializeAtAwake = true;
    EXPECT_FALSE(eager->IsInitialized());
    object->SetActive(true);
    EXPECT_TRUE(eager->IsInitialized());
    EXPECT_TRUE(eager->IsOverridesApplied());
    EXPECT_FALSE(board->IsInitialized());
}

// Two lines are expected because the fixture's own board counts along with the one made here. The
// double space belongs to the text.
TEST_F(CustomVariableBlackboardTest, EveryBlackboardWritesTheQuitLine) {
    Make("Other");
    world->Quit();
    EXPECT_EQ(log.Messages(), std::vector<std::string>(2, "qrb  OnApplicationQuit"));
}

// Needs no world, hence no fixture. The ID is glued straight onto the message, so code that wants
// it should read KeyID and not take the text apart.
TEST(BoxedValueSetExceptionTest, NamesTheKeyWithoutASeparator) {
    BoxedValueSetException error("Health");
    EXPECT_EQ(std::string(error.what()), "Boxed Value Is has ProblemHealth");
    EXPECT_EQ(error.KeyID, "Health");
}

}  // namespace
}  // namespace varnel
