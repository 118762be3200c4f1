// tavrin-content: the build's steps from the files under content/ to what the game loads.

#include <CLI/CLI.hpp>

#include "Check.h"
#include "Pack.h"
#include "TableSource.h"
#include "base/Encoding.h"
#include "base/Files.h"
#include "data/store/TableFiles.h"
#include "engine/platform/Settings.h"
#include "engine/resources/Paths.h"
#include "engine/scene/Scene.h"

namespace {

using Tavrin::Content::ContentError;

// A setting that is missing and one that is not hexadecimal both end up as an empty key here, so
// one message covers the two.
std::string DigestKey() {
    const std::string key = base::FromHex(engine::Settings::Get("tableDigestKey")).value_or("");
    if (key.empty()) throw ContentError("appconfig.ini", "tableDigestKey must hold hexadecimal digits");
    return key;
}

// Gathers what every checker finds before it fails, so that one run lists all the mistakes. The
// final throw carries only their number; main prints it and returns 1.
void Check(const std::string& tables, const std::string& derived) {
    using namespace Tavrin::Content;
    const SourceTables rows = ReadSourceTables(tables, derived);
    std::vector<std::string> problems = CheckTemplates(rows);
    std::ranges::move(CheckTables(rows, ReadConfig(tables)), std::back_inserter(problems));
    const std::string settings = engine::Paths::Content() / "appconfig.ini";
    std::ranges::move(CheckSettings(base::ReadFile(settings).value_or(""), settings),
                      std::back_inserter(problems));
    // Comes before the throw below, so it runs whether or not problems were found.
    engine::ResetEverything();
    for (const std::string& problem : problems) fmt::print(stderr, "error: {}\n", problem);
    if (!problems.empty()) throw ContentError("content", fmt::format("{} to mend", problems.size()));
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Builds Tavrin's content.");
    // Exactly one subcommand has to be named.
    app.require_subcommand(1);

    std::string tables = engine::Paths::Content() / "tables";
    std::string derived = TAVRIN_DERIVED_TABLES;
    app.add_option("--tables", tables, "Folder of the source tables")->capture_default_str();
    app.add_option("--derived", derived, "Folder of the tables derived from the campaign")
        ->capture_default_str();
    // Lets the shared options stand after the subcommand too, as in "check --tables x".
    // Subcommands inherit this setting when they are added, so it must come before them.
    app.fallthrough();

    std::string output = engine::Paths::StreamingAssets() / Tavrin::TableFiles::kFolder;
    CLI::App* pack = app.add_subcommand("pack", "Pack the tables and the first-start configuration");
    pack->add_option("--output", output, "Folder for the packed files")->capture_default_str();
    // The callback holds references and runs inside parse, once the options have been stored. The
    // key is asked for only here, so "check" works without one.
    pack->callback([&] { Tavrin::Content::Pack(tables, output, DigestKey(), derived); });

    CLI::App* check = app.add_subcommand("check", "Check the templates, the tables and all that they name");
    check->callback([&] { Check(tables, derived); });

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // A request for help arrives as a ParseError as well, and exit turns that one into 0.
        return app.exit(error);
    } catch (const ContentError& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return 1;
    }
    return 0;
}
