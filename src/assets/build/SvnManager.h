#pragma once

#include <string>
#include <vector>

#include "base/OrderedMap.h"

namespace Tavrin {

// Asks the Subversion client what has changed, for the bundle builds. The repository is the setting "svnUrl".
// A revision that could pass for an option or a path throws std::invalid_argument, and a program that cannot
// be started std::runtime_error.
class SvnManager {
public:
    // Asset path to "A" (added), "M" or "U" (modified) or "D" (deleted).
    using Changes = base::OrderedMap<std::string, std::string>;

    static std::string svnUrl();
    // The project's folder, where the lists are written.
    static std::string updateLogPath();

    // Command lines for Execute, with every value quoted as it needs.
    static std::string GetCommandDiff(const std::string& fromVersion, const std::string& toVersion);
    static std::string GetCommandUpdate(const std::string& toVersion);
    static std::string GetCommondSvnAuthor(const std::string& fileAbsolutePath);

    // Runs a command line and gives its output; empty on any failure. 0 milliseconds is no limit.
    static std::string Execute(const std::string& command, int milliseconds);
    static std::string GetAuthorByExecute(const std::string& command);

    // The scripts are the build machine's, in Editor/QorvNABMd5/shell.
    static void ExcuteShellInMac(const std::string& shellFileName, const std::vector<std::string>& args);
    static void ExcuteShellCommandDiffInMac(const std::string& fromVersion, const std::string& toVersion);
    static std::string GetSvnHeadRev(const std::string& url);

    // Runs an update, and appends its changes to a file named by the time.
    static Changes processCommand(const std::vector<std::string>& svnArguments);
    // Reads the summary that the difference command or script wrote.
    static Changes ParseChanges(const std::string& fromVersion, const std::string& toVersion);
};

}  // namespace Tavrin
