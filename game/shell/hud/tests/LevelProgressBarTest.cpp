/*
 * Checks the row of level markers that the progress bar builds, and the delayed reveal of the bar.
 * The fixture sets up two chunks of levels, marker templates and a loaded-level variable; Greet
 * runs the bar for one index, and Row turns the resulting layout into a short string to compare.
 * The reveal tests drive a separate component by stepping time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/blackboards/ConfigurableBlackboard.h"
#include "game/common/LevelSetup.h"
#include "game/shell/hud/LevelProgressBar.h"
#include "game/shell/tests/LevelFlowWorld.h"
#include "platform/objects/Template.h"

namespace qv {
namespace {

using platform::SceneObject;
using Chunk = ProgressionBarHandlerAuthored::ChunkObject;

class LevelProgressBarTest : public testing::LevelFlowWorld {
  protected:
    LevelProgressBarTest() {
        board = SceneObject::Create("Board")->AddComponent<varnel::ConfigurableBlackboard>();
        // The variable is created up front with 0, so Greet can fetch it and only has to set its
        // value.
        indexKey = Key<varnel::intCVK>("LoadedLevel");
        board->AddAndCreate(*indexKey, 0);
        setup = SceneObject::Create("Setup")->AddComponent<LevelSetup>();
        Authored()._levelSetup = setup;
        bar = SceneObject::Create("Bar")->AddComponent<ProgressionBarHandler>();
        bar->_barLayout = SceneObject::Create("Layout");
        bar->_normalLevelBarElementPrefab = Marker("Normal");
        bar->_specialLevelBarElementPrefab = Marker("Special");
        bar->_bossIconBarElementPrefab = Marker("Boss");
        bar->_loadedLevelIndex.Key = indexKey;
        // Five levels and then seven: loaded indices 0 to 4 fall in the first chunk and 5 to 11 in
        // the second. The differing boss sprites let Row tell which chunk was drawn.
        bar->AllChunks = {Chunk{bossIcon, std::vector<ProgressionBarHandlerAuthored::Level>(5)},
                          Chunk{otherBossIcon, std::vector<ProgressionBarHandlerAuthored::Level>(7)}};
        // The third level of the second chunk, which is loaded index 7.
        bar->AllChunks[1].Levels[2].SpecialLevel = true;
    }
    // A marker template whose completed and current icons start hidden.
    SceneObject* Marker(const std::string& name) {
        platform::Template* made = platform::Template::Create(name);
        SceneObject* root = made->Root();
        auto* element = root->AddComponent<ProgressBarElement>();
        element->Icon = root->AddComponent<platform::Image>();
        for (auto* icon : {&element->CompletedIcon, &element->CurrentLvlIcon}) {
            // The two state icons need scene objects of their own, because they are switched on
            // and off by activating the whole object.
            SceneObject* child = SceneObject::Create(name + " icon", &root->GetTransform());
            *icon = child->AddComponent<platform::Image>();
            child->SetActive(false);
        }
        return root;
    }
    void Greet(int loadedIndex) {
        board->Get<int>(*indexKey)->SetValue(loadedIndex);
        // The field has to be bound to the board before the greeting, which is when the row is
        // built from the index.
        bar->_loadedLevelIndex.Get(board);
        MakeFlow();
        bar->OnGameModeGreet(false);
    }
    // Each marker as 'c' (completed), 'n' (current), '.' (plain), then 'B' for the boss icon.
    std::string Row() const {
        std::string row;
        platform::Transform& layout = bar->_barLayout->GetTransform();
        for (int i = 0; i < layout.ChildCount(); ++i) {
            auto* element = layout.GetChild(i)->GetSceneObject()->GetComponent<ProgressBarElement>();
            // Markers made from a template keep its name at the front, so the prefix tells a boss
            // marker from a level marker.
            if (element->GetSceneObject()->Name().starts_with("Boss")) {
                // A boss marker with neither chunk's sprite gives '?', which no expected row
                // contains.
                row += element->Icon->sprite == bossIcon
                           ? 'B'
                           : (element->Icon->sprite == otherBossIcon ? 'C' : '?');
            } else if (element->CompletedIcon->GetSceneObject()->ActiveSelf()) {
                // Both icons lit at once gives '!', so that a contradictory marker fails the
                // comparison instead of passing as completed.
                row += element->CurrentLvlIcon->GetSceneObject()->ActiveSelf() ? '!' : 'c';
            } else {
                row += element->CurrentLvlIcon->GetSceneObject()->ActiveSelf() ? 'n' : '.';
            }
        }
        return row;
    }

    varnel::ConfigurableBlackboard* board;
    varnel::intCVK* indexKey;
    LevelSetup* setup;
    ProgressionBarHandler* bar;
    // Member initializers run before the constructor body, so both sprites exist when the chunks
    // are filled there.
    platform::Sprite* bossIcon = platform::DataAsset::Create<platform::Sprite>("Skull");
    platform::Sprite* otherBossIcon = platform::DataAsset::Create<platform::Sprite>("Crown");
};

TEST_F(LevelProgressBarTest, TheRowShowsTheLevelsPlaceInsideItsChunk) {
    struct Case {
        int loadedIndex;
        std::string row;
    };
    // A chunk of n levels shows n - 2 markers and then its boss icon. Index 6 is the second level
    // of the seven-level chunk: one completed, one current, three plain. Index 4 lies past the
    // first chunk's three markers, so all are completed. Index 12 is past both chunks and leaves
    // the row empty.
    for (const Case& c : {Case{6, "cn...C"}, Case{4, "cccB"}, Case{0, "n..B"}, Case{12, ""}}) {
        SCOPED_TRACE(c.loadedIndex);
        SceneObject* old = bar->_barLayout.Get();
        // Each case gets an empty layout, or the markers of the case before would be read as part
        // of its row.
        bar->_barLayout = SceneObject::Create("Layout");
        platform::DestroyImmediate(old);
        Greet(c.loadedIndex);
        EXPECT_EQ(Row(), c.row);
    }
    // The layout is still empty after the index 12 case, so child 2 is the marker of the chunk's
    // third level.
    Greet(8);
    platform::Transform& layout = bar->_barLayout->GetTransform();
    EXPECT_TRUE(layout.GetChild(2)->GetSceneObject()->Name().starts_with("Special"));
}

TEST_F(LevelProgressBarTest, BossAndBonusLevelsShowNoRowAndNeverRevealTheBar) {
    for (bool boss : {true, false}) {
        SCOPED_TRACE(boss ? "boss" : "bonus");
        setup->BossLevel = boss;
        setup->BonusLevel = !boss;
        // Index 6 gives a full row on an ordinary level, so an empty one here comes from the flag
        // alone.
        Greet(6);
        EXPECT_EQ(Row(), "");
        auto* reveal = SceneObject::Create("Reveal")->AddComponent<EnableProgressBar>();
        reveal->_progressBar = SceneObject::Create("Hidden");
        reveal->_progressBar->SetActive(false);
        reveal->OnGameModeStart(false);
        Step(120);
        EXPECT_FALSE(reveal->_progressBar->ActiveSelf());
    }
}

TEST_F(LevelProgressBarTest, TheBarIsRevealedAfterItsDelay) {
    MakeFlow();
    auto* reveal = SceneObject::Create("Reveal")->AddComponent<EnableProgressBar>();
    reveal->_progressBar = SceneObject::Create("Hidden");
    reveal->_progressBar->SetActive(false);
    reveal->_delay = 0.5f;
    reveal->OnGameModeStart(false);
    // 25 steps must stay below the 0.5 s delay and 35 must pass it, which holds for steps between
    // 1/70 and 1/50 s.
    Step(25);
    EXPECT_FALSE(reveal->_progressBar->ActiveSelf());
    Step(10);
    EXPECT_TRUE(reveal->_progressBar->ActiveSelf());
}

}  // namespace
}  // namespace qv
