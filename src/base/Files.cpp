/*
 * Reads, writes, copies and lists files on POSIX calls and std::filesystem, and takes paths apart.
 * The atomic writers and copiers meet in WriteThroughTemporary, which fills a temporary beside the
 * target and hands it to RenameDurably. A failed system call leaves its reason in errno, so Fail
 * has to run before another call can overwrite it. FailureIn later works back from the text that
 * Fail wrote to a FileFailure, which ties the two to one format.
 */
#include "base/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <utility>

#include "base/Text.h"

namespace base {
namespace {

namespace fs = std::filesystem;

// Open takes the user's mask off this: a mask of 022 leaves 0644.
constexpr mode_t kNewFileMode = 0666;
constexpr mode_t kPrivateFileMode = 0600;

// An open file descriptor that closes itself.
class Descriptor {
public:
    // A failed open leaves -1 here and the reason in errno. O_CLOEXEC keeps the descriptor out of
    // programs started by exec.
    Descriptor(const std::string& path, int flags)
        : fd_(::open(path.c_str(), flags | O_CLOEXEC, kNewFileMode)) {}
    explicit Descriptor(int fd) : fd_(fd) {}
    // The source is left at -1; otherwise both destructors would close the same number, which may
    // by then belong to another file.
    Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (IsOpen()) ::close(fd_);
    }

    bool IsOpen() const { return fd_ >= 0; }
    bool Sync() const { return ::fsync(fd_) == 0; }
    // Also for a file that existed before with a wider mode.
    bool SetMode(mode_t mode) const { return ::fchmod(fd_, mode) == 0; }

    // Appends until read returns 0, the end of the file. An interrupted read gives -1, which keeps
    // the loop going for another try. After a failure `bytes` still holds what was read before it.
    bool ReadAll(std::string& bytes) const {
        char buffer[64 * 1024];
        while (const ssize_t count = ::read(fd_, buffer, sizeof buffer)) {
            if (count < 0 && errno != EINTR) return false;
            if (count > 0) bytes.append(buffer, count);
        }
        return true;
    }

