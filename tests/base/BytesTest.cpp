/*
 * Checks the byte-level helpers: digests and ciphers against known results, text encodings in both
 * directions, and file functions on real folders under the test temp path. The file tests lay out
 * obstacles such as a folder, a link or a wide mode where a write will pass, then check the
 * content, the mode and what is left in the folder. Folder names carry the process id, so that
 * test processes running at once stay apart, and each test removes its own folder at the end.
 */
#include <gmock/gmock.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

#include "base/Crypto.h"
#include "base/Encoding.h"
#include "base/Files.h"

namespace base {
namespace {

TEST(Crypto, MatchesPublishedVectors) {
    EXPECT_EQ(ToHex(Md5("abc")), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(ToHex(Sha1("abc")), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(ToHex(HmacMd5("Jefe", "what do ya want for nothing?")), "750c783e6ab0b503eaa86e310a5db738");

    const std::string key = *FromHex("000102030405060708090a0b0c0d0e0f");
    const std::string plain = *FromHex("00112233445566778899aabbccddeeff");
    // The plain text fills one 16-byte block exactly, so the padding takes a block of its own.
    // That is why the comparison looks at the first 16 bytes only, and why decrypting those alone
    // is refused.
    const std::string cipher = AesEcbEncrypt(key, plain);
    EXPECT_EQ(ToHex(cipher.substr(0, 16)), "69c4e0d86a7b0430d8cdb78070b4c55a");
    EXPECT_EQ(AesEcbDecrypt(key, cipher), plain);
    EXPECT_FALSE(AesEcbDecrypt(key, cipher.substr(0, 16)));
}

TEST(Encoding, RoundTripsAndRefusesMalformedText) {
    for (const auto& [bytes, text] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}}) {
        EXPECT_EQ(ToBase64(bytes), text);
        // A line break at the end is accepted, as text read from a file often has one.
        EXPECT_EQ(FromBase64(std::string(text) + "\n"), bytes);
    }
    // In turn: a length that is no multiple of four, padding in the middle, a character after the
    // padding, and one outside the alphabet.
    for (const char* text : {"Zg=", "Z=g=", "Zg=a", "Z!=="}) EXPECT_FALSE(FromBase64(text)) << text;
    // Three digits do not make whole bytes.
    EXPECT_FALSE(FromHex("abc"));
    EXPECT_EQ(UrlEncode("a b&é"), "a%20b%26%C3%A9");
    // Decoding takes "+" for a space although encoding writes "%20", and a "%" without digits
    // after it stays as it is.
    EXPECT_EQ(UrlDecode("a+b%26%"), "a b&%");
}

TEST(Files, AFailedWriteLeavesTheOldContent) {
    const std::string folder = testing::TempDir() + "tavrin-files-" + std::to_string(getpid());
    const std::string path = folder + "/deep/save";
    ASSERT_TRUE(WriteFileAtomic(path, "old"));
    EXPECT_THAT(ListFiles(folder, true), testing::ElementsAre(path));

    // A folder now stands where the temporary file would go, so the write fails before it touches
    // the old content.
    CreateFolders(path + ".tmp");
    std::string error;
    EXPECT_FALSE(WriteFileAtomic(path, "new", &error));
    EXPECT_THAT(error, testing::HasSubstr(path));
    EXPECT_EQ(ReadFile(path), "old");
    EXPECT_FALSE(ReadFile(folder));
    EXPECT_FALSE(Md5OfFile(folder));
    RemoveFolder(folder);
}

// A leftover temporary or an older file of wider mode must not pass its mode on.
TEST(Files, APrivateFileIsTheOwnersAloneFromItsFirstByte) {
    const std::string folder = testing::TempDir() + "tavrin-private-" + std::to_string(getpid());
    const std::string path = folder + "/account.json";
    ASSERT_TRUE(WriteFileAtomic(path, "old"));
    ASSERT_TRUE(WriteFileAtomic(path + ".tmp", "left over"));
    ::chmod(path.c_str(), 0644);
    ::chmod((path + ".tmp").c_str(), 0644);

    // Both the file and the leftover are readable by all at this point; neither mode may survive
    // the write.
    ASSERT_TRUE(WritePrivateFileAtomic(path, "token"));
    struct stat status {};
    ASSERT_EQ(::stat(path.c_str(), &status), 0);
    // The mask drops the file type bits that stat returns along with the permissions.
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    EXPECT_EQ(ReadFile(path), "token");
    RemoveFolder(folder);
}

// The temporary's name may hold a link to anyone's file, which a write must never reach nor stop at.
TEST(Files, AWriteGoesThroughNoLinkAtItsTemporary) {
    const std::string folder = testing::TempDir() + "tavrin-temporary-" + std::to_string(getpid());
    // Leftovers of a run with the same process id would make symlink fail, since it does not
    // replace an existing name.
    RemoveFolder(folder);
    const std::string path = folder + "/backup";
    const std::string theirs = folder + "/theirs";
    ASSERT_TRUE(WriteFileAtomic(path, "old"));
    ASSERT_TRUE(WriteFileAtomic(theirs, "their own"));
    ASSERT_EQ(::symlink(theirs.c_str(), (path + ".tmp").c_str()), 0);

    EXPECT_TRUE(WritePrivateFileAtomic(path, "new"));
    EXPECT_EQ(ReadFile(theirs), "their own");
    EXPECT_EQ(ReadFile(path), "new");
    // Had the link itself been renamed into place, the path would now be a link to the other file.
    EXPECT_FALSE(IsLink(path));
    EXPECT_TRUE(IsLink(path + ".tmp"));
    // Exactly these three names: the write leaves no temporary of its own behind.
    EXPECT_THAT(ListFiles(folder), testing::UnorderedElementsAre(path, path + ".tmp", theirs));
    RemoveFolder(folder);
}

unsigned ModeOf(const std::string& path) {
    struct stat status {};
    // A file that cannot be examined gives 0, which equals neither mode expected below and so
    // counts as a problem.
    return ::stat(path.c_str(), &status) == 0 ? status.st_mode & 0777 : 0;
}

// A file readable by all is made the owner's alone; the target of a link may be anyone's file, and keeps its
// mode. What went wrong, or nothing.
std::string MakePrivateFileAndLink(const std::string& folder) {
    const std::string file = folder + "/save";
    const std::string target = folder + "/someone's";
    if (!WriteFileAtomic(file, "mine") || !WriteFileAtomic(target, "theirs") ||
        ::chmod(file.c_str(), 0644) != 0 || ::chmod(target.c_str(), 0644) != 0 ||
        ::symlink(target.c_str(), (folder + "/link").c_str()) != 0)
        return "cannot lay out the files";
    // Problems are gathered as text instead of test expectations, because this also runs in a
    // forked child, whose failed expectations would never reach the parent.
    std::string problems;
    if (std::string error; !MakePrivate(file, &error)) problems += "file refused: " + error + "; ";
    if (ModeOf(file) != 0600) problems += "file mode " + std::to_string(ModeOf(file)) + "; ";
    // Refusing the link is not enough; the target's mode is read afterwards to show that nothing
    // passed through.
    if (MakePrivate(folder + "/link")) problems += "link taken; ";
    if (ModeOf(target) != 0644) problems += "target mode " + std::to_string(ModeOf(target)) + "; ";
    return problems;
}

TEST(Files, AModeIsMadePrivateButNeverThroughALink) {
    const std::string folder = testing::TempDir() + "tavrin-link-" + std::to_string(getpid());
    RemoveFolder(folder);
    ASSERT_TRUE(CreateFolders(folder));
    EXPECT_EQ(MakePrivateFileAndLink(folder), "");
    EXPECT_TRUE(IsLink(folder + "/link"));
    EXPECT_FALSE(IsLink(folder + "/save"));
    RemoveFolder(folder);
}

// Some containers have no /proc. A child process unmounts it in a mount namespace of its own, which only the
// superuser may make.
TEST(Files, AModeIsMadePrivateWithoutProc) {
    // Differs from the child's 0 for success and 1 for problems, so the parent can tell a machine
    // that forbids this setup from a real failure.
    constexpr int kNoNamespace = 77;
    const std::string folder = testing::TempDir() + "tavrin-noproc-" + std::to_string(getpid());
    RemoveFolder(folder);
    ASSERT_TRUE(CreateFolders(folder));
    const pid_t child = fork();
    if (child == 0) {
        // The new namespace is made private before the unmount, or the unmount could spread to the
        // parent's /proc. Detaching works even while /proc is in use, and the last check makes
        // sure that it is really gone.
        if (::unshare(CLONE_NEWNS) != 0 ||
            ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::umount2("/proc", MNT_DETACH) != 0 || ::access("/proc/self", F_OK) == 0)
            _exit(kNoNamespace);
        const std::string problems = MakePrivateFileAndLink(folder);
        std::fputs(problems.c_str(), stderr);
        // Ending with _exit skips the exit handlers and buffered output that the child inherited
        // from the test program. The text above still gets out, as stderr is not buffered.
        _exit(problems.empty() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Cleaning up comes before the checks on the status, since a failed assertion or a skip leaves
    // the test at once.
    RemoveFolder(folder);
    ASSERT_TRUE(WIFEXITED(status));
    // The exit code means something only for a child that exited by itself, hence the assertion
    // before it.
    if (WEXITSTATUS(status) == kNoNamespace) GTEST_SKIP() << "/proc cannot be unmounted here";
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST(Files, AFolderThatCannotBeMadeSaysWhy) {
    const std::string folder = testing::TempDir() + "tavrin-folders-" + std::to_string(getpid());
    ASSERT_TRUE(WriteFileAtomic(folder + "/file", ""));
    std::string error;
    EXPECT_FALSE(CreateFolders(folder + "/file/inner", &error));
    EXPECT_EQ(error, folder + "/file/inner: Not a directory");
    // The error names the folder that could not be made, not the file that was to go into it.
    EXPECT_FALSE(WriteFileAtomic(folder + "/file/inner/x", "", &error));
    EXPECT_EQ(error, folder + "/file/inner: Not a directory");
    RemoveFolder(folder);
}

TEST(Files, OutsideNamesStayInTheirFolder) {
    // The slash after the root is not doubled, a backslash counts as a separator, and two dots
    // inside a longer name are harmless.
    EXPECT_EQ(ConfinePath("/root/", "a\\b..c"), "/root/a/b..c");
    for (const char* name : {"Hero.tavrin", "john..smith", "Hero..v2", "...", ".hidden"})
        EXPECT_TRUE(IsSinglePathElement(name)) << name;
    EXPECT_FALSE(IsSinglePathElement("."));
    // Refused by both: nothing at all, climbing out directly or after a detour, an absolute path,
    // climbing with a backslash, and a control character.
    for (const char* path : {"", "..", "../x", "a/../../x", "/etc", "..\\x", "a\n"}) {
        EXPECT_FALSE(ConfinePath("/root", path)) << path;
        EXPECT_FALSE(IsSinglePathElement(path)) << path;
    }
}

}  // namespace
}  // namespace base
