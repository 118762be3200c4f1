#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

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
    const std::string cipher = AesEcbEncrypt(key, plain);
    EXPECT_EQ(ToHex(cipher.substr(0, 16)), "69c4e0d86a7b0430d8cdb78070b4c55a");
    EXPECT_EQ(AesEcbDecrypt(key, cipher), plain);
    EXPECT_FALSE(AesEcbDecrypt(key, cipher.substr(0, 16)));
}

TEST(Encoding, RoundTripsAndRefusesMalformedText) {
    for (const auto& [bytes, text] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}}) {
        EXPECT_EQ(ToBase64(bytes), text);
        EXPECT_EQ(FromBase64(std::string(text) + "\n"), bytes);
    }
    for (const char* text : {"Zg=", "Z=g=", "Zg=a", "Z!=="}) EXPECT_FALSE(FromBase64(text)) << text;
    EXPECT_FALSE(FromHex("abc"));
    EXPECT_EQ(UrlEncode("a b&é"), "a%20b%26%C3%A9");
    EXPECT_EQ(UrlDecode("a+b%26%"), "a b&%");
}

TEST(Files, AFailedWriteLeavesTheOldContent) {
    const std::string folder = testing::TempDir() + "tavrin-files-" + std::to_string(getpid());
    const std::string path = folder + "/deep/save";
    ASSERT_TRUE(WriteFileAtomic(path, "old"));
    EXPECT_THAT(ListFiles(folder, true), testing::ElementsAre(path));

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

    ASSERT_TRUE(WritePrivateFileAtomic(path, "token"));
    struct stat status {};
    ASSERT_EQ(::stat(path.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    EXPECT_EQ(ReadFile(path), "token");
    RemoveFolder(folder);
}

// The target of a link may be anyone's file.
TEST(Files, AModeIsNeverChangedThroughALink) {
    const std::string folder = testing::TempDir() + "tavrin-link-" + std::to_string(getpid());
    const std::string target = folder + "/someone's";
    ASSERT_TRUE(WriteFileAtomic(target, "theirs"));
    ::chmod(target.c_str(), 0644);
    ASSERT_EQ(::symlink(target.c_str(), (folder + "/link").c_str()), 0);

    EXPECT_TRUE(IsLink(folder + "/link"));
    EXPECT_FALSE(IsLink(target));
    EXPECT_FALSE(MakePrivate(folder + "/link"));
    struct stat status {};
    ASSERT_EQ(::stat(target.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0644u);
    RemoveFolder(folder);
}

TEST(Files, AFolderThatCannotBeMadeSaysWhy) {
    const std::string folder = testing::TempDir() + "tavrin-folders-" + std::to_string(getpid());
    ASSERT_TRUE(WriteFileAtomic(folder + "/file", ""));
    std::string error;
    EXPECT_FALSE(CreateFolders(folder + "/file/inner", &error));
    EXPECT_EQ(error, folder + "/file/inner: Not a directory");
    EXPECT_FALSE(WriteFileAtomic(folder + "/file/inner/x", "", &error));
    EXPECT_EQ(error, folder + "/file/inner: Not a directory");
    RemoveFolder(folder);
}

TEST(Files, OutsideNamesStayInTheirFolder) {
    EXPECT_EQ(ConfinePath("/root/", "a\\b..c"), "/root/a/b..c");
    for (const char* name : {"Hero.tavrin", "john..smith", "Hero..v2", "...", ".hidden"})
        EXPECT_TRUE(IsSinglePathElement(name)) << name;
    EXPECT_FALSE(IsSinglePathElement("."));
    for (const char* path : {"", "..", "../x", "a/../../x", "/etc", "..\\x", "a\n"}) {
        EXPECT_FALSE(ConfinePath("/root", path)) << path;
        EXPECT_FALSE(IsSinglePathElement(path)) << path;
    }
}

}  // namespace
}  // namespace base
