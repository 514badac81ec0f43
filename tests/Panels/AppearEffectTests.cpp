/*
 * Runs one timing script over four appear effects, each described by a row of a table: how to
 * build it, how to read its look as a vector, and the values expected at each stage. The script
 * freezes game time, shows, hides and then interrupts a hide with a new show. Two separate tests
 * cover a partial hidden scale and effects whose target component is absent.
 */
#include <gtest/gtest.h>

#include <functional>

#include "Platform/GameObject.h"
#include "Platform/Time.h"
#include "Platform/Transform.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "TestWorld.h"
#include "Views/Panels/AppearEffects/AppearEffectAlphaCanvas.h"
#include "Views/Panels/AppearEffects/AppearEffectAlphaImage.h"
#include "Views/Panels/AppearEffects/AppearEffectFromSide.h"
#include "Views/Panels/AppearEffects/AppearEffectScale.h"

using namespace Hexhold;
using Platform::GameObject;
using Platform::Vector2;
using Platform::Vector3;

namespace {

// One effect on a fresh object, read through one number: what it looks like when shown, at the
// start of its show, and when hidden.
struct EffectCase {
    const char* name;
    // Adds the component the effect works on, where it needs one, together with the effect, and
    // sets the starting look that the expected values are based on.
    std::function<AppearEffect*(GameObject*)> make;
    std::function<Vector3(GameObject*)> read;
    Vector3 hiddenAtShow;
    Vector3 shown;
    // Kept apart from hiddenAtShow because an effect may leave by another side than it came from,
    // as FromSide does.
    Vector3 hidden;
};

// Lets the test framework print a case by its name in failure messages instead of as raw bytes.
std::ostream& operator<<(std::ostream& os, const EffectCase& c) { return os << c.name; }

void ExpectNear(Vector3 actual, Vector3 expected, const char* when) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3) << when;
    EXPECT_NEAR(actual.y, expected.y, 1e-3) << when;
    EXPECT_NEAR(actual.z, expected.z, 1e-3) << when;
}

const EffectCase Cases[] = {
    {"AlphaCanvas",
     [](GameObject* go) {
         go->AddComponent<Platform::CanvasGroup>();
         return go->AddComponent<AppearEffectAlphaCanvas>();
     },
     [](GameObject* go) { return Vector3(go->GetComponent<Platform::CanvasGroup>()->alpha, 0, 0); },
     {0, 0, 0},
     {1, 0, 0},
     {0, 0, 0}},
    {"AlphaImage",
     [](GameObject* go) {
         // The image starts at alpha 0.8, but a show ends at alpha 1: the starting alpha is not
         // restored.
         go->AddComponent<Platform::Image>()->color = {1.0f, 0.5f, 0.25f, 0.8f};
         return go->AddComponent<AppearEffectAlphaImage>();
     },
     [](GameObject* go) {
         const Platform::Color c = go->GetComponent<Platform::Image>()->color;
         return Vector3(c.a, c.g, c.b);  // the colour itself is kept
     },
     {0, 0.5f, 0.25f},
     {1, 0.5f, 0.25f},
     {0, 0.5f, 0.25f}},
    {"FromSide",
     [](GameObject* go) {
         auto* effect = go->AddComponent<AppearEffectFromSide>();
         // An effect that took its resting position at the moment it was added would miss this one
         // and fail the case.
         go->GetComponent<Platform::RectTransform>()->anchoredPosition = {100, 200};  // placed after the effect
         // The sides have lengths 3 and 2, yet the offset is the range of 500 either way, so only
         // their direction counts: 100 + 500 = 600 on show, 200 - 500 = -300 on hide.
         effect->showSide = {3, 0, 0};
         effect->hideSide = {0, -2, 0};
         effect->hideRange = 500;
         return effect;
     },
     [](GameObject* go) {
         const Vector2 p = go->GetComponent<Platform::RectTransform>()->anchoredPosition;
         return Vector3(p.x, p.y, 0);
     },
     {600, 200, 0},
     {100, 200, 0},
     {100, -300, 0}},
    {"Scale",
     [](GameObject* go) {
         auto* effect = go->AddComponent<AppearEffectScale>();
         // The shown look is the object's own scale of (2, 2, 1), not a scale of one.
         go->transform()->SetLocalScale({2, 2, 1});
         return effect;
     },
     [](GameObject* go) { return go->transform()->localScale(); },
     {0, 0, 0},
     {2, 2, 1},
     {0, 0, 0}},
};

