/*
 * Posts input by hand and steps the engine to see which frame each event shows up in. Events wait
 * for a Step, and one that would hide an earlier one is held for a later frame. So each test posts
 * first, then steps, then reads the state.
 */
#include <SDL.h>

#include "engine/EngineTest.h"
#include "engine/display/WindowEvents.h"
#include "engine/input/Input.h"

namespace engine {
namespace {

using Action = PointerEvent::Action;
using InputTest = EngineTest;

TEST_F(InputTest, EachHalfOfAQuickClickGetsAFrameAtItsOwnPlace) {
    Input::Post(PointerEvent{Action::Press, {10, 10}});
    Input::Post(PointerEvent{Action::Release, {12, 10}});
    Input::Post(PointerEvent{Action::Move, {500, 500}});

    Step();
    EXPECT_TRUE(Input::MouseWentDown());
    ASSERT_EQ(Input::Touches().size(), 1u);
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Began);
    EXPECT_EQ(Input::MousePosition(), Vec2(10, 10));

    // The move to (500, 500) is already waiting, but the touch still has to end where the button
    // was let go, at (12, 10).
    Step();
    EXPECT_TRUE(Input::MouseWentUp());
    ASSERT_EQ(Input::Touches().size(), 1u);
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Ended);
    EXPECT_EQ(Input::Touches()[0].position, Vec2(12, 10));

    Step();
    EXPECT_FALSE(Input::MouseWentUp());
    EXPECT_TRUE(Input::Touches().empty());
}

TEST_F(InputTest, ASecondFingerLeavesTheMouseAlone) {
    Input::Post(PointerEvent{Action::Press, {10, 10}});
    Input::Post(PointerEvent{Action::Press, {90, 90}, 1});
    Input::Post(PointerEvent{Action::Move, {93, 90}, 1});
    Input::Post(PointerEvent{Action::Move, {95, 90}, 1});
    Step(3);

    ASSERT_EQ(Input::Touches().size(), 2u);
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Stationary);
    // The delta is the sum of both moves, from 90 to 95, and not just the last one of 2.
    EXPECT_EQ(Input::Touches()[1].delta, Vec2(5, 0));
    EXPECT_EQ(Input::MousePosition(), Vec2(10, 10));
}

TEST_F(InputTest, TextTypedAfterAKeyComesAfterIt) {
    Input::Post(KeyEvent{Key::Backspace});
    Input::Post(TextEvent{"蜀"});
    Step();
    EXPECT_TRUE(Input::KeyWentDown(Key::Backspace));
    EXPECT_EQ(Input::TypedText(), "");
    Step();
    EXPECT_FALSE(Input::KeyWentDown(Key::Backspace));
    EXPECT_TRUE(Input::KeyHeld(Key::Backspace));
    EXPECT_EQ(Input::TypedText(), "蜀");
}

TEST_F(InputTest, AClickInALetterboxedWindowLandsOnTheLogicalScreen) {
    SDL_Event click{};
    click.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 100, .y = 150};
    WindowEvents().Handle(click, {640, 640});
    Step();
    EXPECT_TRUE(Input::MouseHeld());
    // The 1280 by 720 screen fits at half size, 640 by 360, with bars of 140 above and below. So x
    // is 100 * 2 = 200, and y is (150 - 140) * 2 = 20 from the top, or 700 from the bottom.
    EXPECT_EQ(Input::MousePosition(), Vec2(200, 700));
}

}  // namespace
}  // namespace engine
