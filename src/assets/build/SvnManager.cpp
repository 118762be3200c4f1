#include "assets/build/SvnManager.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "assets/QorvAssetBundleUtility.h"
#include "assets/QorvPathManager.h"
#include "base/Files.h"
#include "base/Process.h"
#include "base/Text.h"
#include "engine/platform/Settings.h"
#include "engine/time/Clock.h"

namespace Tavrin {

namespace {

using base::ShellWord;
using Toolbox = QorvAssetBundleUtility;

constexpr std::array ignoreListFileType = {"doc", "docx", "xls", "xlsx", "dll", "save", "rsp", "xml"};
constexpr std::array kIgnoredFolders = {"Editor/", "Plugins/", "Excel/", "WidgetKit/"};
// The blanks between a line's change code and its path.
constexpr std::string_view kUpdateGap = "    ";
constexpr std::string_view kSummaryGap = "       ";

const std::string& Checked(const std::string& revision) {
    if (!base::IsSinglePathElement(revision) || revision.starts_with('-'))
        throw std::invalid_argument("not a revision: " + revision);
    return revision;
}

std::string SummaryFile(const std::string& from, const std::string& to) {
    return SvnManager::updateLogPath() + "/" + Checked(from) + "To" + Checked(to) + ".log";
}

std::string Run(const std::vector<std::string>& arguments, std::string_view input = {}) {
    const std::optional<std::string> output = base::RunProgram(arguments, input);
    if (!output) throw std::runtime_error("cannot start " + arguments.front());
    return *output;
}

// What follows the code and the gap; empty for a line of another form.
std::string PathOf(const std::string& line, std::string_view codes, std::string_view gap) {
    const bool fits =
        !line.empty() && codes.find(line[0]) != std::string_view::npos && line.substr(1).starts_with(gap);
    return fits ? line.substr(1 + gap.size()) : "";
}

// The text from the last "." of the file name, so that ".gitignore" is all extension.
std::string ExtensionOf(const std::string& path) {
    const std::string name = base::FileName(path);
    const std::size_t dot = name.rfind('.');
    return dot == std::string::npos ? "" : name.substr(dot);
}

bool IsBundled(const std::string& path) {
    const std::string extension = ExtensionOf(path);
    return !extension.empty() && std::ranges::count(ignoreListFileType, extension.substr(1)) == 0 &&
           std::ranges::none_of(kIgnoredFolders,
                                [&](const char* folder) { return base::Contains(path, folder); });
}

}  // namespace

std::string SvnManager::svnUrl() {
    return engine::Settings::Get("svnUrl");
}

std::string SvnManager::updateLogPath() {
    return base::FolderOf(QorvPathManager::dataPath());
}

std::string SvnManager::GetCommandDiff(const std::string& fromVersion, const std::string& toVersion) {
    return fmt::format("svn diff -r {} --summarize {} > {}", ShellWord(fromVersion + ":" + toVersion),
                       ShellWord(svnUrl()), ShellWord(SummaryFile(fromVersion, toVersion)));
}

std::string SvnManager::GetCommandUpdate(const std::string& toVersion) {
    return "svn update -r " + ShellWord(Checked(toVersion));
}

// The path is the repository's name for the file, so it is cut but not otherwise changed.
std::string SvnManager::GetCommondSvnAuthor(const std::string& fileAbsolutePath) {
    const std::size_t assets = fileAbsolutePath.find("Assets");
    return "svn log " +
           ShellWord(assets == std::string::npos ? fileAbsolutePath : fileAbsolutePath.substr(assets));
}

std::string SvnManager::Execute(const std::string& command, int milliseconds) {
    if (command.empty()) return "";
    const auto limit =
        milliseconds > 0 ? std::optional(std::chrono::milliseconds(milliseconds)) : std::nullopt;
    return base::RunProgram({"/bin/sh", "-c", command}, {}, limit).value_or("");
}

std::string SvnManager::GetAuthorByExecute(const std::string& command) {
    return Toolbox::StringTrim(Toolbox::StringTrim(Execute(command, 0), "|", ""), "", "|");
}

void SvnManager::ExcuteShellInMac(const std::string& shellFileName, const std::vector<std::string>& args) {
    std::vector<std::string> arguments = {"/bin/bash",
                                          QorvPathManager::abMd5FolderPath() + "/shell/" + shellFileName};
    arguments.insert(arguments.end(), args.begin(), args.end());
    Run(arguments);
}

void SvnManager::ExcuteShellCommandDiffInMac(const std::string& fromVersion, const std::string& toVersion) {
    ExcuteShellInMac("diffShell.sh", {fromVersion, toVersion, svnUrl(), SummaryFile(fromVersion, toVersion)});
}

std::string SvnManager::GetSvnHeadRev(const std::string& url) {
    const std::string file = updateLogPath() + "/headRev.log";
    ExcuteShellInMac("headVerShell.sh", {url, file});
    const std::string revision = base::Join(base::SplitLines(Toolbox::ReadFileTrim(file)), "");
    Toolbox::DeleteFile(file);
    return revision;
}

SvnManager::Changes SvnManager::processCommand(const std::vector<std::string>& svnArguments) {
    std::vector<std::string> arguments = svnArguments;
    arguments.insert(arguments.begin(), "svn");
    std::vector<std::string> lines = base::SplitLines(Run(arguments, "exit\n"));
    if (!lines.empty()) lines.pop_back();  // The last line names the revision.

    Changes changes;
    for (const std::string& line : lines) {
        const std::string path =
            base::Replace(base::Replace(PathOf(line, "AUD", kUpdateGap), "\\\\", "/"), "\\", "/");
        if (path.starts_with("Assets")) changes.emplace(path, line.substr(0, 1));
    }
    const std::string record =
        updateLogPath() + "/" + engine::Clock::Now().ToString("yyyy_MM_dd_HH_mm_ss") + ".txt";
    for (const auto& [path, code] : changes) Toolbox::WriteFileAtEnd(record, path + "\t" + code + "\n");
    return changes;
}

SvnManager::Changes SvnManager::ParseChanges(const std::string& fromVersion, const std::string& toVersion) {
    Changes changes;
    for (const std::string& line :
         base::SplitLines(base::Trim(Toolbox::ReadFileTrim(SummaryFile(fromVersion, toVersion))))) {
        std::string path = PathOf(line, "AMD", kSummaryGap);
        if (path.empty() || !base::Contains(line, "Assets")) continue;
        if (!svnUrl().empty()) path = base::Replace(path, svnUrl() + "/", "");
        // A ".meta" file stands for its asset.
        if (path.ends_with(".meta")) path.erase(path.rfind('.'));
        if (IsBundled(path)) changes.emplace(path, line.substr(0, 1));
    }
    return changes;
}

}  // namespace Tavrin
