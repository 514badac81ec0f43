// The world visits every frame only the components that have an Update or LateUpdate of their
// own, in the order they were added, with the lifecycle's rules unchanged: a component disabled,
// enabled or destroyed during the frame is or is not updated later in that frame exactly as if
// every component were visited.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "TestWorld.h"

using namespace Platform;

namespace {

using Names = std::vector<std::string>;

struct Silent : Component {};
struct SilentFinal final : Component {};
struct PublicUpdate : Component {
    void Update() override {}
};
struct ProtectedLateUpdate : Component {
protected:
    void LateUpdate() override {}
};
struct PrivateBoth final : Component {
private:
    void Update() override {}
    void LateUpdate() override {}
};
struct Inherits final : ProtectedLateUpdate {};
// An Update of another signature, hiding the hook on purpose.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Woverloaded-virtual"
struct OverloadOnly : Component {
    void Update(int) {}
};
#pragma GCC diagnostic pop

// Records its hooks; `onUpdate` lets a test act in the middle of the frame.
struct Recorder : Component {
    Recorder(Names* out, std::string name) : out(out), name(std::move(name)) {}
    void Start() override { out->push_back(name + ":Start"); }
    void Update() override {
        out->push_back(name + ":Update");
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override { out->push_back(name + ":LateUpdate"); }
    Names* out;
    std::string name;
    std::function<void()> onUpdate;
};

// Only a LateUpdate: never in the Update list.
struct LateOnly : Component {
    LateOnly(Names* out, std::string name) : out(out), name(std::move(name)) {}
    void LateUpdate() override { out->push_back(name + ":LateUpdate"); }
    Names* out;
    std::string name;
};

// The names of the components whose `hook` ran, in order.
Names Only(const Names& calls, const std::string& hook) {
    const std::string suffix = ":" + hook;
    Names picked;
    for (const std::string& line : calls)
        if (line.size() > suffix.size() && line.compare(line.size() - suffix.size(), suffix.size(), suffix) == 0)
            picked.push_back(line.substr(0, line.size() - suffix.size()));
    return picked;
}

}  // namespace

TEST(UpdateList, AComponentCountsAsUpdatingWhenItsClassOrABaseOverridesTheHook) {
    struct Case {
        const char* what;
        bool update, lateUpdate, expectedUpdate, expectedLate;
    };
    const Case cases[] = {
        {"no override", Component::HasOwnUpdate<Silent>(), Component::HasOwnLateUpdate<Silent>(), false, false},
        {"final, no override", Component::HasOwnUpdate<SilentFinal>(), Component::HasOwnLateUpdate<SilentFinal>(),
         false, false},
        {"public Update", Component::HasOwnUpdate<PublicUpdate>(), Component::HasOwnLateUpdate<PublicUpdate>(), true,
         false},
        {"protected LateUpdate", Component::HasOwnUpdate<ProtectedLateUpdate>(),
         Component::HasOwnLateUpdate<ProtectedLateUpdate>(), false, true},
        {"private, final", Component::HasOwnUpdate<PrivateBoth>(), Component::HasOwnLateUpdate<PrivateBoth>(), true,
         true},
        {"from a base", Component::HasOwnUpdate<Inherits>(), Component::HasOwnLateUpdate<Inherits>(), false, true},
        {"an overload hides the hook", Component::HasOwnUpdate<OverloadOnly>(),
         Component::HasOwnLateUpdate<OverloadOnly>(), true, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.update, c.expectedUpdate) << c.what;
        EXPECT_EQ(c.lateUpdate, c.expectedLate) << c.what;
    }
}

TEST(UpdateList, ChangesDuringTheFrameActAsOnAWorldThatVisitsEveryComponent) {
    Names calls;  // outlives the world
    TestWorld tw;
    auto make = [&](const std::string& name) {
        GameObject* go = GameObject::Create(name);
        go->AddComponent<Silent>();  // between the listed ones, never visited
        return go->AddComponent<Recorder>(&calls, name);
    };
    Recorder* a = make("a");
    Recorder* b = make("b");
    Recorder* c = make("c");
    Recorder* d = make("d");
    Recorder* e = make("e");
    GameObject::Create("late")->AddComponent<LateOnly>(&calls, "late");
    Recorder* f = make("f");
    tw.Frames(1);
    d->SetEnabled(false);
    calls.clear();

    // In a's Update: c is disabled (not updated later this frame), d comes back (it has started
    // before, so it is updated later this frame), e is destroyed (no more hooks), b's object is
    // destroyed at the end of the frame (its hooks run this frame), and a new component starts
    // next frame.
    Recorder* added = nullptr;
    a->onUpdate = [&] {
        c->SetEnabled(false);
        d->SetEnabled(true);
        Platform::Destroy(e);
        Platform::Destroy(b->gameObject());
        added = GameObject::Create("g")->AddComponent<Recorder>(&calls, "g");
        a->onUpdate = nullptr;
    };
    tw.Frames(1);
    EXPECT_EQ(Only(calls, "Update"), (Names{"a", "b", "d", "f"}));
    EXPECT_EQ(Only(calls, "LateUpdate"), (Names{"a", "b", "d", "late", "f"}));

    // f turns a back on before a's place has come round again: a is not updated twice.
    calls.clear();
    a->SetEnabled(false);
    f->onUpdate = [&] {
        a->SetEnabled(true);
        c->SetEnabled(true);
        f->onUpdate = nullptr;
    };
    tw.Frames(1);
    EXPECT_EQ(Only(calls, "Start"), (Names{"g"}));
    EXPECT_EQ(Only(calls, "Update"), (Names{"d", "f", "g"}));
    EXPECT_EQ(Only(calls, "LateUpdate"), (Names{"a", "c", "d", "late", "f", "g"}));
    calls.clear();
    tw.Frames(1);
    EXPECT_EQ(Only(calls, "Update"), (Names{"a", "c", "d", "f", "g"}));
    (void)added;
}

TEST(UpdateList, OrderSurvivesManyDestructionsAndTheListsBeingCompacted) {
    Names calls;
    TestWorld tw;
    std::vector<Recorder*> all;
    for (int i = 0; i < 400; ++i) {
        GameObject* go = GameObject::Create("o" + std::to_string(i));
        if (i % 2 == 0) go->AddComponent<LateOnly>(&calls, "L" + std::to_string(i));
        all.push_back(go->AddComponent<Recorder>(&calls, std::to_string(i)));
    }
    tw.Frames(1);
    for (int i = 0; i < 400; ++i)
        if (i % 5 != 0) Platform::Destroy(all[static_cast<size_t>(i)]->gameObject());
    tw.Frames(2);
    calls.clear();
    // A component added now starts and updates in the next frame, after every survivor.
    GameObject::Create("new")->AddComponent<Recorder>(&calls, "new");
    tw.Frames(2);
    Names frame;
    for (int i = 0; i < 400; i += 5) frame.push_back(std::to_string(i));
    frame.push_back("new");
    Names expected = frame;
    expected.insert(expected.end(), frame.begin(), frame.end());
    EXPECT_EQ(Only(calls, "Update"), expected);
    Names lates;
    for (const std::string& line : Only(calls, "LateUpdate"))
        if (line[0] == 'L') lates.push_back(line);
    Names expectedLates;
    for (int i = 0; i < 400; i += 10) expectedLates.push_back("L" + std::to_string(i));
    const Names oneFrame = expectedLates;
    expectedLates.insert(expectedLates.end(), oneFrame.begin(), oneFrame.end());
    EXPECT_EQ(lates, expectedLates);
}
