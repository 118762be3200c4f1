#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Files and paths. Paths are UTF-8 texts with "/" between their elements. Nothing here throws: a function
// that can fail says so in its result, and leaves the reason in `error` when given one.
namespace base {

std::optional<std::string> ReadFile(const std::string& path, std::string* error = nullptr);

// Replaces the file so that a crash leaves either the old content or the new: temporary file, fsync,
// rename, fsync of the folder. Creates missing folders.
[[nodiscard]] bool WriteFileAtomic(const std::string& path, std::string_view bytes,
                                   std::string* error = nullptr);
// The same, for a file that holds a key or a token: only its owner may read or write it, from its first byte.
[[nodiscard]] bool WritePrivateFileAtomic(const std::string& path, std::string_view bytes,
                                          std::string* error = nullptr);
[[nodiscard]] bool CopyFileAtomic(const std::string& from, const std::string& to,
                                  std::string* error = nullptr);
[[nodiscard]] bool CopyPrivateFileAtomic(const std::string& from, const std::string& to,
                                         std::string* error = nullptr);
// Puts a finished file in the place of `to`, on the same file system, with the same guarantee.
[[nodiscard]] bool RenameDurably(const std::string& from, const std::string& to,
                                 std::string* error = nullptr);
// Creates the file, but not its folder, when it is missing.
[[nodiscard]] bool AppendToFile(const std::string& path, std::string_view bytes,
                                std::string* error = nullptr);

// Leaves only the owner able to read or write a file that is there already. A link is refused, not followed.
[[nodiscard]] bool MakePrivate(const std::string& path, std::string* error = nullptr);

// Why a file could not be written, as far as a person can do something about it. In the way: a folder
// where a file belongs, a file where a folder belongs, or a loop of links.
enum class FileFailure { noSpace, noPermission, inTheWay, other };
FileFailure FailureOfErrno(int code);
// Of the reason that a function here left in `error`.
FileFailure FailureIn(std::string_view error);

bool FileExists(const std::string& path);
bool FolderExists(const std::string& path);
// Whether the path itself is a symbolic link, whatever it leads to.
bool IsLink(const std::string& path);
// True when the folder is there afterwards.
bool CreateFolders(const std::string& path, std::string* error = nullptr);
// True when nothing is left at the path.
bool RemoveFile(const std::string& path);
bool RemoveFolder(const std::string& path);
// Sorted paths, each starting with `folder`.
std::vector<std::string> ListFiles(const std::string& folder, bool recursive = false);
std::vector<std::string> ListFolders(const std::string& folder);

// Joins with exactly one "/" between the two; an empty side gives the other.
std::string JoinPath(std::string_view folder, std::string_view name);
// Of "a/b.c.txt": "a", "b.c.txt", "b.c" and ".txt".
std::string FolderOf(std::string_view path);
std::string FileName(std::string_view path);
std::string FileStem(std::string_view path);
std::string FileExtension(std::string_view path);
// Whether two paths lead to the same place, through links too.
bool IsSamePath(const std::string& a, const std::string& b);

// Whether a name from outside can only mean an entry of the folder it is put in: not empty, "." or "..", and
// with no slash, backslash or control character. "john..smith" is such a name.
bool IsSinglePathElement(std::string_view name);
// `folder`/`relative`, or nothing when `relative` is empty, absolute or has a ".." element. Backslashes
// count as slashes.
std::optional<std::string> ConfinePath(std::string_view folder, std::string_view relative);

}  // namespace base
