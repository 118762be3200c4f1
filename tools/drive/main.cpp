/*
 * Plays one script against the game and turns the outcome into an exit code. The options stay text
 * until ToGameOptions checks them, so a bad one is reported like any other problem. Drive runs the
 * script and gathers the problems, which main prints to standard error, one after another.
 */
#include <fmt/format.h>

#include <cstdlib>
#include <stdexcept>

#include "app/CommandLine.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "drive/Commands.h"
#include "drive/VirtualGame.h"

namespace {

struct Arguments {
    Tavrin::LaunchOptions launch;
    std::string seed = "1";
    std::string now = "2026-01-03T12:00";
    std::string window = "1280x720";
    std::string script;
};

int PositiveNumber(const std::string& text) {
    // Text that does not parse becomes 0, and so is refused together with zero and negative
    // numbers.
    const int number = base::ParseInt(text).value_or(0);
    if (number <= 0) throw std::runtime_error("\"" + text + "\" is not a positive whole number");
    return number;
}

drive::GameOptions ToGameOptions(const Arguments& arguments) {
    const std::optional<std::uint64_t> seed = base::ParseUInt64(arguments.seed);
    if (!seed) throw std::runtime_error("--seed needs a whole number");
    const std::vector<std::string> sides = base::Split(arguments.window, 'x');
    // "1280x720" splits into two sides; "1280" gives one and "1x2x3" three, and both are refused.
    if (sides.size() != 2) throw std::runtime_error("--window needs WIDTHxHEIGHT");
    return {arguments.launch,
            *seed,
            drive::ParseTime(arguments.now),
            {PositiveNumber(sides[0]), PositiveNumber(sides[1])}};
}

// Gives what went wrong, in the order it happened.
std::vector<std::string> Drive(const Arguments& arguments) {
    // The whole script is read before the game is built, so a missing file or a bad include fails
    // before anything is played.
    const std::vector<drive::Line> script = drive::ReadScript(arguments.script);
    drive::VirtualGame game(ToGameOptions(arguments));
    std::optional<std::string> failure;
    try {
        drive::RunScript(game, script);
    } catch (const std::runtime_error& error) {
        // Kept rather than passed on, so that the game is still stopped and the errors it logged
        // are reported beside the failure.
        failure = error.what();
    }
    // Must come before the errors are collected, since ending the run can log more.
    game.Stop();
    std::vector<std::string> problems = game.Errors().Unexpected();
    if (failure) problems.push_back(*failure);
    return problems;
}

}  // namespace

int main(int argc, char** argv) {
    Arguments arguments;
    const auto exitCode = Tavrin::ParseCommandLine(
        argc, argv,
        "Plays a script against the game, with virtual time and no window. Commands:\n" +
            drive::CommandHelp(),
        arguments.launch,
        {{"--seed", arguments.seed, "Seeds the game's random source and the monkey"},
         {"--now", arguments.now, "The local time at the start"},
         {"--window", arguments.window, "The size of screenshots"},
         {"script", arguments.script, "The script's file, or - for standard input"}});
    // An exit code here means that the command line has settled the matter, and no script is
    // played.
    if (exitCode) return *exitCode;

    std::vector<std::string> problems;
    try {
        problems = Drive(arguments);
    } catch (const std::exception& error) {
        // Reached when no list came back from Drive, as with a bad option or an unreadable script.
        problems = {error.what()};
    }
    for (const std::string& problem : problems) fmt::print(stderr, "{}\n", problem);
    // A script that ran to its end still fails if the game logged an unexpected error.
    return problems.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
