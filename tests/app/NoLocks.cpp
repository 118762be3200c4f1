#include <sys/file.h>

#include <cerrno>

// Loaded before the game, this makes its data folder one whose file system cannot lock, as a network share
// without a lock service is.
extern "C" int flock(int, int) {
    errno = ENOLCK;
    return -1;
}
