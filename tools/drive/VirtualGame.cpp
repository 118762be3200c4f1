/*
 * Runs the game in frames of fixed length, made only when a caller asks for time to pass.
 * StartIfDue starts the game at the first such call, unless a Load came before it. BeginRun builds
 * each run from options_, so whatever must outlast a restart has to be stored there as well as
 * applied to the present run.
 */
#include "drive/VirtualGame.h"

#include <chrono>
#include <stdexcept>
#include <thread>
#include <utility>

#include "base/Files.h"
#include "base/Numbers.h"
#include "engine/platform/Application.h"
#include "engine/platform/Settings.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/time/Clock.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"
#include "engine/web/WebRequest.h"

namespace drive {
namespace {

constexpr std::string_view kSceneFolder = "Scenes/";

float FrameSeconds() {
    return 1.0f / static_cast<float>(engine::Time::TargetFrameRate());
}

// Rounds to whole frames: at 60 a second, 0.1 seconds are 6 frames and 0.005 seconds are none.
int FramesIn(float seconds) {
    return base::RoundToInt(seconds / FrameSeconds());
}

}  // namespace

VirtualGame::VirtualGame(GameOptions options) : options_(std::move(options)) {
    // The path is stored in the options, so later runs find the same data. The folder is a member
    // declared before run_, and so outlives the run that uses it.
    if (options_.launch.dataFolder.empty()) options_.launch.dataFolder = temporaryFolder_.emplace().Path();
    // A script reads the same texts on every machine, unless it asks for another language.
    options_.launch.settings.insert(options_.launch.settings.begin(), "locale=en");
    BeginRun();
}

void VirtualGame::Step(int frames) {
    StartIfDue();
    for (int frame = 0; frame < frames; ++frame) {
        // A real peer answers in real time, and virtual time must not run out ahead of it.
        if (engine::WebRequest::AnyOnNetwork())
            std::this_thread::sleep_for(std::chrono::duration<float>(FrameSeconds()));
        engine::Scene::Get().Step(FrameSeconds());
        // Checked after each frame, so the frames still asked for are not run. GameQuit is no
        // std::exception and must be caught by its own type, as Monkey::Play does.
        if (engine::Application::IsQuitting()) throw GameQuit();
    }
}

void VirtualGame::Wait(float seconds) {
    Step(FramesIn(seconds));
}

bool VirtualGame::WaitFor(const std::function<bool()>& condition, float seconds) {
    StartIfDue();
    // The condition is tested before each frame and once more after the last. One that already
    // holds costs no time, and one that comes true on the final frame still counts.
    for (int framesLeft = FramesIn(seconds); !condition(); --framesLeft) {
        if (framesLeft <= 0) return false;
        Step();
    }
    return true;
}

void VirtualGame::Load(const std::string& path, engine::SceneObject* parent) {
    // Set before the Step below, which would otherwise start the game in the usual way as well.
    started_ = true;
    const bool loaded =
        path.starts_with(kSceneFolder)
            ? engine::Scene::Get().Load(path.substr(kSceneFolder.size()), engine::SceneLoad::Add)
            : engine::Instantiate(engine::Resources::LoadTemplate(path), parent).Get() != nullptr;
    if (!loaded) throw std::runtime_error("there is no template " + path);
    Step();
}

void VirtualGame::Restart() {
    // Taken before the run ends, because BeginRun sets the clock from the options; without it the
    // new run would go back to the time at which the last one began.
    options_.now = engine::Clock::Now();
    Stop();
    BeginRun();
}

void VirtualGame::SetSetting(const std::string& key, const std::string& value) {
    // Stored for the runs to come, then set for the present one.
    options_.launch.settings.push_back(key + "=" + value);
    engine::Settings::Set(key, value);
}

void VirtualGame::AddContentRoot(const std::string& folder) {
    if (!base::FolderExists(folder)) throw std::runtime_error("there is no folder " + folder);
    options_.launch.contentRoots.push_back(folder);
    engine::Resources::AddRoot(folder);
}

int VirtualGame::SaveScreenshot(const std::string& path) {
    StartIfDue();
    if (!window_) window_.emplace(engine::Window::Offscreen(options_.windowSize.x, options_.windowSize.y));
    const int drawCalls = window_->DrawScene();
    base::CreateFolders(base::FolderOf(path));
    window_->Capture().SavePng(path);
    return drawCalls;
}

void VirtualGame::Stop() {
    window_.reset();
    run_.reset();
}

void VirtualGame::BeginRun() {
    // Listens before the run is built, so that errors from building it are caught too.
    errors_.Listen();
    run_.emplace(options_.launch);
    // Every run begins from the same seed, so a restart does not carry on the earlier sequence.
    engine::Random::Seed(options_.seed);
    engine::Clock::Set(options_.now);
    started_ = false;
}

void VirtualGame::StartIfDue() {
    // Marks the start as done before making it, because Step calls back into this method and would
    // otherwise recurse without end.
    if (std::exchange(started_, true)) return;
    run_->Start();
    Step();
}

}  // namespace drive
