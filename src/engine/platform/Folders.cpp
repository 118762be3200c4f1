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
    if (std::string error; !base::CreateFolders(path_, &error))
        throw std::runtime_error(fmt::format("Cannot use the data folder {}.", error));
    try {
        folder_ = OpenOrThrow(path_, O_RDONLY | O_DIRECTORY);
        lockFile_ = OpenOrThrow(base::JoinPath(path_, "lock"), O_RDWR | O_CREAT);
        const bool folderLocked = TakeLock(folder_, path_);
        keepsOthersOut_ = TakeLock(lockFile_, path_) || folderLocked;
    } catch (...) {
        Close();
        throw;
    }
}

int LockedFolder::OpenOrThrow(const std::string& path, int flags) const {
    const int file = open(path.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (file < 0)
        throw std::runtime_error(
            fmt::format("Cannot use the data folder {}: {}.", path_, std::strerror(errno)));
    return file;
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
