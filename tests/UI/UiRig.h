/*
 * Gives interface tests a small screen to touch: static helpers build canvases, rectangles, images
 * and buttons, and instance methods feed a pointer into the platform's input. MakeButton builds on
 * MakeImage, which builds on MakeRect, so one call yields a complete object under its parent.
 * Down, Move and Up share the world `t` and run one frame after their event, so a test can check
 * the result as soon as the call returns.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "Platform/EventSystem.h"
#include "Platform/GameObject.h"
#include "Platform/Input.h"
#include "Platform/Transform.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "TestWorld.h"

// A fresh world on the reference screen with helpers to build small interfaces and touch them.
class UiRig : public ::testing::Test {
protected:
    static Platform::GameObject* MakeCanvas(const std::string& name, int sortingOrder = 0) {
        Platform::GameObject* root = Platform::GameObject::Create(name);
        root->AddComponent<Platform::Canvas>()->sortingOrder = sortingOrder;
        root->AddComponent<Platform::RectTransform>()->Stretch();
        return root;
    }
    // A rectangle of `size` centred at `center` (canvas units) of a stretched parent.
    static Platform::RectTransform* MakeRect(Platform::GameObject* parent, const std::string& name,
                                             Platform::Vector2 size, Platform::Vector2 center) {
        Platform::GameObject* go = Platform::GameObject::Create(name, parent->transform());
        auto* rt = go->AddComponent<Platform::RectTransform>();
        // Both anchors sit on the parent's lower left corner, so the size is absolute and the
        // position counts from that corner, however large the stretched parent is.
        rt->SetAnchors({0, 0}, {0, 0});
        rt->sizeDelta = size;
        rt->anchoredPosition = center;
        return rt;
    }
    static Platform::Image* MakeImage(Platform::GameObject* parent, const std::string& name, Platform::Vector2 size,
                                      Platform::Vector2 center) {
        return MakeRect(parent, name, size, center)->gameObject()->AddComponent<Platform::Image>();
    }
    static Platform::Button* MakeButton(Platform::GameObject* parent, const std::string& name, Platform::Vector2 size,
                                        Platform::Vector2 center) {
        Platform::Image* image = MakeImage(parent, name, size, center);
        auto* button = image->gameObject()->AddComponent<Platform::Button>();
        button->targetGraphic = image;
        return button;
    }

    // One frame per call: the finger goes down, moves, goes up (screen pixels, bottom-left origin).
    void Down(Platform::Vector2 p) {
        Platform::Input::FeedPointerDown(p);
        t.Frames(1);
    }
    void Move(Platform::Vector2 p) {
        Platform::Input::FeedPointerMove(p);
        t.Frames(1);
    }
    void Up(Platform::Vector2 p) {
        Platform::Input::FeedPointerUp(p);
        t.Frames(1);
    }
    // Takes two frames, so the press is handled before the release arrives.
    void Tap(Platform::Vector2 p) {
        Down(p);
        Up(p);
    }

    // GoogleTest builds a new fixture object for each test, so each one starts with its own world.
    TestWorld t;
};
