/*
 * Checks how laser obstacles cast their beams, time them and report what they meet. The fixture
 * builds two beam points, an obstacle main holding the timing, sound and layer data, and a casting
 * state that enters on that main. Characters are placed in a beam's path on the masked layer,
 * frames are run, and the lambdas registered on the events record hits and feedback. One test uses
 * the event-sending kind of casting instead, which raises a plain event and causes neither a hit
 * nor a disable.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/character/RodiDisableReceiverDataSet.h"
#include "game/abilities/level/LaserObstacles.h"
#include "game/abilities/level/tests/LevelObjectsFixture.h"
#include "platform/objects/Template.h"
#include "platform/physics/Collider.h"

namespace qv {
namespace {

using platform::Vector3;

// Shared by the obstacle's mask, 1 << 8, and the characters' objects. A body on another layer
// would not be in the mask.
constexpr int kBeamLayer = 8;

// An obstacle at the origin whose two beams run along +z from x = 0 and x = 5.
class LaserObstaclesTest : public testing::LevelObjectsFixture {
  protected:
    LaserObstaclesTest() {
        points = platform::SceneObject::Create("Beams");
        // The order of creation is the child order, and that decides which beam wins when both
        // meet a body.
        for (float x : {0.0f, 5.0f}) Beam("Beam" + std::to_string(static_cast<int>(x)), {x, 1, 0});
        sound = platform::SceneObject::Create("Speaker")->AddComponent<platform::AudioSource>();
        electricity = platform::DataAsset::Create<platform::AudioClip>("Electricity");
        electrocute = platform::DataAsset::Create<platform::AudioClip>("Electrocute");
        hitEvent = Event<varnel::MainToMainEventSignalContainer>("PhysicalHit");
        // Keeps the target's name, the source and the source point of a hit, so the tests can
        // compare them after the frames have run.
        hitEvent->Register(varnel::MainToMainEventSignalContainer::Action::FromLambda(
            nullptr, 1, [this](varnel::MainToMainInteractionArgs args) {
                hits.push_back(args.Target.Get()->GetSceneObject()->Name());
                hitSource = args.Source.Get();
                hitPoint = args.PositionalEffectData.SourcePoint;
            }));
        feedback = Event("Electrocuted");
        feedback->Register(varnel::EventAction::FromLambda(nullptr, 1, [this] { ++feedbacks; }));
        disable = platform::Template::Create("Zap");
        disable->Root()->AddComponent<varnel::RodiCharacterDisableObject>()->_priority = 1;
    }
    platform::LineRenderer* Beam(const std::string& name, Vector3 at) {
        platform::SceneObject* point = platform::SceneObject::Create(name, &points->GetTransform());
        point->GetTransform().SetPosition(at);
        auto* line = point->AddComponent<platform::LineRenderer>();
        // The width a beam has when it is on: the tests read it back as LineWidth and watch the
        // line narrow from it.
        line->SetWidthMultiplier(0.5f);
        return line;
    }
    // Takes how long the beams stay on, how long they stay off and the least time between two
    // hits. The points, sounds and mask are shared by every obstacle a test makes.
    QVMain* Obstacle(float on, float off, float cooldown) {
        return ObjectMain<LaserObstacleManifest>("Laser", {0, 0, -1}, [&](LaserObstacleManifest& m) {
            LaserObstacleDataSet& data = m._laserObstacleDataSet;
            data._blockLayerMask = platform::LayerMask(1 << kBeamLayer);
            data._laserIntervalTime = on;
            data._laserDisableIntervalTime = off;
            data._laserDamageCooldown = cooldown;
            data.LaserDissolveSpeed = 10;
            data.AudioSource = sound;
            data.ElectricitySoundClip = electricity;
            data.ElectrocuteSoundClip = electrocute;
            data._laserPointsGO = points;
        });
    }
    LaserObstacleCasting* Damaging(QVMain* obstacle) {
        auto* casting = platform::SceneObject::Create("Casting")->AddComponent<LaserObstacleCasting>();
        // Hits carry this position as their source point, not the place where the beam starts or
        // lands.
        casting->GetTransform()->SetPosition({1, 2, 3});
        casting->_physicalHitEvent = hitEvent;
        casting->_electrocuteFeedbackEvent = feedback;
        casting->_enableLaserEvent = enable;
        casting->DisablePrefab = disable;
        // Entering follows the field setup because it acts at once: the beams are on and the
        // electricity sound has played before any frame runs.
        casting->CheckoutEnter(obstacle);
        return casting;
    }
    // A character standing at `at` with a body on the beams' layer.
    QVMain* Standing(const std::string& name, Vector3 at, bool isPlayer = false) {
        QVMain* main = Character(name, {}, "", isPlayer);
        platform::SceneObject* object = main->GetSceneObject();
        object->GetTransform().SetPosition(at);
        object->SetLayer(kBeamLayer);
        if (isPlayer) object->SetTag("Player");
        // The depth of 1 puts the front face half a unit before the character's position, which is
        // where a beam along +z stops.
        object->AddComponent<platform::BoxCollider>()->SetSize({1, 2, 1});
        return main;
    }
    // Gives the template that currently disables the character, or null when none does.
    platform::Template* Disabled(QVMain* main) {
        return main->GetDataSet<varnel::RodiDisableReceiverDataSet>().ActiveDisablePrefab();
    }

    platform::SceneObject* points = nullptr;
    platform::AudioSource* sound = nullptr;
    platform::AudioClip* electricity = nullptr;
    platform::AudioClip* electrocute = nullptr;
    varnel::MainToMainEventSignalContainer* hitEvent = nullptr;
    varnel::EventSignalContainer* feedback = nullptr;
    // Created with the members, ahead of the constructor's body, so it is ready whenever Damaging
    // hands it to a casting.
    varnel::EventSignalContainer* enable = Event("EnableLaser");
    platform::Template* disable = nullptr;
    std::vector<std::string> hits;
    varnel::IMainBehaviour* hitSource = nullptr;
    Vector3 hitPoint;
    int feedbacks = 0;
};

TEST_F(LaserObstaclesTest, TheEarlierBeamWinsAndOneHitPerCooldownDisablesTheEnemy) {
    QVMain* near = Standing("Near", {0, 1, 4});
    QVMain* far = Standing("Far", {5, 1, 4});
    // An on time of 100 keeps the beams from switching off during the test, so only the cooldown
    // of 1 spaces the hits.
    QVMain* obstacle = Obstacle(100, 1, 1);
    auto* casting = Damaging(obstacle);
    Frames(1);
    EXPECT_EQ((std::vector<std::string>{near->GetSceneObject()->Name()}), hits)
        << "only the beam earlier in child order";
    EXPECT_EQ(disable, Disabled(near));
    EXPECT_EQ(nullptr, Disabled(far));
    EXPECT_EQ(obstacle, hitSource);
    EXPECT_EQ(Vector3(1, 2, 3), hitPoint);
    EXPECT_EQ(electrocute, sound->LastOneShot());
    EXPECT_EQ(0, feedbacks) << "an enemy gets no feedback";
    // 46 frames in all are still inside the cooldown; the 10 after them cross its end and bring
    // the second hit.
    Frames(45);
    EXPECT_EQ(1u, hits.size()) << "within the cooldown";
    Frames(10);
    EXPECT_EQ(2u, hits.size());
    // Entry 0 is the beam at x = 0 and position 1 is its far end. The body stands at z = 4 with a
    // depth of 1, so the beam stops at 4 - 0.5 = 3.5.
    const auto& line = casting->LaserPointsList()[0].LineRenderer->Positions();
    EXPECT_NEAR(3.5f, line[1].z, 1e-3f) << "the beam ends on the body";
    EXPECT_EQ(0.5f, casting->LaserPointsList()[0].LineWidth);
}

TEST_F(LaserObstaclesTest, TheBeamsGoOffAndAnEnableSwitchesThemOnAtOnce) {
    QVMain* obstacle = Obstacle(0.5f, 2.0f, 0.1f);
    auto* casting = Damaging(obstacle);
    EXPECT_TRUE(casting->CanCastLaser());
    EXPECT_EQ(1, sound->OneShotCount()) << "the electricity sound as the beams switch on";
    // Long enough to pass the on time of 0.5, but not the off time of 2 that follows it, so the
    // beams are found off.
    Frames(60);
    EXPECT_FALSE(casting->CanCastLaser());
    EXPECT_LT(casting->LaserPointsList()[1].LineRenderer->WidthMultiplier(), 0.01f) << "narrowed toward 0";
    // Raised in the middle of the off time. The state and the sound change within the raise, with
    // no frame needed.
    enable->Raise();
    EXPECT_TRUE(casting->CanCastLaser());
    EXPECT_EQ(2, sound->OneShotCount());
    EXPECT_EQ(electricity, sound->LastOneShot());
    // Placed after the sound checks, because a hit plays the electrocute sound on the same source.
    // Standing at x = 5 also shows that the second beam hits when the first meets nobody.
    QVMain* player = Standing("Hero", {5, 1, 4}, true);
    Frames(1);
    EXPECT_EQ((std::vector<std::string>{player->GetSceneObject()->Name()}), hits);
    EXPECT_EQ(1, feedbacks);
}

TEST_F(LaserObstaclesTest, ABeamMeetingNothingEndsAtItsReachAndAPointWithoutALineIsSkipped) {
    platform::SceneObject::Create("Bare", &points->GetTransform());
    QVMain* obstacle = Obstacle(10, 1, 1);
    // Drops what the setup logged, so the errors compared below come from entering the casting.
    log.Clear();
    auto* casting = Damaging(obstacle);
    EXPECT_EQ((std::vector<std::string>{"Bare is a beam point without a line renderer"}), log.Errors());
    ASSERT_EQ(2u, casting->LaserPointsList().size());
    Frames(1);
    // The beam starts at (0, 1, 0) and reaches 1000 along +z when nothing is in its way.
    EXPECT_EQ(Vector3(0, 1, 1000), casting->LaserPointsList()[0].LineRenderer->Positions()[1]);
}

TEST_F(LaserObstaclesTest, TheEventSenderReportsThePlayerOncePerCooldownWhileInABeam) {
    QVMain* player = Standing("Hero", {0, 1, 4}, true);
    // The on and off times are 0 here, yet the sender casts from its first frame and goes on
    // casting; the cooldown of 0.5 alone spaces its events.
    QVMain* obstacle = Obstacle(0, 0, 0.5f);
    auto* touched = Event("Touched");
    int touches = 0;
    touched->Register(varnel::EventAction::FromLambda(nullptr, 1, [&] { ++touches; }));
    auto* sender = platform::SceneObject::Create("Sender")->AddComponent<EventSenderLaserObstacleCasting>();
    sender->_enabledAtEnter = true;
    sender->_event = touched;
    sender->CheckoutEnter(obstacle);
    Frames(1);
    EXPECT_EQ(1, touches);
    Frames(20);
    EXPECT_EQ(1, touches) << "within the cooldown";
    Frames(10);
    EXPECT_EQ(2, touches);
    // 15 units from the nearer beam, far beyond the body's half width of 0.5. The next 60 frames
    // outlast the cooldown, so only the missing contact can explain the silence.
    player->GetSceneObject()->GetTransform().SetPosition({20, 1, 4});
    Frames(60);
    EXPECT_EQ(2, touches) << "out of the beams";
    EXPECT_EQ(nullptr, Disabled(player)) << "no disable from this kind";
    EXPECT_TRUE(hits.empty());
    // This kind reaches 200, not 1000. It is measured after the player has left, since a body in
    // the beam would shorten the line.
    EXPECT_NEAR(200.0f, sender->LaserPointsList()[0].LineRenderer->Positions()[1].z, 1e-3f);
}

}  // namespace
}  // namespace qv
