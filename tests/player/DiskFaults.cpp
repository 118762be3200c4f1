/*
 * Defines write, pwrite64, rename and unlink for the test program and passes each change through
 * one countdown in Allow before asking the kernel to do it. After arms the countdown, End disarms
 * it, and `plan` holds its state in between.
 */
#include "player/DiskFaults.h"

#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace Tavrin::test {
namespace {

struct Plan {
    DiskFaults::Kind kind = DiskFaults::Kind::None;
    int changesLeft = 0;
    bool struck = false;
};

// Constant initialisation matters because write may be called before dynamic initialisers have
// run.
constinit Plan plan;

// False when a change that needs room must fail.
bool Allow(bool needsRoom) {
    // With After(2, DiskFull) the first two changes find 2 and 1 left and pass; the third finds 0
    // and strikes.
    if (plan.kind == DiskFaults::Kind::None || plan.changesLeft-- > 0) return true;
    if (plan.kind == DiskFaults::Kind::Kill) _exit(DiskFaults::kKilled);
    plan.struck = true;
    errno = ENOSPC;
    // A full disk still allows renaming and removing, so those calls are counted but not refused.
    return !needsRoom;
}

}  // namespace

void DiskFaults::After(int changes, Kind kind) {
    plan = {kind, changes};
}

bool DiskFaults::End() {
    plan.kind = Kind::None;
    return plan.struck;
}

extern "C" ssize_t write(int file, const void* bytes, size_t count) {
    // Output to the standard streams is not counted, so logging cannot shift the point of failure.
    // The direct system call avoids calling this function again.
    return file <= STDERR_FILENO || Allow(true) ? syscall(SYS_write, file, bytes, count) : -1;
}

extern "C" ssize_t pwrite64(int file, const void* bytes, size_t count, off64_t offset) {
    return Allow(true) ? syscall(SYS_pwrite64, file, bytes, count, offset) : -1;
}

extern "C" int rename(const char* from, const char* to) noexcept {
    Allow(false);
    return renameat(AT_FDCWD, from, AT_FDCWD, to);
}

extern "C" int unlink(const char* path) noexcept {
    Allow(false);
    return unlinkat(AT_FDCWD, path, 0);
}

}  // namespace Tavrin::test
