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

LockedFolder::LockedFolder(const std::string& path) : path_(std::filesystem::absolute(path).string()) {
    base::CreateFolders(path_);
    lockFile_ = open(base::JoinPath(path_, "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (lockFile_ < 0) {
        throw std::runtime_error(
            fmt::format("Cannot use the data folder {}: {}.", path_, std::strerror(errno)));
    }
    // A file system that has no locks is no reason to refuse to play.
    if (flock(lockFile_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(lockFile_);
        throw std::runtime_error(fmt::format("The game is already running on the data folder {}.", path_));
    }
}

LockedFolder::~LockedFolder() {
    close(lockFile_);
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
