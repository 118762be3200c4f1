#pragma once

#include <string>

#include "engine/routines/Routine.h"

namespace Tavrin {

// The latest lines of a developer's own log, kept in memory until printed. It works only with the setting
// "editor" at 1.
class QorvDebugLog {
public:
    static void AddInLog(std::string line);
    // Takes effect at the next line.
    static void SetLogSize(int size);
    static void Reset(int size);
    static void ClearLog();

    // Collects a line a frame, writes them all to QorvDebugLog.txt in the data folder and empties the log.
    static engine::Routine PrintLog();
};

}  // namespace Tavrin
