// The level-flow fixture's body, compiled once for every test file that uses it.
#include "game/shell/tests/LevelFlowWorld.h"

#include <string>
#include <vector>

namespace qv::testing {

// The flag is read when the data is installed, so Character sets isPlayer before it wakes the
// object. Without the flag, the main gets no player record from this manifest.
void CharacterManifest::OnInstallManifestData(varnel::IMainBehaviour& main) {
    InstallData(main, living);
    InstallData(main, movement);
    InstallData(main, disable);
    if (isPlayer) InstallData(main, player);
}

// The ids "Players", "Targets" and "LevelFlow" are the same ones that MakePlayer, Target and
// MakeFlow pass to Group. Changing one side alone would put mains in a list the configured groups
// don't name.
LevelFlowWorld::LevelFlowWorld() {
    groups = platform::SceneObject::Create("Groups")->AddComponent<QVMainGroups>();
    groups->_playerGroup = Key("Players");
    groups->_levelTargetEnemyGroup = Key("Targets");
    groups->_levelFlowGroup = Key("LevelFlow");
    groups->_normalEnemyGroup = Key("Normals");
    groups->_specialEnemyGroup = Key("Specials");
    groups->_bossEnemyGroup = Key("Bosses");
    groups->_nonOccupiedAliveNormalEnemyGroup = Key("FreeNormals");
    flowObject = platform::SceneObject::Create("LevelFlow");
    // Stays inactive until MakeFlow, which leaves tests and derived fixtures time to add
    // components and edit the authored data.
    flowObject->SetActive(false);
    flowMain = flowObject->AddComponent<QVMain>();
    flowMain->_useDataSets = true;
    flowMain->_blackboard = flowObject->AddComponent<varnel::ConfigurableBlackboard>();
    manifest = flowObject->AddComponent<QVLevelFlowManifest>();
}

// Initialization comes before the data set is fetched, as the manifest's data belongs to an
// initialized main. Edits through Authored should be made before this call.
LevelFlowDataSet& LevelFlowWorld::MakeFlow() {
    flowObject->SetActive(true);
    flowMain->InitializeIfNot();
    Group("LevelFlow").Add(*flowMain);
    return flowMain->GetDataSet<LevelFlowDataSet>();
}

QVMain* LevelFlowWorld::Character(const std::string& name, const std::vector<std::string>& tags,
                                  const std::string& archetype, bool isPlayer) {
    auto* object = platform::SceneObject::Create(name);
    // The object sleeps while it is assembled, so tags, archetype and manifest are complete when
    // it wakes and initializes.
    object->SetActive(false);
    auto* main = object->AddComponent<QVMain>();
    main->_useDataSets = true;
    for (const std::string& tag : tags) main->_tagList.push_back(Key(tag));
    // An empty archetype leaves the main's own default untouched.
    if (!archetype.empty()) main->_archetypeID = Key(archetype);
    auto* manifest = object->AddComponent<CharacterManifest>();
    manifest->isPlayer = isPlayer;
    manifest->movement._moveTransform = &object->GetTransform();
    object->SetActive(true);
    main->InitializeIfNot();
    return main;
}

// The "Player" tag has the same id as the player tag written by AuthorFlowEvents.
QVMain* LevelFlowWorld::MakePlayer() {
    player = Character("Player", {"Player"}, "", true);
    Group("Players").Add(*player);
    return player;
}

// Needs MakePlayer first, since the player pointer is null until then.
QVPlayerDataSet& LevelFlowWorld::PlayerData() { return player->GetDataSet<QVPlayerDataSet>(); }

// The "Agent" archetype matches the id AuthorFlowEvents gives the level flow for its agents.
QVMain* LevelFlowWorld::Target(const std::string& name) {
    QVMain* target = Character(name, {}, "Agent");
    Group("Targets").Add(*target);
    return target;
}

void LevelFlowWorld::AuthorFlowEvents() {
    LevelFlowDataSet& data = Authored();
    data._playerTag = Key("Player");
    data._occupiedTag = Key("Occupied");
    data._agentArchetype = Key("Agent");
    data._killHostEvent = Event("KillHost");
    data._forceKillHostEvent = Event("ForceKillHost");
    // This event has its own container type because it carries the killed main as its argument.
    data._agentKilledEvent = Event<varnel::MBEventSignalContainer>("AgentKilled");
    data._openLevelEndDoorEvent = Event("OpenDoor");
    data._closeLevelEndDoorEvent = Event("CloseDoor");
    data._winEvent = Event("Win");
    data._loseEvent = Event("Lose");
    data._allEnemiesKilledEvent = Event("AllKilled");
    data._announceEnemiesLeftEvent = Event("AnnounceLeft");
}

}  // namespace qv::testing
