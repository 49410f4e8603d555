/*
 * Checks how keys get their identity and how a variable names the key it belongs to. The ID is put
 * together from a base ID and an optional keyword prefix, while the blackboard category falls back
 * to the value type's short name. Further tests cover edits that depend on editor and play state,
 * and the announcement of new generic keys. The last ones cover pseudo keys, which carry an ID and
 * a type without an asset, and their use as a fallback.
 */
#include <gtest/gtest.h>

#include "framework/variables/ConcreteVariables.h"
#include "framework/variables/CustomVariableKey.h"
#include "framework/variables/GenericKey.h"
#include "platform/debug/BuildInfo.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/Objects.h"
#include "platform/objects/World.h"

namespace varnel {
namespace {

GenericKey* Generic(const std::string& id) {
    return platform::DataAsset::Create<GenericKey>(id, [&](GenericKey& k) { k._id = id; });
}

TEST(KeyIdentity, IDIsTheBaseIDOrThePrefixUnderscoreAndBaseID) {
    struct Case {
        bool addPrefix;
        std::string prefix;
        std::string id;
        std::string expected;
    };
    // With the switch off, a stored prefix is ignored. With it on, the underscore is added even
    // when the prefix is empty, which gives "_Health".
    const Case cases[] = {{false, "Team=Red", "Health", "Health"},
                          {true, "Team=Red", "Health", "Team=Red_Health"},
                          {true, "", "Health", "_Health"}};
    for (const Case& c : cases) {
        auto* key =
            platform::DataAsset::Create<CustomVariableKey<float>>("key", [&](CustomVariableKey<float>& k) {
                k._addPrefixKeywords = c.addPrefix;
                k._prefixKeyword = c.prefix;
                k._id = c.id;
            });
        EXPECT_EQ(key->ID(), c.expected);
        EXPECT_EQ(key->VariableID(), c.expected);
        EXPECT_EQ(key->StringID(), c.expected);
    }
}

TEST(KeyIdentity, KeywordPrefixIsBuiltFromThePairsInOrder) {
    auto* key =
        platform::DataAsset::Create<CustomVariableKey<float>>("key", [&](CustomVariableKey<float>& k) {
            k._addPrefixKeywords = true;
            k._id = "Health";
            // The bool chooses where the value comes from: false takes the text "Red", while true
            // in the next entry takes the ID of the second key, "Left", and ignores the text.
            k._keywordSetup.push_back(KeywordInfo{Generic("Team"), false, "Red", nullptr});
            k._keywordSetup.push_back(KeywordInfo{Generic("Slot"), true, "ignored", Generic("Left")});
        });
    EXPECT_EQ(key->ID(), "_Health");  // the ID uses the stored prefix until it is rebuilt
    // Changing the pairs does not refresh the prefix, so this call is needed before the ID shows
    // them.
    key->UpdateKeywordString();
    EXPECT_EQ(key->PrefixKeyword(), "Team=Red,Slot=Left");
    EXPECT_EQ(key->ID(), "Team=Red,Slot=Left_Health");

    key->_keywordSetup.clear();
    // Rebuilding from no pairs clears the old prefix instead of keeping it.
    key->UpdateKeywordString();
    EXPECT_EQ(key->PrefixKeyword(), "");
}

TEST(KeyIdentity, CategoryDefaultsToTheValueTypesShortName) {
    // Made with plain new, so it does not go through asset creation, yet it already answers with
    // the default. The test owns it and must delete it.
    auto* key = new CustomVariableKey<bool>();
    EXPECT_EQ(key->GlobalBlackboardID(), "bool");
    delete key;
    auto* loaded = platform::DataAsset::Create<CustomVariableKey<bool>>("flag");
    // Asset creation also writes the default into the field itself.
    EXPECT_EQ(loaded->_blackboardCategory, "bool");
    EXPECT_EQ(loaded->GlobalBlackboardID(), "bool");
    loaded->_blackboardCategory = "Player";
    EXPECT_EQ(loaded->GlobalBlackboardID(), "Player");
}

TEST(KeyIdentity, ImportableIDsFromTheCategoryAsStored) {
    CustomVariableKey<int> key;
    // Takes the category field as it stands. It is still empty here, so an empty string is stored
    // and not the default "int".
    key.SetIDFromBBCategory();
    EXPECT_EQ(key.ImportableBlackboardIDs(), std::vector<std::string>{""});
    key._blackboardCategory = "Game";
    // Adds to the list, where the Set call above replaced it, so the earlier empty entry stays in
    // front.
    key.AddIDFromBBCategory();
    EXPECT_EQ(key.ImportableBlackboardIDs(), (std::vector<std::string>{"", "Game"}));
    key.SetIDEditor("changed");
    EXPECT_EQ(key._id, "");
}

TEST(KeyIdentity, AnEditedIDIsStoredOnlyInTheEditorOutsidePlay) {
    struct Case {
        const char* name;
        bool editor;
        bool playing;
        std::string expected;
    };
    const Case cases[] = {{"editor, not playing", true, false, "changed"},
                          {"editor, playing", true, true, "Health"},
                          {"running game", false, false, "Health"}};
    for (const Case& c : cases) {
        // Each case gets its own world, made current so that its playing state is the one the key
        // sees.
        platform::World world;
        world.MakeCurrent();
        world.SetPlaying(c.playing);
        platform::BuildInfo::SetIsEditor(c.editor);
        CustomVariableKey<int> key;
        key._id = "Health";
        key.SetIDEditor("changed");
        EXPECT_EQ(key._id, c.expected) << c.name;
    }
    // The editor flag is shared by the whole process, so it is put back for later tests. A failed
    // EXPECT does not leave the loop, so this line is still reached.
    platform::BuildInfo::SetIsEditor(false);
}

TEST(KeyIdentity, GenericKeyCreationIsAnnounced) {
    std::vector<std::string> created;
    GenericKey::onCreate().Add(&created, "c", [&](GenericKey& k) { created.push_back(k.ID()); });
    Generic("Jump");
    // The listener read the ID during the announcement, which shows that the creation callback had
    // already set it.
    EXPECT_EQ(created, std::vector<std::string>{"Jump"});
}

TEST(VariablePseudo, IdentityOfAPseudoKey) {
    const VariablePseudo pseudo("Speed", platform::TypeOf<float>());
    EXPECT_EQ(pseudo.GlobalBlackboardID(), "Pseudo-float");
    EXPECT_EQ(pseudo.VariableID(), "Speed");
    EXPECT_FALSE(pseudo.ShowInSceneGUI());
    const VariablePseudo copy = pseudo;
    // Comparing addresses checks that repeated calls return the same list object and not a fresh
    // one.
    const auto* first = &pseudo.ImportableBlackboardIDs();
    EXPECT_EQ(first, &pseudo.ImportableBlackboardIDs());
    EXPECT_TRUE(first->empty());
    EXPECT_EQ(copy, pseudo);
    FloatVariable variable;
    // A pseudo key copies nothing, even from a variable whose type matches its own.
    EXPECT_TRUE(pseudo.CopyValue(variable).IsMissing());
}

TEST(AssignedKey, AnswersWithTheLiveKeyAssetElseThePseudoKey) {
    FloatVariable variable;
    // Before any assignment the answer is an empty pseudo key, with no ID and no value type, so
    // callers still get a usable reference.
    EXPECT_EQ(variable.AssignedKey().VariableID(), "");
    EXPECT_FALSE(variable.AssignedKey().ValueType());

    auto* key =
        platform::DataAsset::Create<CustomVariableKey<float>>("speed", [](auto& k) { k._id = "Speed"; });
    variable.SetAssignedKey(key);
    // Neither null nor a pseudo key displaces a live key asset: after both calls the variable
    // still answers with "Speed".
    variable.SetAssignedKey(nullptr);
    const VariablePseudo pseudo("Other", platform::TypeOf<float>());
    variable.SetAssignedKey(&pseudo);
    EXPECT_EQ(&variable.AssignedKey(), static_cast<const IVariableKeyProvider<>*>(key));

    platform::DestroyImmediate(key);
    // The pseudo key assigned earlier was kept in reserve, and takes over once the asset is gone.
    EXPECT_EQ(variable.AssignedKey().VariableID(), "Other");
}

}  // namespace
}  // namespace varnel
