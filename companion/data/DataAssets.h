/*
 * Declares the concrete asset types by pairing a value type with the shared value-asset base,
 * which supplies reading, storing and change events. Dictionary assets come in two steps: a named
 * dictionary class, then an asset that holds it. That dictionary is recognised by its base class,
 * so the asset's run-time value is the stored dictionary itself. Other assets keep a run-time copy
 * that is refreshed from the stored value on enabling.
 */
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "companion/data/EngineSerializedDictionary.h"
#include "companion/data/ScriptableObjectData.h"
#include "platform/math/Color.h"
#include "platform/objects/SceneObject.h"
#include "platform/rendering/Renderer.h"

// The library's value assets and the records they hold.
namespace tavik::DataScripts {

// The numbers are written out so that adding or reordering names leaves the others' values as they
// are; dictionaries keyed by colour keep these values in their key lists.
enum class BasicColor {
    Red = 0,
    Green = 1,
    Blue = 2,
    Yellow = 3,
    WarmYellow = 4,
    Purple = 5,
    DarkBlue = 6,
    Orange = 7,
    LightYellow = 8,
    White = 9,
    LightOrange = 10,
    Black = 11
};

struct LevelIcon {
    platform::Ref<platform::Sprite> Icon;
    platform::Color Color;
};

struct CoinByLevelRange {
    int MinLevel = 0;
    int MaxLevel = 0;
    int Coin = 0;
};

struct LeaderboardUser {
    int Level = 0;
    int UserCount = 0;
    int Total = 0;
};

// A made-up leaderboard: the share of players by level, built from Data at its first question.
class FakeLeaderboard {
  public:
    // 100 below the first listed level, the listed total for a listed level, else 1.
    int GetGradation(int level);

    // Fill this before the first GetGradation. Rows should start with the lowest level, and a
    // repeated level keeps its first row's Total.
    std::vector<LeaderboardUser> Data;

  private:
    void Build();

    // Level to Total, filled by Build and empty until then.
    std::unordered_map<int, int> LevelPercDictionary;
    // The first row's level. It stays 0 for an empty list, so negative levels then answer 100 and
    // the rest 1.
    int minLevel = 0;
    // Set even when Data is empty, so Build runs at most once per object; a copy takes the flag
    // along with the index.
    bool _built = false;
};

// A reward a player can collect; the kinds are content's.
class RewardData : public platform::DataAsset {
  public:
    virtual void Collect() = 0;
    virtual std::string ToString() const = 0;

  protected:
    RewardData() = default;
};

// Self is the asset class being defined, handed to Cloneable so that the clone support knows the
// concrete type.
template <class Self, class T>
using ValueAsset = platform::Cloneable<Self, ScriptableObjectData<T>>;

class BoolData final : public ValueAsset<BoolData, bool> {};
class IntData final : public ValueAsset<IntData, int> {};
class FloatData final : public ValueAsset<FloatData, float> {};
class StringData final : public ValueAsset<StringData, std::string> {};
class ObjectData final : public ValueAsset<ObjectData, platform::Ref<platform::Object>> {};
class GameObjectData final : public ValueAsset<GameObjectData, platform::Ref<platform::SceneObject>> {};
class GameObjectListData final
    : public ValueAsset<GameObjectListData, std::vector<platform::Ref<platform::SceneObject>>> {};
class IntListData final : public ValueAsset<IntListData, std::vector<int>> {};
class RewardListData final : public ValueAsset<RewardListData, std::vector<platform::Ref<RewardData>>> {};
class CoinByLevelRangeListData final
    : public ValueAsset<CoinByLevelRangeListData, std::vector<CoinByLevelRange>> {};
// Enabling replaces the run-time leaderboard with the stored one, index and flag included.
// GetGradation may build the index, so it needs the non-const Data.
class LeaderboardData final : public ValueAsset<LeaderboardData, FakeLeaderboard> {};

// Must keep EngineSerializedDictionary as a public base: the check for stored dictionaries
// converts a pointer to this class to that base, and without it the asset would fall back to a
// separate run-time copy.
class BasicColorDictionary : public EngineSerializedDictionary<BasicColor, platform::Color> {};
class BasicColorDictionaryData final : public ValueAsset<BasicColorDictionaryData, BasicColorDictionary> {};
class BasicColorGameObjectDictionary
    : public EngineSerializedDictionary<BasicColor, platform::Ref<platform::SceneObject>> {};
class BasicColorGameObjectDictionaryData final
    : public ValueAsset<BasicColorGameObjectDictionaryData, BasicColorGameObjectDictionary> {};
class BasicColorMaterialDictionary
    : public EngineSerializedDictionary<BasicColor, platform::Ref<platform::Material>> {};
class BasicColorMaterialDictionaryData final
    : public ValueAsset<BasicColorMaterialDictionaryData, BasicColorMaterialDictionary> {};
class GameobjectFloatDictionary
    : public EngineSerializedDictionary<platform::Ref<platform::SceneObject>, float> {};
class IntIntDictionary : public EngineSerializedDictionary<int, int> {};
class IntIntDictionaryData final : public ValueAsset<IntIntDictionaryData, IntIntDictionary> {};
class IntLevelIconDictionary : public EngineSerializedDictionary<int, LevelIcon> {};
class IntLevelIconDictionaryData final
    : public ValueAsset<IntLevelIconDictionaryData, IntLevelIconDictionary> {};
class IntSpriteDictionary : public EngineSerializedDictionary<int, platform::Ref<platform::Sprite>> {};
class IntSpriteDictionaryData final : public ValueAsset<IntSpriteDictionaryData, IntSpriteDictionary> {};
class IntStringDictionary : public EngineSerializedDictionary<int, std::string> {};
class IntStringDictionaryData final : public ValueAsset<IntStringDictionaryData, IntStringDictionary> {};
class StringStringDictionary : public EngineSerializedDictionary<std::string, std::string> {};
class StringStringDictionaryData final
    : public ValueAsset<StringStringDictionaryData, StringStringDictionary> {};

// Left open for further derivation, unlike the final assets above. Its value also derives from
// EngineSerializedDictionary, so edits through Data reach the stored dictionary.
template <class T>
class SortableIntDictionaryData : public ValueAsset<SortableIntDictionaryData<T>, SortableIntDictionary<T>> {
};

}  // namespace tavik::DataScripts
