#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "engine/scene/Scene.h"
#include "engine/time/Random.h"

namespace engine {

// Gives each test a fresh engine with virtual time, and fails it on a logged error that it does not take.
class EngineTest : public testing::Test, public base::Tracked {
protected:
    static constexpr float kFrame = 1.0f / 36;

    void SetUp() override {
        ResetEverything();
        Random::Seed(100);
        Log::Listen({this, [this](const LogEntry& entry) {
                         if (entry.IsError()) errors_.push_back(entry.message);
                     }});
    }

    void TearDown() override {
        ResetEverything();
        for (const std::string& error : errors_) ADD_FAILURE() << "logged: " << error;
    }

    static void Step(int frames = 1) {
        while (frames-- > 0) Scene::Get().Step(kFrame);
    }

    static void Pass(float realSeconds) { Step(static_cast<int>(realSeconds / kFrame + 0.5f)); }

    std::vector<std::string> TakeErrors() { return std::exchange(errors_, {}); }

private:
    std::vector<std::string> errors_;
};

}  // namespace engine
