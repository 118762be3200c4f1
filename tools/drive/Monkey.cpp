#include "drive/Monkey.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "drive/Gestures.h"
#include "drive/Sight.h"
#include "drive/VirtualGame.h"
#include "engine/render/Screen.h"
#include "player/save/DBManager.h"
#include "player/save/SQLiteData.h"

namespace drive {
namespace {

constexpr float kDeadEndSeconds = 30;
constexpr float kDragShare = 0.25f;
constexpr float kLongestPauseSeconds = 1.5f;

// What a press can reach, or nothing while the screen shows no text at all: every screen of the game says
// something, so a screen without a word is a blank one, however much of it listens.
std::vector<Sighting> WithinReach() {
    std::vector<Sighting> seen = Look();
    if (std::ranges::none_of(seen, [](const Sighting& one) { return one.text && !one.text->empty(); }))
        return {};
    const kit::HitMap hits;
    std::erase_if(seen, [&](const Sighting& one) { return !one.takesPointer || !PressPoint(one, hits); });
    return seen;
}

// No play, however wild, may spend what the player does not have.
void ExpectNoNegativeStock(int move) {
    if (!Tavrin::DBManager::IsOpen()) return;
    for (const auto& row : Tavrin::SQLiteData::GetRows("ItemInst")) {
        const base::Json item = row->ToJson();
        if (item["count"].AsInt() < 0) {
            throw std::runtime_error(fmt::format("after move {} the stock of {} is {}", move,
                                                 item["name"].AsString(), item["count"].AsInt()));
        }
    }
}

}  // namespace

// A player whose move quits the game (a change of language does) starts it again and plays on, so that the
// moves asked for are all made.
void Monkey::Play(int moves) {
    int starts = 1;
    for (int move = 1; move <= moves; ++move) {
        try {
            MakeMove(move);
        } catch (const GameQuit&) {
            game_.Restart();
            ++starts;
        }
    }
    fmt::print("monkey: {} moves in {} {}\n", moves, starts, starts == 1 ? "start" : "starts");
}

void Monkey::MakeMove(int move) {
    std::vector<Sighting> choices;
    if (!game_.WaitFor([&] { return !(choices = WithinReach()).empty(); }, kDeadEndSeconds)) {
        throw std::runtime_error(
            fmt::format("a dead end before move {}: the screen is blank or nothing takes input", move));
    }
    Touch(choices[generator_() % choices.size()]);
    ExpectNoNegativeStock(move);
    // Mostly short pauses, which catch screens in the middle of opening and closing.
    const float pause = Roll();
    game_.Wait(pause * pause * kLongestPauseSeconds);
}

void Monkey::Touch(const Sighting& target) {
    engine::Vec2 point = AnyPointOf(target.area);
    if (ReceiverAt(point) != target.node) point = PressPoint(target).value();
    if (Roll() < kDragShare) {
        Drag(game_, point, AnyPointOf(engine::Rect::FromCorners({0, 0}, engine::Screen::Size())));
    } else {
        Click(game_, point);
    }
}

// The standard distributions differ between libraries, and a seed must mean the same everywhere.
float Monkey::Roll() {
    constexpr int kSteps = 1 << 20;
    return static_cast<float>(generator_() % kSteps) / kSteps;
}

engine::Vec2 Monkey::AnyPointOf(const engine::Rect& area) {
    return area.Min() + area.Size() * engine::Vec2{Roll(), Roll()};
}

}  // namespace drive
