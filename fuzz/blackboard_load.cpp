// Blackboard load: a save file of any text read back into a blackboard of a few variables.
#include <memory>
#include <string>
#include <vector>

#include "framework/blackboards/ConfigurableBlackboard.h"
#include "framework/blackboards/saving/BlackboardSaveFiles.h"
#include "framework/foundation/serialization/VSerialization.h"
#include "framework/variables/CustomVariableKey.h"
#include "framework/variables/ListVariable.h"
#include "fuzz/FuzzEntries.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/World.h"

namespace qvfuzz {

namespace {

using IntList = std::shared_ptr<std::vector<int>>;

// Creates a key asset whose _id, set in the callback, is the same text as its asset name.
template <class T>
varnel::CustomVariableKey<T>* Key(const std::string& id) {
    return platform::DataAsset::Create<varnel::CustomVariableKey<T>>(
        id, [&](varnel::CustomVariableKey<T>& k) { k._id = id; });
}

// Every persisted variable's text, in order.
std::vector<std::string> Texts(varnel::IVariableBlackboard& board) {
    // Each element is the id, an equals sign and the serialised value, so two states of the board
    // compare as plain vectors, order included.
    std::vector<std::string> texts;
    varnel::VSerialization::ObjectList objects;
    for (const auto& [id, variable] : board.StringKeyDictionary()) {
        std::string text;
        varnel::VSerialization::SerializeValue(variable->BoxedValue(), objects, text);
        texts.push_back(id + "=" + text);
    }
    return texts;
}

}  // namespace

// Loads the input as a save, notes the board's texts, then writes the board and loads it again; a
// differing text is a FuzzFault. Nothing is caught here, so whatever the load throws reaches the
// caller.
void BlackboardLoad(std::string_view input) {
    const auto& folder = FreshState();
    {
        // The world lasts for this block only and is made current before the scene object is
        // created in it.
        platform::World world;
        world.MakeCurrent();
        world.SetPlaying(true);
        varnel::VSerialization::RegisterType<IntList>();
        auto* key = platform::DataAsset::Create<varnel::BlackboardKey>(
            "Game", [](varnel::BlackboardKey& k) { k._blackboardId = "Game"; });
        auto* board = platform::SceneObject::Create("Game")->AddComponent<varnel::ConfigurableBlackboard>();
        board->_isGlobal = true;
        board->_blackboardKey = key;
        // The check runs once the global flag and the key are both set.
        board->EnsureGlobalCheck();
        board->CreateAdd(*Key<int>("Health"));
        board->CreateAdd(*Key<float>("Speed"));
        board->CreateAdd(*Key<platform::Vector3>("Spawn"));
        board->CreateAdd(*Key<std::string>("Label"));
        // The list has no typed key like the four above; it goes in by name and type with a
        // variable made for it.
        board->InsertVariable(varnel::VariablePseudo("Scores", platform::TypeOf<IntList>()),
                              std::make_shared<varnel::ListCustomVariable<int>>());

        // The file carries the key's id, "Game": the key is all that ReadBlackboardSave is given
        // to find it by.
        WriteFile(folder / "Game.save", input);
        varnel::VSerialization::ReadBlackboardSave(key);
        // What was read is written and read back unchanged.
        const std::vector<std::string> read = Texts(*board);
        std::string last;
        varnel::VSerialization::PrepareBlackboardSave(key, last);
        varnel::VSerialization::ReadBlackboardSave(key);
        // Comparing texts rather than values keeps a NaN, which never equals itself, from counting
        // as a change.
        if (Texts(*board) != read) throw FuzzFault("a blackboard does not read back what it wrote");
    }
}

}  // namespace qvfuzz
