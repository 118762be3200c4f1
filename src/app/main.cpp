#include <fmt/core.h>

#include <cstdlib>
#include <exception>

#include "app/CommandLine.h"
#include "app/GameRun.h"
#include "engine/audio/Mixer.h"
#include "engine/display/FrameLoop.h"
#include "engine/display/Window.h"
#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "engine/render/Art.h"

namespace {

void Play(const Tavrin::LaunchOptions& options) {
    Tavrin::GameRun run(options);
    engine::Window window = engine::Window::OnDesktop("Tavrin");
    if (const engine::Texture* icon = engine::Art::FindSprite("app_icon")) window.SetIcon(*icon);
    engine::Mixer::Get().Open();
    engine::Application::SetUrlOpener(engine::Device::OpenInBrowser);
    run.Start();
    engine::RunFrameLoop(window);
}

}  // namespace

int main(int argc, char** argv) {
    Tavrin::LaunchOptions options{.dataFolder = engine::Application::DefaultDataFolder()};
    if (const auto exitCode =
            Tavrin::ParseCommandLine(argc, argv, "Tavrin, a card-and-lane battle game", options)) {
        return *exitCode;
    }
    try {
        Play(options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        // The line is ended once the box is closed, so that it can also say why a box could not be shown.
        fmt::print(stderr, "{}", error.what());
        // A player who started the game from the desktop sees no standard error.
        if (const auto failure = engine::Window::ShowError("Tavrin cannot start", error.what())) {
            fmt::print(stderr, " The message box could not be shown either: {}.", *failure);
        }
        fmt::print(stderr, "\n");
        return EXIT_FAILURE;
    }
}
