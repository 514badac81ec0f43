/*
 * Assembles a world-space text object with an animator and the view that drives both. The
 * animator's controller has two states, a resting one and a timed one that falls back to it, and
 * is built once and shared by all the texts. Create() wires the label and animator into the view
 * and returns it.
 */
#include "Prefabs/FloatingCoinsTextPrefab.h"

#include <memory>

#include "Components/FloatingCoinsTextView.h"
#include "Platform/Animator.h"
#include "Platform/GameObject.h"
#include "Platform/Rendering/TextMesh.h"
#include "Platform/Transform.h"
#include "Utils/Palette.h"

namespace Hexhold {

namespace {
constexpr float TextSize = 4.5f;

std::shared_ptr<const Platform::AnimatorController> ShowController() {
    static const auto controller = [] {
        auto c = std::make_shared<Platform::AnimatorController>();
        // The resting clip loops, while "show" plays once for ShowDuration and then names "hidden"
        // as its successor, so the text needs no second trigger.
        c->clips = {{"hidden", 0.1f, true, {}, {}, {}},
                    {"show", FloatingCoinsTextView::ShowDuration, false, {}, {}, "hidden"}};
        c->defaultState = "hidden";
        // The empty source state stands for any state, so a trigger during "show" starts it again.
        c->transitions = {{"", FloatingCoinsTextView::ShowTrigger, "show", {}}};
        return c;
    }();
    return controller;
}
}  // namespace

FloatingCoinsTextView* FloatingCoinsTextPrefab::Create(const char* name, Platform::Transform* parent, float height) {
    Platform::GameObject* go = Platform::GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(Platform::Vector3(0.0f, height, 0.0f));
    auto* label = go->AddComponent<Platform::TextMesh>();
    label->fontSize = TextSize;
    label->bold = true;
    label->billboard = true;
    label->color = Palette::Gold;
    auto* anim = go->AddComponent<Platform::Animator>();
    anim->SetController(ShowController());
    // The view last, so that it finds its parts when it is registered.
    auto* view = go->AddComponent<FloatingCoinsTextView>();
    view->text = label;
    view->animator = anim;
    return view;
}

}  // namespace Hexhold
