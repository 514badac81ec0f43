#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/GameObject.h"
#include "Platform/SceneManager.h"
#include "TestWorld.h"

// The engine's scene-unloaded event the lobby listens to (it presents new towers when the first
// scene goes).
TEST(SceneUnloaded, ListenersHearEachUnloadAfterItsObjectsAreGoneUntilRemoved) {
    TestWorld t;
    Platform::SceneManager& scenes = t.world.Scenes();
    for (const char* name : {"A", "B", "C"})
        scenes.Register(name, [](Platform::Scene&) { Platform::GameObject::Create("Thing"); });
    std::vector<std::string> heard;
    int second = 0;
    const int first = scenes.AddSceneUnloadedListener([&](const std::string& name) {
        heard.push_back(name + (t.world.Find("Thing") == nullptr ? " empty" : " still there"));
        scenes.RemoveSceneUnloadedListener(second);  // removed during the event: not called for it
    });
    second = scenes.AddSceneUnloadedListener([&](const std::string& name) { heard.push_back("second " + name); });

    scenes.LoadScene("A");
    scenes.LoadScene("B");  // a single load replaces A
    scenes.UnloadSceneAsync("B");
    t.Frames(2);
    scenes.RemoveSceneUnloadedListener(first);
    scenes.LoadScene("C", Platform::LoadSceneMode::Additive);
    scenes.UnloadSceneAsync("C");
    t.Frames(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"A empty", "B empty"}));
}
