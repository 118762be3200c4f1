#include "engine/platform/Folders.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "base/Files.h"

namespace engine {

namespace {

// True when the lock is taken, false when the file system cannot take it. Throws when another game holds it.
bool TakeLock(int file, const std::string& folder) {
    if (flock(file, LOCK_EX | LOCK_NB) == 0) return true;
    if (errno == EWOULDBLOCK)
        throw std::runtime_error(fmt::format("The game is already running on the data folder {}.", folder));
    return false;
}

}  // namespace

// The folder itself is locked, since a running game's folder cannot be deleted and made again while its files
// are in it; the file "lock" could be. The file is locked as well, for a file system that locks only files.
LockedFolder::LockedFolder(const std::string& path) : path_(std::filesystem::absolute(path).string()) {
    base::CreateFolders(path_);
    folder_ = open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    lockFile_ = open(base::JoinPath(path_, "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (folder_ < 0 || lockFile_ < 0) {
        const int failure = errno;
        Close();
        throw std::runtime_error(
            fmt::format("Cannot use the data folder {}: {}.", path_, std::strerror(failure)));
    }
    try {
        const bool folderLocked = TakeLock(folder_, path_);
        keepsOthersOut_ = TakeLock(lockFile_, path_) || folderLocked;
    } catch (...) {
        Close();
        throw;
    }
}

LockedFolder::~LockedFolder() {
    Close();
}

void LockedFolder::Close() {
    for (const int file : {folder_, lockFile_}) {
        if (file >= 0) close(file);
    }
}

TemporaryFolder::TemporaryFolder()
    : path_((std::filesystem::temp_directory_path() / "tavrin-XXXXXX").string()) {
    if (!mkdtemp(path_.data()))
        throw std::system_error(errno, std::generic_category(), "Cannot create " + path_);
}

TemporaryFolder::~TemporaryFolder() {
    base::RemoveFolder(path_);
}

}  // namespace engine
