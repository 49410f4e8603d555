/*
 * Builds the ability manager that the ability tests share, with three abilities of equal base
 * values, and offers short helpers that create a button or a text on a new object.
 */
#include "game/meta/tests/AbilityWorld.h"

#include "platform/objects/DataAsset.h"
#include "platform/objects/SceneObject.h"

namespace qv::testing {

AbilityWorld::AbilityWorld() {
    abilities = platform::SceneObject::Create("Abilities")->AddComponent<QRBAbilityManager>();
    // The numbers inside the keys are neither in order nor equal to the indices, so code that
    // mixes up the two gives a visibly different result.
    const char* keys[3] = {"name=A,number=3", "name=B,number=1", "name=C,number=7"};
    for (int i = 0; i < 3; ++i) {
        ability[i] =
            platform::DataAsset::Create<varnel::ItemKeyProvider>(std::string(1, static_cast<char>('A' + i)));
        ability[i]->SetKey(keys[i]);
        QRBAbility entry;
        entry.cost = 300;
        entry.AbilityRange = 10.0f;
        entry.AbilityDamage = 50.0f;
        entry.AbilityCooldown = 1.0f;
        entry.ItemKey = ability[i];
        entry.name = ability[i]->Name();
        abilities->abilities2.push_back(entry);
        // The list and the dictionary are filled in the same pass, so index i means the same
        // ability in both.
        abilities->_itemToAbilityDictionary[ability[i]] = {ability[i], i, 0};
    }
}

platform::Button* AbilityWorld::Button(const std::string& name) {
    return platform::SceneObject::Create(name)->AddComponent<platform::Button>();
}

platform::Text* AbilityWorld::Text(const std::string& name) {
    return platform::SceneObject::Create(name)->AddComponent<platform::Text>();
}

}  // namespace qv::testing