class AppearEffectCase : public ::testing::TestWithParam<EffectCase> {};

}  // namespace

// Shows and hides run in real time, so a panel comes and goes while the game is paused.
TEST_P(AppearEffectCase, ShowsAndHidesInRealTimeAfterItsDelay) {
    const EffectCase& c = GetParam();
    TestWorld tw;
    Platform::Time::SetTimeScale(0.0f);
    GameObject* go = GameObject::Create(c.name);
    // Added before the effect is made, since the FromSide case sets its position right away.
    go->AddComponent<Platform::RectTransform>();
    AppearEffect* effect = c.make(go);
    effect->showDelay = 0.1f;
    effect->showDuration = 0.2f;
    effect->hideDelay = 0.05f;
    effect->hideDuration = 0.25f;
    tw.Frames(1);

    effect->Show();
    ExpectNear(c.read(go), c.hiddenAtShow, "at once on show");
    tw.Seconds(0.08);
    ExpectNear(c.read(go), c.hiddenAtShow, "during the show delay");
    // 0.08 + 0.25 = 0.33 s, just past the 0.1 s delay plus 0.2 s duration.
    tw.Seconds(0.25);
    ExpectNear(c.read(go), c.shown, "after the show");

    EXPECT_FLOAT_EQ(effect->Hide(), 0.3f) << "the hide delay plus its duration";
    tw.Seconds(0.04);
    ExpectNear(c.read(go), c.shown, "during the hide delay");
    // 0.04 + 0.3 = 0.34 s, just past the 0.3 s that Hide reported.
    tw.Seconds(0.3);
    ExpectNear(c.read(go), c.hidden, "after the hide");

    // A show in the middle of a hide starts from the hidden look and ends at the same shown look.
    effect->Hide();
    // Halfway through: the 0.05 s delay is over and 0.1 s of the 0.25 s hide has run. The new show
    // must end at the original look, not at the half-hidden one it interrupted.
    tw.Seconds(0.15);
    effect->Show();
    ExpectNear(c.read(go), c.hiddenAtShow, "a new show restarts");
    tw.Seconds(0.35);
    ExpectNear(c.read(go), c.shown, "shown again");
}

// Case names become part of the test names, so they have to be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Effects, AppearEffectCase, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AppearEffect, ScaleCanGrowFromAPartOfItsSize) {
    TestWorld tw;
    GameObject* go = GameObject::Create("Card");
    auto* effect = go->AddComponent<AppearEffectScale>();
    // A fraction of the object's own size: 0.9 of 1.0 at the start, growing to 1.0 within the
    // default timing.
    effect->hiddenScale = 0.9f;
    effect->Show();
    EXPECT_FLOAT_EQ(go->transform()->localScale().x, 0.9f);
    tw.Seconds(0.5);
    EXPECT_FLOAT_EQ(go->transform()->localScale().x, 1.0f);
}

TEST(AppearEffect, WithoutItsTargetItDoesNothingButStillReportsItsTime) {
    TestWorld tw;
    GameObject* go = GameObject::Create("Bare");
    auto* alpha = go->AddComponent<AppearEffectAlphaCanvas>();
    auto* image = go->AddComponent<AppearEffectAlphaImage>();
    auto* side = go->AddComponent<AppearEffectFromSide>();
    // The list type is spelled out because the three pointers have different types, from which no
    // common element type could be deduced.
    for (AppearEffect* e : std::initializer_list<AppearEffect*>{alpha, image, side}) {
        e->hideDuration = 0.4f;
        e->Show();
        EXPECT_FLOAT_EQ(e->Hide(), 0.4f);
    }
    // Time runs past the 0.4 s hide so that anything the effects had started would get to act on
    // the bare object.
    tw.Seconds(0.5);
}
