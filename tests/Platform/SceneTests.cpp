/*
 * Checks loading and unloading of scenes registered by name with a function that builds their
 * objects. Asynchronous loads need two frames here and an unload needs one, so the tests step
 * frames and look for the objects by name.
 */
#include <gtest/gtest.h>

#include "TestWorld.h"

using namespace Platform;

TEST(Scenes, AsyncLoadsCompleteOnALaterFrameAndSingleLoadsKeepPersistentObjects) {
    TestWorld tw;
    auto& scenes = tw.world.Scenes();
    scenes.Register("A", [](Scene&) { GameObject::Create("a"); });
    scenes.Register("B", [](Scene&) { GameObject::Create("b"); });
    scenes.LoadScene("A");
    GameObject* keeper = GameObject::Create("keeper");
    // Created while A is loaded, so without this it would go with A.
    DontDestroyOnLoad(keeper);

    auto op = scenes.LoadSceneAsync("B", LoadSceneMode::Additive);
    ASSERT_TRUE(op);
    bool completed = false;
    op->OnCompleted([&](AsyncOperation&) { completed = true; });
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(tw.world.Find("b"), nullptr);
    // After one frame the load has begun but is not done; the second completes it and calls the
    // callback.
    tw.Frames(1);
    EXPECT_FALSE(op->isDone());
    EXPECT_GT(op->progress(), 0.0f);
    tw.Frames(1);
    EXPECT_TRUE(completed);
    EXPECT_NE(tw.world.Find("a"), nullptr);
    EXPECT_NE(tw.world.Find("b"), nullptr);
    EXPECT_EQ(scenes.sceneCount(), 2);

    // A single load replaces both loaded scenes, so this a is built anew.
    scenes.LoadSceneAsync("A", LoadSceneMode::Single);
    tw.Frames(2);
    EXPECT_EQ(scenes.sceneCount(), 1);
    EXPECT_EQ(tw.world.Find("b"), nullptr);
    EXPECT_NE(tw.world.Find("a"), nullptr);
    EXPECT_EQ(tw.world.Find("keeper"), keeper);

    auto unload = scenes.UnloadSceneAsync("A");
    ASSERT_TRUE(unload);
    tw.Frames(1);
    EXPECT_TRUE(unload->isDone());
    EXPECT_EQ(tw.world.Find("a"), nullptr);
    // A is no longer loaded, so there is nothing to unload and no operation comes back; callers
    // must check for null.
    EXPECT_EQ(scenes.UnloadSceneAsync("A"), nullptr);
    EXPECT_EQ(scenes.LoadSceneAsync("Nowhere"), nullptr);
    EXPECT_TRUE(tw.Logged("Nowhere"));
}
