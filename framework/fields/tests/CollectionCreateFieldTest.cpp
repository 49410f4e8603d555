/*
 * Checks how create fields turn the values authored on them into blackboard variables, for a
 * stored object, a list, a set and a signalling list. A field is given a key, then installed on a
 * board or asked for a variable, and the result is compared with the field's own InitialValues, in
 * places by identity, because sharing one collection is part of what is tested. The last tests
 * fill a list field from a parent's hierarchy, with and without a tag.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "framework/detection/ITagContainer.h"
#include "framework/fields/CollectionCreateFields.h"
#include "framework/fields/VariableCreateFieldSerRef.h"
#include "framework/fields/tests/FieldBlackboard.h"
#include "framework/states/StateKeys.h"
#include "framework/variables/GenericKey.h"
#include "framework/variables/UIPanelKey.h"
#include "platform/objects/Behaviour.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/SceneObject.h"
#include "platform/testing/WorldFixture.h"

namespace varnel {
namespace {

using platform::Ref;
using platform::SceneObject;
using testing::FieldBlackboard;

class Marker : public platform::Cloneable<Marker> {};
class Other : public platform::Cloneable<Other> {};
class TagSet : public platform::Cloneable<TagSet>, public ITagContainer {
  public:
    const std::unordered_set<std::string>& Tags() override { return tags; }
    std::unordered_set<std::string> tags;
};
class Definer : public platform::Cloneable<Definer>, public ITagDefiner {
  public:
    const std::string& Tag() const override { return tag; }
    std::string tag;
};
class Shape {
  public:
    virtual ~Shape() = default;
};
class Circle : public Shape {};
class Effect : public platform::Cloneable<Effect, EffectState> {};

class ShapeCVK : public CustomVariableKey<std::shared_ptr<Shape>> {};
class MarkerListCVK : public ListCustomVariableKey<Ref<Marker>> {};
class TagSetCVK : public ListHashSetCustomVariableKey<std::string> {};

template <class K>
K* Key(const std::string& id) {
    return platform::DataAsset::Create<K>(id, [&](K& k) { k._id = id; });
}

class CollectionCreateFieldTest : public platform::testing::WorldFixture {
  protected:
    VariableCreateFieldList<MarkerListCVK, Ref<Marker>> MarkerField() {
        VariableCreateFieldList<MarkerListCVK, Ref<Marker>> field;
        field.Key = markersKey;
        field.SetParent(&root->GetTransform());
        return field;
    }
    // Returns the shared pointer the variable holds, so comparing it with InitialValues asks
    // whether both are the same vector, not whether the contents match.
    std::shared_ptr<std::vector<Ref<Marker>>> Markers() { return markersKey->Get(board)->Value(); }

    MarkerListCVK* markersKey = Key<MarkerListCVK>("Markers");
    FieldBlackboard board;
    SceneObject* root = SceneObject::Create("Root");
};

TEST_F(CollectionCreateFieldTest, SerRefGivesAPresentVariableItsStoredObjectEvenWithAnOverride) {
    VariableCreateFieldSerRef<ShapeCVK, std::shared_ptr<Shape>> field;
    field.Key = Key<ShapeCVK>("Shape");
    field.InitialValue = std::make_shared<Circle>();
    auto override = std::make_shared<Circle>();
    auto made = field.InstallVariableTo(board, true, override);
    EXPECT_EQ(made->Value(), override);
    field.CreateOptions = VariableCreateOptions::CanOverrideWhenExists;
    // The first install held the override because the key was absent. Now the variable is there,
    // and CanOverrideWhenExists keeps that variable but puts InitialValue in it, not the override
    // passed again.
    auto existing = field.InstallVariableTo(board, true, override);
    EXPECT_EQ(existing.get(), made.get());
    EXPECT_EQ(made->Value(), field.InitialValue);
    // A null key yields a null result and one log entry, so a caller must be ready to get no
    // variable.
    field.Key = nullptr;
    EXPECT_EQ(field.InstallVariableTo(board, false, nullptr), nullptr);
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].text, "Key is null! Board ignoring this one!");
}

TEST_F(CollectionCreateFieldTest, ListHoldsTheFieldsOwnListUnlessRuntimeOrGlobal) {
    auto field = MarkerField();
    field.InitialValues->push_back(root->AddComponent<Marker>());
    field.InstallVariableTo(board);
    EXPECT_EQ(Markers(), field.InitialValues);
    // Pushing through the variable grows the field's own list from 1 to 2, as both are one vector.
    // With Runtime or Global the variable starts empty instead, though the field now holds two
    // slots.
    Markers()->push_back(nullptr);
    EXPECT_EQ(field.InitialValues->size(), 2u);
    for (VariableCreateOptions options : {VariableCreateOptions::Runtime, VariableCreateOptions::Global}) {
        field.CreateOptions = options;
        auto variable = field.CreateVariable();
        EXPECT_TRUE(variable->Value()->empty());
        EXPECT_FALSE(variable->AllMustBeDelegated());
    }
}

TEST_F(CollectionCreateFieldTest, InstallingOverAPresentKeyReplacesTheCollection) {
    auto first = MarkerField();
    first.InstallVariableTo(board);
    IVariable<>* held = board.Held(*markersKey);
    auto second = MarkerField();
    second.InstallVariableTo(board);
    // The variable object stays and its collection is exchanged, so a holder of the variable sees
    // the new list, while a holder of the old list keeps one the board no longer uses.
    EXPECT_EQ(board.Held(*markersKey), held);
    EXPECT_EQ(Markers(), second.InitialValues);
    EXPECT_NE(Markers(), first.InitialValues);
}

TEST_F(CollectionCreateFieldTest, HashSetHoldsEachConvertedTagOnceAndSkipsEmptySlots) {
    VariableCreateFieldListHashSet<TagSetCVK, std::string, const GenericKey*, GenericKeyToStringConverter>
        field;
    auto* tagsKey = Key<TagSetCVK>("Tags");
    field.Key = tagsKey;
    auto* enemy = platform::DataAsset::Create<GenericKey>("Enemy", [](GenericKey& k) { k._id = "EnemyTag"; });
    auto* boss = platform::DataAsset::Create<GenericKey>("Boss", [](GenericKey& k) { k._id = "BossTag"; });
    *field.InitialValues = {enemy, nullptr, boss, enemy};
    field.InstallVariableTo(board);
    // Four slots give two entries: the null is skipped and the second enemy adds nothing. The
    // strings are the keys' _id values, not the asset names, and they come out in the order of
    // insertion, which the vector comparison depends on.
    const auto& set = *tagsKey->Get(board)->Value();
    EXPECT_EQ(std::vector<std::string>(set.begin(), set.end()),
              (std::vector<std::string>{"EnemyTag", "BossTag"}));
}

TEST_F(CollectionCreateFieldTest, SignalingListAddsEveryElementWhateverIsUnique) {
    VariableCreateFieldSignalingList<SignalingListIEffectStateCVK, platform::InterfaceRef<IEffectState>,
                                     Ref<EffectState>>
        field;
    field.Key = Key<SignalingListIEffectStateCVK>("Effects");
    field.IsUnique = true;
    Effect* hit = platform::DataAsset::Create<Effect>("Hit");
    *field.InitialValues = {hit, hit, nullptr};
    auto variable = field.CreateVariable();
    // Nothing is filtered here: hit, hit and null count as 3, although IsUnique is set.
    EXPECT_EQ(variable->Value()->Count(), 3);
}

TEST_F(CollectionCreateFieldTest, FillByChildrenWithoutATagTakesEveryComponentInHierarchyOrder) {
    Marker* first = root->AddComponent<Marker>();
    Marker* second = root->AddComponent<Marker>();
    SceneObject* child = SceneObject::Create("Child");
    child->GetTransform().SetParent(&root->GetTransform());
    child->AddComponent<Other>();
    Marker* third = child->AddComponent<Marker>();
    auto field = MarkerField();
    field.FillListByChildren();
    // The parent's own components come first, in the order they were added, then the child's;
    // Other is passed over.
    EXPECT_EQ(*field.InitialValues, (std::vector<Ref<Marker>>{first, second, third}));
    // Without clearing, a second fill appends everything again.
    field.FillListByChildren();
    EXPECT_EQ(field.InitialValues->size(), 6u);
    field.SetClearFirst(true);
    field.FillListByChildren();
    EXPECT_EQ(field.InitialValues->size(), 3u);
}

// With a tag, an object counts by its tag container first, else by its definers.
TEST_F(CollectionCreateFieldTest, FillByChildrenWithATagTakesTheFirstComponentOfTaggedObjects) {
    struct Case {
        const char* name;
        std::vector<std::string> containerTags;  // empty: no container
        std::vector<std::string> definerTags;
        bool taken;
    };
    // The second case shows that a container without the tag does not settle the matter: the
    // definers are asked next, and one match among several is enough. The comparison respects
    // case, so enemy does not match Enemy.
    const Case cases[] = {
        {"a container holding the tag", {"Enemy"}, {}, true},
        {"a container without it and a definer with it", {"Ally"}, {"Ally", "Enemy"}, true},
        {"a definer alone", {}, {"Enemy"}, true},
        {"a definer of another case", {}, {"enemy"}, false},
        {"neither", {"Ally"}, {"Ally"}, false},
    };
    for (const Case& c : cases) {
        SceneObject* parent = SceneObject::Create("Parent");
        SceneObject* tagged = SceneObject::Create("Tagged");
        tagged->GetTransform().SetParent(&parent->GetTransform());
        // Without container tags no container is added, so the cases with definers alone cover an
        // object that has none.
        if (!c.containerTags.empty())
            tagged->AddComponent<TagSet>()->tags.insert(c.containerTags.begin(), c.containerTags.end());
        for (const std::string& tag : c.definerTags) tagged->AddComponent<Definer>()->tag = tag;
        // Of the two markers on the tagged object the first is expected, unlike the fill without a
        // tag, which takes both from one object.
        Marker* marker = tagged->AddComponent<Marker>();
        tagged->AddComponent<Marker>();
        parent->AddComponent<Marker>();  // untagged: never taken
        auto field = MarkerField();
        field.SetParent(&parent->GetTransform());
        field._tag = "Enemy";
        field.FillListByChildren();
        EXPECT_EQ(*field.InitialValues,
                  c.taken ? std::vector<Ref<Marker>>{marker} : std::vector<Ref<Marker>>{})
            << c.name;
    }
}

TEST_F(CollectionCreateFieldTest, FillByChildrenWithoutAParentOnlyClears) {
    auto field = MarkerField();
    field.InitialValues->push_back(root->AddComponent<Marker>());
    field.SetParent(nullptr);
    field.FillListByChildren();
    // With no parent there is nothing to walk, so the list keeps its 1 element; SetClearFirst
    // still empties it, since clearing does not depend on a parent.
    EXPECT_EQ(field.InitialValues->size(), 1u);
    field.SetClearFirst(true);
    field.FillListByChildren();
    EXPECT_TRUE(field.InitialValues->empty());
}

}  // namespace
}  // namespace varnel
