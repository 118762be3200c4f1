/*
 * Turns a program's arguments into LaunchOptions with CLI11. Each option is bound by reference, so
 * parsing writes straight into the caller's variables, and what the data folder and the extras
 * hold beforehand is the default that the help shows.
 */
#include "app/CommandLine.h"

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

namespace Tavrin {
namespace {

// CLI11 takes an empty string as approval and other text as the error. "volume=" passes with an
// empty value, while "=5" and "volume" are refused.
std::string ProblemWithSetting(const std::string& setting) {
    const size_t equals = setting.find('=');
    return equals == std::string::npos || equals == 0 ? "expected KEY=VALUE, not " + setting : "";
}

}  // namespace

std::optional<int> ParseCommandLine(int argc, char** argv, const std::string& description,
                                    LaunchOptions& options, const std::vector<ExtraOption>& extras) {
    CLI::App app(description);
    app.add_option("--data-dir", options.dataFolder, "Where saves, preferences and the log are kept")
        ->type_name("DIR")
        ->capture_default_str();
    // Without allow_extra_args(false), a list option would also swallow the plain arguments after
    // it, such as a required extra.
    app.add_option("--set", options.settings, "Overrides a key of appconfig.ini; may be repeated")
        ->type_name("KEY=VALUE")
        ->allow_extra_args(false)
        ->check(ProblemWithSetting);
    app.add_option("--content", options.contentRoots, "A folder to search before content/; may be repeated")
        ->type_name("DIR")
        ->allow_extra_args(false);
    for (const ExtraOption& extra : extras) {
        app.add_option(extra.name, extra.value, extra.help)
            ->required(!extra.name.starts_with('-'))
            ->capture_default_str();
    }
    try {
        app.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        // A request for help arrives here as well; exit prints the text and gives 0 for it.
        return app.exit(error);
    }
}

}  // namespace Tavrin
