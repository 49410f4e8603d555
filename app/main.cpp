// qvplay: the headless runner. For now it builds a small demo world and steps it.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/objects/Objects.h"
#include "platform/objects/Time.h"
#include "platform/objects/Transform.h"
#include "platform/routines/Routine.h"

namespace {

using namespace platform;

// Turns its object a little every frame.
class Spinner : public Behaviour {
  public:
    float degreesPerSecond = 90.0f;
    int updates = 0;
    void Update() override {
        GetTransform()->SetRotation(GetTransform()->Rotation() *
                                    Quaternion::Euler(0, degreesPerSecond * Time::DeltaTime(), 0));
        ++updates;
    }
};

// Spawns a coin every half second from a routine and lets each coin live for two seconds.
class CoinSpawner : public Behaviour {
  public:
    int resumes = 0;
    int spawned = 0;
    void Start() override { StartRoutine(Spawn()); }

  private:
    Routine Spawn() {
        for (;;) {
            SceneObject* coin = SceneObject::Create("Coin", GetTransform());
            coin->GetTransform().SetLocalPosition({static_cast<float>(spawned % 5), 0, 0});
            Destroy(coin, 2.0f);
            ++spawned;
            co_await Seconds(0.5f);
            ++resumes;
        }
    }
};

int ParseFrames(int argc, char** argv) {
    int frames = 600;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc) {
            char* end = nullptr;
            long value = std::strtol(argv[++i], &end, 10);
            if (!end || *end != '\0' || value < 0 || value > 100000000) {
                std::fprintf(stderr, "qvplay: --frames needs a whole number of 0 or more\n");
                std::exit(2);
            }
            frames = static_cast<int>(value);
        } else {
            std::fprintf(stderr, "usage: qvplay [--frames N]\n");
            std::exit(2);
        }
    }
    return frames;
}

}  // namespace

int main(int argc, char** argv) {
    const int frames = ParseFrames(argc, argv);
    constexpr float kFrameTime = 1.0f / 60.0f;

    World world;
    world.MakeCurrent();
    SceneManager::Register("Demo", [](Scene&) {
        for (int i = 0; i < 4; ++i) {
            SceneObject* spinner = SceneObject::Create("Spinner " + std::to_string(i));
            spinner->GetTransform().SetPosition({static_cast<float>(i) * 2.0f, 0, 0});
            spinner->AddComponent<Spinner>()->degreesPerSecond = 45.0f * static_cast<float>(i + 1);
        }
        SceneObject::Create("Spawner")->AddComponent<CoinSpawner>();
    });
    Scene* scene = world.Scenes().LoadScene("Demo");
    if (!scene) return 1;
    auto* spawner = FindObjectOfType<CoinSpawner>();

    auto started = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) world.Step(kFrameTime);
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    int updates = 0;
    for (Spinner* spinner : FindObjectsOfType<Spinner>()) updates += spinner->updates;
    std::printf("qvplay: scene \"%s\"\n", scene->Name().c_str());
    std::printf("frames:           %d\n", world.FrameCount());
    std::printf("simulated time:   %.3f s\n", world.Time());
    std::printf("objects alive:    %zu\n", world.ObjectCount());
    std::printf("updates:          %d\n", updates);
    std::printf("coins spawned:    %d\n", spawner ? spawner->spawned : 0);
    std::printf("routine resumes:  %d\n", spawner ? spawner->resumes : 0);
    std::printf("wall time/frame:  %.3f us\n", frames > 0 ? wall * 1e6 / frames : 0.0);
    world.Quit();
    return 0;
}
