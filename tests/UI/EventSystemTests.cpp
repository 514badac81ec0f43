/*
 * Checks how pointer input finds a UI object and which handlers hear of it. The tests build
 * canvases, images and buttons through the UiRig fixture, then either ask EventSystem what lies
 * under a point or simulate presses, moves and releases. Results are read from a shared text log,
 * from click counters or from the state of a button. Together they fix the order of events, the
 * line between a click and a drag, and the effect of canvas groups.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/UI/PointerEvents.h"
#include "Platform/World.h"
#include "UiRig.h"

using namespace Platform;

namespace {

// Records every pointer event it receives, by name.
class Recorder final : public Component,
                       public IPointerDownHandler,
                       public IPointerUpHandler,
                       public IPointerClickHandler,
                       public IBeginDragHandler,
                       public IDragHandler,
                       public IEndDragHandler {
public:
    // Must be set before the first event arrives, since Add writes through it directly.
    std::vector<std::string>* log = nullptr;
    void OnPointerDown(PointerEventData&) override { Add("down"); }
    void OnPointerUp(PointerEventData&) override { Add("up"); }
    void OnPointerClick(PointerEventData&) override { Add("click"); }
    void OnBeginDrag(PointerEventData&) override { Add("begin-drag"); }
    // Just x is recorded, cut to a whole number, so expected strings can be built from the press
    // position.
    void OnDrag(PointerEventData& d) override { Add("drag " + std::to_string(int(d.position.x))); }
    void OnEndDrag(PointerEventData&) override { Add("end-drag"); }

private:
    // The object's name comes first, so several receivers can share one log and still be told
    // apart.
    void Add(const std::string& e) { log->push_back(gameObject()->name + " " + e); }
};

class EventSystemTest : public UiRig {};

TEST_F(EventSystemTest, TheTopMostRaycastTargetIsHit) {
    // Low and LaterLow share order 0, so creation order decides between them, while High lies
    // above both whatever the creation order.
    GameObject* low = MakeCanvas("Low", 0);
    GameObject* high = MakeCanvas("High", 5);
    GameObject* later = MakeCanvas("LaterLow", 0);
    // The pairs are size and then centre: HighCard covers 400 to 600 on both axes. LowFirst covers
    // 0 to 1000 and is the backdrop that other points fall through to.
    MakeImage(high, "HighCard", {200, 200}, {500, 500});
    MakeImage(low, "LowFirst", {1000, 1000}, {500, 500});
    MakeImage(low, "LowSecond", {300, 300}, {300, 300});  // a later sibling draws over the first
    MakeImage(later, "LaterCard", {100, 100}, {900, 900});
    // Made after LaterCard and in the same place, yet it must lose: the order of the canvases
    // counts before the order of images in different canvases.
    MakeImage(low, "LowUnderLater", {100, 100}, {900, 900});
    // This image and the three after it lie on the top canvas over LowFirst. Each is excluded for
    // a different reason, so a wrongly accepted one would show up by name.
    Image* silent = MakeImage(high, "NotATarget", {100, 100}, {100, 900});
    silent->raycastTarget = false;
    Image* hidden = MakeImage(high, "Inactive", {100, 100}, {700, 200});
    hidden->gameObject()->SetActive(false);
    Image* off = MakeImage(high, "Disabled", {100, 100}, {900, 200});
    off->SetEnabled(false);
    Image* passing = MakeImage(high, "PassesRaycasts", {100, 100}, {100, 100});
    passing->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    auto* text = GameObject::Create("Label", high->transform());
    // The label is stretched over the whole top canvas and is its last child. If text took
    // raycasts by default, it would be hit at every point below, including the one where nothing
    // is expected.
    text->AddComponent<RectTransform>()->Stretch();
    text->AddComponent<Text>()->text = "not a target by default";

    struct Case {
        Vector2 point;
        const char* expected;  // null: nothing
    };
    const Case cases[] = {
        {{500, 500}, "HighCard"},                              // higher sorting order wins over the canvas below
        {{300, 300}, "LowSecond"},                             // later sibling
        {{800, 300}, "LowFirst"},  {{900, 900}, "LaterCard"},  // equal orders: the canvas created later is on top
        {{100, 900}, "LowFirst"},                              // not a raycast target: falls through
        {{700, 200}, "LowFirst"},                              // inactive
        {{900, 200}, "LowFirst"},                              // disabled graphic
        {{100, 100}, "LowFirst"},                              // under a group that lets raycasts through
        {{1050, 1900}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(int(c.point.x)) + "," + std::to_string(int(c.point.y)));
        GameObject* hit = EventSystem::RaycastTop(c.point);
        if (c.expected == nullptr) {
            EXPECT_EQ(hit, nullptr);
            EXPECT_FALSE(EventSystem::IsPointerOverUI(c.point));
        } else {
            // ASSERT rather than EXPECT, because the next line reads the name through the pointer.
            ASSERT_NE(hit, nullptr);
            EXPECT_EQ(hit->name, c.expected);
            EXPECT_TRUE(EventSystem::IsPointerOverUI(c.point));
        }
    }
    // At (800, 300) LowFirst was the only image, so deactivating its canvas object leaves nothing
    // there.
    low->SetActive(false);
    EXPECT_FALSE(EventSystem::IsPointerOverUI({800, 300}));
    // Disabling the Canvas component is enough to remove its images from raycasts, even though the
    // object stays active.
    later->GetComponent<Canvas>()->SetEnabled(false);
    EXPECT_FALSE(EventSystem::IsPointerOverUI({900, 900}));
}

TEST_F(EventSystemTest, ATapClicksAndADragPastTenPixelsDoesNot) {
    std::vector<std::string> log;
    GameObject* canvas = MakeCanvas("Canvas");
    // The list handles every event kind, including clicks. The item inside it must still take the
    // click, being the nearer handler, while press, release and drag go up to the list.
    auto* list = MakeImage(canvas, "List", {800, 800}, {540, 960})->gameObject()->AddComponent<Recorder>();
    list->log = &log;
    auto* item = MakeImage(list->gameObject(), "Item", {200, 200}, {400, 400});
    // The item only takes clicks: drags go up to the list.
    struct ClickOnly final : Component, IPointerClickHandler {
        std::vector<std::string>* log = nullptr;
        void OnPointerClick(PointerEventData&) override { log->push_back("Item click"); }
    };
    item->gameObject()->AddComponent<ClickOnly>()->log = &log;
    // The item is placed relative to the list, so its centre on the canvas is asked for instead of
    // being written as a constant.
    const Vector2 at = item->rectTransform()->CanvasCenter();

    struct Case {
        const char* name;
        std::vector<Vector2> moves;  // offsets from the press, then release at the last one
        std::vector<std::string> expected;
    };
    // Distance is measured from the press, not along the path: the wobble travels 16 pixels in all
    // but never gets more than 8 away. In the drag, the move to 6 is silent, and the move to 15
    // sends begin-drag and the first drag together.
    const Case cases[] = {
        {"tap", {}, {"List down", "List up", "Item click"}},
        {"wobble within the threshold", {{6, 0}, {0, 8}}, {"List down", "List up", "Item click"}},
        {"drag",
         {{6, 0}, {15, 0}, {30, 0}},
         {"List down", "List begin-drag", "List drag " + std::to_string(int(at.x) + 15),
          "List drag " + std::to_string(int(at.x) + 30), "List up", "List end-drag"}},
        {"back to the start after a drag",
         {{20, 0}, {0, 0}},  // a drag began: no click, wherever it ends
         {"List down", "List begin-drag", "List drag " + std::to_string(int(at.x) + 20),
          "List drag " + std::to_string(int(at.x)), "List up", "List end-drag"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        Down(at);
        for (const Vector2& m : c.moves) Move(at + m);
        // Releasing at the last position adds no further movement, so no extra drag entry appears
        // in the log.
        Up(at + (c.moves.empty() ? Vector2(0.0f) : c.moves.back()));
        EXPECT_EQ(log, c.expected);
        // The press must be over before the next case, which uses the same objects and the same
        // event system.
        EXPECT_FALSE(EventSystem::current()->IsPointerDown());
    }
}

TEST_F(EventSystemTest, ReleasingOverAnotherObjectIsNoClick) {
    GameObject* canvas = MakeCanvas("Canvas");
    Button* a = MakeButton(canvas, "A", {200, 200}, {300, 300});
    Button* b = MakeButton(canvas, "B", {200, 200}, {700, 300});
    int clicksA = 0, clicksB = 0;
    a->onClick.AddListener([&] { ++clicksA; });
    b->onClick.AddListener([&] { ++clicksB; });
    Down({300, 300});
    Up({700, 300});  // no drag handler anywhere: still no click, the release is over B
    Down({300, 300});
    // 30 pixels is past the drag threshold, but A reaches 100 from its centre and nothing here
    // handles drags, so the press still ends as a click.
    Up({300, 300 + 30});  // moved but back over A: a button alone does not drag, so it clicks
    EXPECT_EQ(clicksA, 1);
    EXPECT_EQ(clicksB, 0);
}

TEST_F(EventSystemTest, AHeldButtonLooksPressedUntilReleased) {
    GameObject* canvas = MakeCanvas("Canvas");
    Button* button = MakeButton(canvas, "Button", {300, 120}, {540, 400});
    // The cast is unchecked and relies on MakeButton using an Image as the button's target
    // graphic.
    auto* image = static_cast<Image*>(button->targetGraphic);
    // The channels differ, so the factor of 0.94 can be checked on each: 0.5 becomes 0.47 and 0.25
    // becomes 0.235. Alpha must keep its 0.8.
    image->color = Color(1.0f, 0.5f, 0.25f, 0.8f);
    const Rect before = button->GetComponent<RectTransform>()->WorldRect();

    Down({540, 400});
    EXPECT_TRUE(button->IsPressed());
    EXPECT_NEAR(image->color.r, 0.94f, 1e-5f);
    EXPECT_NEAR(image->color.g, 0.47f, 1e-5f);
    EXPECT_NEAR(image->color.b, 0.235f, 1e-5f);
    EXPECT_FLOAT_EQ(image->color.a, 0.8f);
    const Rect held = button->GetComponent<RectTransform>()->WorldRect();
    // While held, the button sits 2 units lower and does not move sideways.
    EXPECT_FLOAT_EQ(held.y, before.y - 2.0f);
    EXPECT_FLOAT_EQ(held.x, before.x);

    Up({540, 400});
    EXPECT_FALSE(button->IsPressed());
    // Release must undo both the tint and the shift; anything left over would add up with repeated
    // presses.
    EXPECT_EQ(image->color, Color(1.0f, 0.5f, 0.25f, 0.8f));
    EXPECT_EQ(button->GetComponent<RectTransform>()->WorldRect(), before);
}

TEST_F(EventSystemTest, CanvasGroupsMultiplyAlphaAndSwitchOffInteraction) {
    GameObject* canvas = MakeCanvas("Canvas");
    auto* outer = canvas->AddComponent<CanvasGroup>();
    outer->alpha = 0.5f;
    Button* button = MakeButton(canvas, "Button", {200, 200}, {540, 960});
    auto* inner = button->gameObject()->AddComponent<CanvasGroup>();
    inner->alpha = 0.5f;
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });

    struct Case {
        const char* name;
        bool outerInteractable, innerInteractable, innerIgnoresParents, buttonInteractable;
        float expectedAlpha;
        bool expectedInteractable;
    };
    // Alpha is the product of the groups, 0.5 * 0.5 = 0.25, whether or not they are interactable.
    // When inner ignores its parents, outer drops out of both results: alpha is 0.5 and the
    // disabled outer group no longer matters.
    const Case cases[] = {
        {"all on", true, true, false, true, 0.25f, true},
        {"outer group off", false, true, false, true, 0.25f, false},
        {"inner group off", true, false, false, true, 0.25f, false},
        {"outer off but ignored", false, true, true, true, 0.5f, true},
        {"button itself off", true, true, false, false, 0.25f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        outer->interactable = c.outerInteractable;
        inner->interactable = c.innerInteractable;
        inner->ignoreParentGroups = c.innerIgnoresParents;
        button->interactable = c.buttonInteractable;
        EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(button->gameObject()), c.expectedAlpha);
        EXPECT_EQ(button->IsInteractable(), c.expectedInteractable);
        // The counter is shared by the cases, so it starts again at zero before each tap.
        clicks = 0;
        Tap({540, 960});
        EXPECT_EQ(clicks, c.expectedInteractable ? 1 : 0);
        // Interactable or not, the button keeps the tap off whatever is under the interface.
        EXPECT_TRUE(EventSystem::IsPointerOverUI({540, 960}));
    }
}

TEST_F(EventSystemTest, AHandlerDestroyedMidPressGetsNothingMore) {
    std::vector<std::string> log;
    GameObject* canvas = MakeCanvas("Canvas");
    auto* rec = MakeImage(canvas, "Doomed", {200, 200}, {300, 300})->gameObject()->AddComponent<Recorder>();
    rec->log = &log;
    Down({300, 300});
    // The object goes away between press and release. The frame that follows lets the removal take
    // effect before Up looks for a receiver.
    Destroy(rec->gameObject());
    t.Frames(1);
    Up({300, 300});
    // Neither the release nor a click may be logged: the remembered press target no longer exists.
    EXPECT_EQ(log, std::vector<std::string>{"Doomed down"});
}

TEST_F(EventSystemTest, EventsArriveBeforeTheFramesUpdate) {
    GameObject* canvas = MakeCanvas("Canvas");
    Button* button = MakeButton(canvas, "Button", {200, 200}, {300, 300});
    struct Watcher final : Component {
        Button* button = nullptr;
        int framesSeenPressed = 0;
        // Counts the frames in which Update already sees the press, which makes the order of input
        // and update visible.
        void Update() override { framesSeenPressed += button->IsPressed() ? 1 : 0; }
    };
    auto* watcher = GameObject::Create("Watcher")->AddComponent<Watcher>();
    watcher->button = button;
    // A frame without input comes first and must add nothing to the count.
    t.Frames(1);
    Down({300, 300});  // the press is routed before this frame's Update sees the button
    // Down runs a frame by itself, as no Frames call follows it. If input were routed after
    // Update, the count would still be 0.
    EXPECT_EQ(watcher->framesSeenPressed, 1);
}

}  // namespace