    // One write may take fewer bytes than offered: if 4 of 10 are taken, the next round offers the
    // other 6. Empty input succeeds without a system call.
    bool WriteAll(std::string_view bytes) const {
        while (!bytes.empty()) {
            const ssize_t count = ::write(fd_, bytes.data(), bytes.size());
            if (count < 0 && errno != EINTR) return false;
            if (count > 0) bytes.remove_prefix(count);
        }
        return true;
    }

private:
    int fd_;
};

constexpr std::string_view kReasonAfter = ": ";
// FailureOfErrno and FailureIn share these lists, so a code and its text are classed alike. A
// used-up quota (EDQUOT) counts as no space.
constexpr int kNoSpaceCodes[] = {ENOSPC, EDQUOT};
constexpr int kNoPermissionCodes[] = {EACCES, EPERM, EROFS};
constexpr int kInTheWayCodes[] = {EISDIR, ENOTDIR, ELOOP};

std::string Reason(int code) {
    return std::generic_category().message(code);
}

// Records why the last system call failed.
bool Fail(const std::string& path, std::string* error) {
    if (error) *error = path + std::string(kReasonAfter) + Reason(errno);
    // The constant result lets callers write `return Fail(...)` or `|| Fail(...)`.
    return false;
}

// An error ends the walk, so a folder that cannot be opened gives an empty list, and a later error
// gives the entries found until then.
template <class Iterator>
std::vector<std::string> ListEntries(const std::string& folder, fs::file_type type) {
    std::vector<std::string> paths;
    std::error_code error;
    for (Iterator entry(folder, error); !error && entry != Iterator(); entry.increment(error)) {
        // Has its own error code, so that one broken link is passed over instead of ending the
        // loop. The status is that of a link's target, so a link to a file is listed as a file.
        std::error_code brokenLink;
        if (entry->status(brokenLink).type() == type) paths.push_back(entry->path().string());
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}

bool HasControlCharacter(std::string_view text) {
    // The parameter is unsigned because the bytes of non-ASCII UTF-8 are negative in a signed char
    // and would count as below a space.
    return std::any_of(text.begin(), text.end(), [](unsigned char c) { return c < ' '; });
}

}  // namespace

std::optional<std::string> ReadFile(const std::string& path, std::string* error) {
    const Descriptor file(path, O_RDONLY);
    std::string bytes;
    // An empty file gives an empty string, not nullopt. A folder can be opened for reading, but
    // its read fails, so it ends up in Fail as well.
    if (file.IsOpen() && file.ReadAll(bytes)) return bytes;
    Fail(path, error);
    return std::nullopt;
}

namespace {

// A link at the temporary's usual name may lead to anyone's file, so it is never opened: the bytes go to a
// new file of a free name beside it, and the link stays as it is.
Descriptor OpenTemporary(std::string& temporary) {
    // O_TRUNC empties a temporary left by an interrupted run; O_NOFOLLOW turns a link into ELOOP.
    Descriptor file(temporary, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW);
    if (file.IsOpen() || errno != ELOOP) return file;
    // mkstemp overwrites the six X in place, so the caller's string ends up naming the file that
    // was really made, which the rename and the removal need.
    temporary += ".XXXXXX";
    return Descriptor(::mkstemp(temporary.data()));
}

// Without a mode, the new file gets the usual one less the user's mask.
bool WriteThroughTemporary(const std::string& path, std::string_view bytes, std::optional<mode_t> mode,
                           std::string* error) {
    if (!CreateFolders(FolderOf(path), error)) return false;
    // Beside the target, because rename cannot move a file to another file system.
    std::string temporary = path + ".tmp";
    const Descriptor file = OpenTemporary(temporary);
    if (!file.IsOpen()) return Fail(temporary, error);
    // The mode comes before the first byte: a leftover temporary may have a wider one, and the
    // content must not be in it until that is narrowed.
    const bool ready = (!mode || file.SetMode(*mode)) && file.WriteAll(bytes);
    const bool written = ready ? RenameDurably(temporary, path, error) : Fail(path, error);
    // Runs after the error has been recorded, since unlink may change errno. After a success the
    // rename has already taken the temporary away.
    if (!written) RemoveFile(temporary);
    return written;
}

}  // namespace

bool WriteFileAtomic(const std::string& path, std::string_view bytes, std::string* error) {
    return WriteThroughTemporary(path, bytes, std::nullopt, error);
}

bool WritePrivateFileAtomic(const std::string& path, std::string_view bytes, std::string* error) {
    return WriteThroughTemporary(path, bytes, kPrivateFileMode, error);
}

// The source is read whole before the target is touched, so a failed read leaves `to` as it was.
// The source's mode is not carried over.
bool CopyFileAtomic(const std::string& from, const std::string& to, std::string* error) {
    const std::optional<std::string> bytes = ReadFile(from, error);
    return bytes && WriteFileAtomic(to, *bytes, error);
}

bool CopyPrivateFileAtomic(const std::string& from, const std::string& to, std::string* error) {
    const std::optional<std::string> bytes = ReadFile(from, error);
    return bytes && WritePrivateFileAtomic(to, *bytes, error);
}

// A link's target may be anyone's file, so a link is not opened ("Too many levels of symbolic links"). The
// mode is set through a descriptor: changing it by path without following a link needs /proc, which a
// container may lack. The owner may open the file for reading or for writing only.
bool MakePrivate(const std::string& path, std::string* error) {
    // For a file of mode 0200, reading fails with EACCES and the second round opens it for
    // writing. Changing the mode takes ownership, not a certain kind of access.
    for (const int access : {O_RDONLY, O_WRONLY}) {
        // Without O_NONBLOCK, opening a pipe would wait for its other end; without O_NOCTTY, a
        // terminal could become the controlling one.
        const Descriptor file(path, access | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
        if (file.IsOpen()) return file.SetMode(kPrivateFileMode) || Fail(path, error);
        if (errno != EACCES) break;
    }
    // Here errno is still that of the last open: a descriptor that never opened closes nothing.
    return Fail(path, error);
}

bool RenameDurably(const std::string& from, const std::string& to, std::string* error) {
    const Descriptor file(from, O_RDONLY);
    // The content must reach the disk before the new name does, or a crash could leave `to`
    // leading to an incomplete file. Syncing through a second descriptor also covers what the
    // writer's own one wrote.
    if (!file.IsOpen() || !file.Sync()) return Fail(from, error);
    if (std::rename(from.c_str(), to.c_str()) != 0) return Fail(to, error);
    // The file is in place by now; some file systems cannot sync a folder, which is no failure.
    Descriptor(JoinPath(FolderOf(to), "."), O_RDONLY | O_DIRECTORY).Sync();
    return true;
}

// O_APPEND moves to the end of the file at each write, so appenders do not overwrite one another.
// A failure midway leaves the bytes written so far.
bool AppendToFile(const std::string& path, std::string_view bytes, std::string* error) {
    const Descriptor file(path, O_WRONLY | O_CREAT | O_APPEND);
    return (file.IsOpen() && file.WriteAll(bytes)) || Fail(path, error);
}

FileFailure FailureOfErrno(int code) {
    if (std::ranges::find(kNoSpaceCodes, code) != std::end(kNoSpaceCodes)) return FileFailure::noSpace;
    if (std::ranges::find(kNoPermissionCodes, code) != std::end(kNoPermissionCodes))
        return FileFailure::noPermission;
    if (std::ranges::find(kInTheWayCodes, code) != std::end(kInTheWayCodes)) return FileFailure::inTheWay;
    return FileFailure::other;
}

// The reason is the system's text for the code, after the path.
FileFailure FailureIn(std::string_view error) {
    // Compares the end alone, as the path before it can hold any text: "/a/b: " followed by the
    // text of ENOSPC gives noSpace.
    const auto ends = [&](int code) { return error.ends_with(std::string(kReasonAfter) + Reason(code)); };
    if (std::ranges::any_of(kNoSpaceCodes, ends)) return FileFailure::noSpace;
    if (std::ranges::any_of(kNoPermissionCodes, ends)) return FileFailure::noPermission;
    if (std::ranges::any_of(kInTheWayCodes, ends)) return FileFailure::inTheWay;
    return FileFailure::other;
}

bool FileExists(const std::string& path) {
    std::error_code error;
    // Follows links, and a path that cannot be examined counts as no file.
    return fs::is_regular_file(path, error);
}

bool FolderExists(const std::string& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

bool IsLink(const std::string& path) {
    std::error_code error;
    // Looks at the link itself, so a broken link gives true here and false in FileExists.
    return fs::is_symlink(path, error);
}

bool CreateFolders(const std::string& path, std::string* error) {
    std::error_code failure;
    fs::create_directories(path, failure);
    // The folder's presence decides, not the result above: it may have existed before or been made
    // by another process meanwhile. ENOTDIR stands in when creation reported no error but no
    // folder is there.
    if (FolderExists(path)) return true;
    if (error) *error = path + std::string(kReasonAfter) + (failure ? failure.message() : Reason(ENOTDIR));
    return false;
}

bool RemoveFile(const std::string& path) {
    // Unlink removes a link itself, not its target.
    return ::unlink(path.c_str()) == 0 || errno == ENOENT;
}

bool RemoveFolder(const std::string& path) {
    std::error_code error;
    fs::remove_all(path, error);
    return !error;
}

std::vector<std::string> ListFiles(const std::string& folder, bool recursive) {
    return recursive ? ListEntries<fs::recursive_directory_iterator>(folder, fs::file_type::regular)
                     : ListEntries<fs::directory_iterator>(folder, fs::file_type::regular);
}

std::vector<std::string> ListFolders(const std::string& folder) {
    return ListEntries<fs::directory_iterator>(folder, fs::file_type::directory);
}

std::string JoinPath(std::string_view folder, std::string_view name) {
    // Returns before a slash is added, so an empty folder does not turn "a" into the absolute
    // "/a".
    if (folder.empty() || name.empty()) return std::string(folder).append(name);
    return TrimEnd(folder, "/") + '/' + TrimStart(name, "/");
}

// A bare name such as "a" gives an empty folder, and "a/b/" gives "a/b".
std::string FolderOf(std::string_view path) {
    return fs::path(path).parent_path();
}
std::string FileName(std::string_view path) {
    return fs::path(path).filename();
}
std::string FileStem(std::string_view path) {
    return fs::path(path).stem();
}
// A name whose one dot comes first has no extension: ".profile" is all stem.
std::string FileExtension(std::string_view path) {
    return fs::path(path).extension();
}

bool IsSamePath(const std::string& a, const std::string& b) {
    std::error_code error;
    // Compares the files themselves, so two hard links to one file are the same too. This needs
    // existing paths; the rest handles those that do not exist yet.
    if (fs::equivalent(a, b, error)) return true;
    const auto resolve = [&](const std::string& path) {
        // Resolves links in the part that exists and tidies the remainder as text. The empty
        // element adds a closing slash, so "a" and "a/" compare equal.
        return fs::weakly_canonical(fs::absolute(path, error), error) / "";
    };
    return resolve(a) == resolve(b) && !error;
}

bool IsSinglePathElement(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && !HasControlCharacter(name) &&
           name.find_first_of("/\\") == std::string_view::npos;
}

std::optional<std::string> ConfinePath(std::string_view folder, std::string_view relative) {
    // Comes before the checks, so that "..\x" is seen as "../x".
    const std::string path = Replace(relative, "\\", "/");
    // The added slashes let one search find ".." at the start, middle or end: "a/.." becomes
    // "/a/../" and is refused, while "a..b" becomes "/a..b/" and passes.
    if (path.empty() || path.starts_with('/') || HasControlCharacter(path) ||
        Contains('/' + path + '/', "/../")) {
        return std::nullopt;
    }
    return JoinPath(folder, path);
}

}  // namespace base
