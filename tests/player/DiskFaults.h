#pragma once

namespace Tavrin::test {

// Breaks the disk under this process, by standing in for the C library's calls that change files.
class DiskFaults {
public:
    enum class Kind { None, Kill, DiskFull };
    static constexpr int kKilled = 9;

    // Lets that many changes through. Then the process exits with kKilled, or every further write fails.
    static void After(int changes, Kind kind);
    // Mends the disk, and tells whether the fault had struck.
    static bool End();
};

}  // namespace Tavrin::test
