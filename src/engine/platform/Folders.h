#pragma once

#include <string>

namespace engine {

// A folder that only one copy of the game uses at a time, where its file system can lock. The system drops
// the lock however the process ends.
class LockedFolder {
public:
    // Creates it when missing. Throws std::runtime_error when it is locked or cannot be written.
    explicit LockedFolder(const std::string& path);
    LockedFolder(const LockedFolder&) = delete;
    LockedFolder& operator=(const LockedFolder&) = delete;
    ~LockedFolder();

    // Absolute.
    const std::string& Path() const { return path_; }
    // False on a file system that cannot lock at all: then nothing keeps a second game out.
    bool KeepsOthersOut() const { return keepsOthersOut_; }

private:
    int OpenOrThrow(const std::string& path, int flags) const;
    void Close();

    std::string path_;
    int folder_ = -1;
    int lockFile_ = -1;
    bool keepsOthersOut_ = false;
};

// A new empty folder that is removed, with all in it, when this object goes.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

}  // namespace engine
