#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace Tavrin {

// A database file that is being built, readable by its owner alone. Whatever is at its path is replaced by an
// empty file when this is made, and deleted when it goes.
class ScratchDatabase {
public:
    explicit ScratchDatabase(std::string path);
    ScratchDatabase(const ScratchDatabase&) = delete;
    ScratchDatabase& operator=(const ScratchDatabase&) = delete;
    ~ScratchDatabase();

    const std::string& Path() const { return path_; }
    // Puts the finished file in the place of another. A crash leaves one of the two there, whole.
    void MoveTo(const std::string& destination) const;

private:
    std::string path_;
};

// A link stands where a file or folder of the save belongs.
class LinkInTheWay : public std::runtime_error {
public:
    explicit LinkInTheWay(const std::string& path)
        : std::runtime_error(path + ": a link, which the game does not follow") {}
};

// Operations on whole save files, which only their owner may read. Each either finishes or throws with the
// files as they were.
class SaveFiles {
public:
    // Where SQLite keeps what a write replaced until the write is whole.
    static std::string JournalOf(const std::string& database);
    static void Copy(const std::string& from, const std::string& to);
    // A link where a file or folder of the save belongs may lead anywhere, so the game neither follows nor
    // replaces it. Throws LinkInTheWay when the path is one.
    static void RequireNoLink(const std::string& path);

    // Turns an encrypted database into a plain one and returns its user version.
    static int ProcessBeforeEncrypt(const std::string& dbFilePath, const std::string& key);
    // Turns a plain database into an encrypted one. A missing file is only logged.
    static void Encrypt(const std::string& dbFilePath, const std::string& key);
    // The bytes of a plain copy of an encrypted database. No copy stays on disk.
    static std::string ReadDecrypted(const std::string& dbFilePath, const std::string& key);

    // These give an account a new save. Its old one becomes the after-download backup, and is closed if open.
    // The bytes must be a whole, plain save.
    static void InstallDownload(std::string_view bytes, const std::string& accountKey);
    static void InstallCopy(const std::string& fromAccountKey, const std::string& toAccountKey);
};

}  // namespace Tavrin
