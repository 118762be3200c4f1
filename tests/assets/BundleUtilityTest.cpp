/*
 * Checks the file helpers of QorvAssetBundleUtility and the path rules of QorvPathManager, mostly
 * on real files below the persistent data folder. The fixture names and writes those files, and
 * the tests compare returned paths and contents with what is on the disk. Packed files are also
 * read back by the xz program, which has to be installed. Failures show in two ways: as
 * exceptions, or as logged errors that a test collects with TakeErrors.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include "assets/QorvAssetBundleUtility.h"
#include "assets/QorvPathManager.h"
#include "base/Encoding.h"
#include "base/Files.h"
#include "engine/EngineTest.h"

namespace Tavrin {
namespace {

using Paths = QorvPathManager;
using Toolbox = QorvAssetBundleUtility;
using testing::ElementsAre;

class BundleUtilityTest : public engine::EngineTest {
protected:
    static std::string At(const std::string& name) { return Paths::persistentDataPath() + "/" + name; }

    static std::string Write(const std::string& name, std::string_view bytes) {
        Toolbox::WriteBinaryFile(At(name), bytes);
        return At(name);
    }

    // Several chunks long, even when compressed.
    static std::string Noise() {
        // Some 64 different values carry about 6 bits a byte, so 100,000 bytes cannot shrink much
        // below 75,000. A repeating text would pack into almost nothing.
        std::string bytes;
        while (bytes.size() < 100'000) bytes += static_cast<char>(engine::Random::Range(0, 64));
        return bytes;
    }
};

TEST_F(BundleUtilityTest, TrimsBetweenMarkers) {
    // The flag chooses the marker that counts, the first or the last. In a|b|c a start of | leaves
    // b|c or c, and an end of | leaves a or a|b. An empty marker cuts nothing, and one that is not
    // found, such as x, gives an empty result.
    const std::tuple<const char*, const char*, bool, const char*> cases[] = {
        {"|", "", false, "b|c"}, {"", "|", false, "a"},   {"|", "", true, "c"}, {"", "|", true, "a|b"},
        {"|", "|", true, ""},    {"", "", true, "a|b|c"}, {"x", "", false, ""},
    };
    for (const auto& [start, end, last, part] : cases)
        EXPECT_EQ(Toolbox::StringTrim("a|b|c", start, end, last), part);
}

TEST_F(BundleUtilityTest, AppendsReplacesAndReadsParts) {
    for (const char* text : {"one", "two"}) Toolbox::WriteFileAtEnd(At("new/log"), text);
    // The file holds onetwo, so three bytes from offset 2 are etw. A length beyond the end gives
    // just what is left.
    EXPECT_EQ(Toolbox::ReadBinaryFileOffset(At("new/log"), 2, 3), "etw");
    EXPECT_EQ(Toolbox::ReadBinaryFileOffset(At("new/log"), 4, 5000), "wo");
    Toolbox::WriteFileAtEnd(At("new/log"), "three", true);
    EXPECT_EQ(Toolbox::ReadFileTrim(At("new/log")), "three");
    EXPECT_EQ(Toolbox::ReadFileTrim(At("none/log")), "");
}

TEST_F(BundleUtilityTest, ConvertsPaths) {
    EXPECT_EQ(Paths::AssetPathToResourcePath("Assets/Resources/Sound/x"), "Sound/x");
    // Only a leading Assets/Resources/ is removed.
    EXPECT_EQ(Paths::AssetPathToResourcePath("x/Assets/Resources/y"), "x/Assets/Resources/y");
    EXPECT_EQ(Paths::ConvertAssetFolderPathFileNameToMD5("/r", "a/b.asset"),
              "/r/" + Toolbox::StringToMD5Hash("a/b.asset") + "_b.asset");
    EXPECT_EQ(Paths::FullPathToAssetPath("C:\\p\\Assets\\a"), "Assets/a");
    Paths::SetDataPath("/project/Assets");
    Paths::SetLastBuildVersion("  ");
    Paths::SetToPlatform("iOS");
    // The blank version becomes the folder default. The platform set above changes the build path
    // only: the load path stays with Android.
    EXPECT_EQ(Paths::AssetBundleBuildFullPath_RootData(),
              "/project/AssetBundle/default_chanel/iOS/default/iOS/Data");
    EXPECT_EQ(Paths::AssetBundleLoadFullPath_RootData(), At("AssetBundle/Android/Data"));
}

TEST_F(BundleUtilityTest, CompressedFilesHoldTheirLengthAndComeBack) {
    for (const auto& [bytes, length] : {std::pair{Noise(), "a086010000000000"}, {"", "0000000000000000"}}) {
        const std::string packed = Toolbox::CompressFileLZMATo(Write("a.bin", bytes), ".data", true);
        // The header is one byte of properties, four of dictionary size and eight of length,
        // lowest byte first. 100,000 is 0x186A0, which is stored as a0 86 01 and zeros.
        EXPECT_EQ(base::ToHex(base::ReadFile(packed)->substr(5, 8)), length);
        EXPECT_FALSE(base::FileExists(At("a.bin")));

        const std::string command = "xz --format=lzma -dc <" + packed + " >" + At("by-xz");
        EXPECT_EQ(std::system(command.c_str()), 0);
        EXPECT_EQ(base::ReadFile(At("by-xz")), bytes);
        EXPECT_EQ(base::ReadFile(Toolbox::DecompressFileLZMATo(packed, ".out", true)), bytes);
    }
}

TEST_F(BundleUtilityTest, ABadFileFailsAndChangesNothing) {
    const std::string whole =
        *base::ReadFile(Toolbox::CompressFileLZMATo(Write("a.bin", Noise()), ".data", true));
    // Overwrites bytes 1 to 12, the dictionary size and the length, so that the file claims to
    // hold 2^63 - 1 bytes. The other two bad files end in the middle of the data and inside the
    // 13-byte header.
    const std::string boasting = whole.substr(0, 1) + std::string(11, '\xFF') + '\x7F' + whole.substr(13);
    for (const std::string& bad : {whole.substr(0, whole.size() / 2), whole.substr(0, 9), boasting}) {
        const std::string input = Write("bad/a.data", bad);
        const std::string earlier = Write("bad/a.out", "earlier");
        EXPECT_THROW(Toolbox::DecompressFileLZMATo(input, ".out", true), std::runtime_error);
        // With this extension the output would be the input itself.
        EXPECT_THROW(Toolbox::DecompressFileLZMATo(input, ".data", true), std::invalid_argument);
        // The input survives although its removal was asked for, and no partial output is left
        // beside it.
        EXPECT_THAT(base::ListFiles(At("bad")), ElementsAre(input, earlier));
        EXPECT_EQ(base::ReadFile(earlier), "earlier");
    }
}

TEST_F(BundleUtilityTest, CompressionSaysWhereTheFileReallyIs) {
    const std::string input = Write("in/a.bin", "bytes");
    // The target folder does not exist, so the file stays next to its input, and the returned path
    // says so.
    EXPECT_EQ(Toolbox::CompressFileLZMATo(input, ".data", false, At("none")), At("in/a.data"));
    EXPECT_EQ(TakeErrors().size(), 1u);
    // Here the target is the folder the file is already in, and the move must not lose it.
    EXPECT_TRUE(base::FileExists(Toolbox::CompressFileLZMATo(input, ".data", false, At("in"))));
}

TEST_F(BundleUtilityTest, CompressionMovesItsFileToAnotherFileSystem) {
    const std::string input = Write("in/a.bin", "bytes");
    const std::string elsewhere = "/dev/shm/tavrin-" + std::to_string(getpid());
    struct stat here {
    }, there{};
    // A rename cannot cross file systems, so the case counts only if the device numbers differ.
    if (!base::CreateFolders(elsewhere) || stat(At("in").c_str(), &here) != 0 ||
        stat(elsewhere.c_str(), &there) != 0 || here.st_dev == there.st_dev) {
        base::RemoveFolder(elsewhere);
        GTEST_SKIP() << "needs a second file system at /dev/shm";
    }
    const std::string moved = Toolbox::CompressFileLZMATo(input, ".data", false, elsewhere);
    EXPECT_EQ(moved, elsewhere + "/a.data");
    EXPECT_TRUE(base::FileExists(moved));
    EXPECT_FALSE(base::FileExists(At("in/a.data")));
    base::RemoveFolder(elsewhere);
}

TEST_F(BundleUtilityTest, CopyingRemovesOnlyTheLeadingRootAndUnpacks) {
    // The file lies below in, at a path that contains the full path of in once more. Replacing
    // every occurrence of the root would spoil the second one.
    const std::string repeated = At("in") + "/a";
    Toolbox::CompressFileLZMATo(Write("in" + repeated + ".bin", "bytes"), ".data", true);
    Toolbox::CopyFilesToDir(At("in"), At("out"), true);
    EXPECT_THAT(base::ListFiles(At("out"), true), ElementsAre(At("out") + repeated + ".assetbundle"));
}

TEST_F(BundleUtilityTest, UpdateListsCompareWithTheLastVersion) {
    for (const char* name : {"v1.0/Data/same", "v1.0/Data/changed", "v1.0/Data/gone", "v2.0/Data/same",
                             "v2.0/Data/new", "v2.0/Data/a b"})
        Write(name, "x");
    Write("v2.0/Data/changed", "y");
    // This list has to exist before the second is made, which compares its digests with it.
    Toolbox::CreateUpdateInfoFile(At("v1.0/Data"), At("v1.0/list"), "v0");
    Paths::SetLastBuildVersion("v2.0");
    Toolbox::CreateUpdateInfoFile(At("v2.0/Data"), At("v2.0/list"), "v1.0");

    std::vector<std::string> lines;
    for (const FileNode& node : Toolbox::ParseUpdateInfo(Toolbox::ReadFileTrim(At("v2.0/list")))) {
        lines.push_back(node.fileInfoFlag + " " + node.relaPath);
    }
    // The content of changed went from x to y. Neither gone, which v2.0 lacks, nor the name with a
    // space gets a line.
    EXPECT_THAT(lines, ElementsAre("modify Android/changed", "add Android/new", "keep Android/same"));
    // A kept file is deleted from the new version's folder.
    EXPECT_FALSE(base::FileExists(At("v2.0/Data/same")));
}

TEST_F(BundleUtilityTest, UpdateLinesCannotLeaveTheBundleFolder) {
    // The first two lines are the ones skipped. The blank line is not counted, and a fourth field
    // does no harm.
    const auto nodes = Toolbox::ParseUpdateInfo("add\t../save\t0\nshort\n\ndelete\tAndroid/a\t0\tmore\n");
    ASSERT_EQ(nodes.size(), 1u);
    EXPECT_EQ(nodes[0].writefileFullPathName, At("AssetBundle/Android/a"));
    EXPECT_THAT(TakeErrors(), ElementsAre("Skipped 2 update lines, the first \"add\t../save\t0\": the path "
                                          "leaves the bundle folder"));
}

// A damaged list is told once, however many of its lines are bad.
TEST_F(BundleUtilityTest, ManyBadUpdateLinesAreOneErrorWithTheirCount) {
    std::string list = "x\n";
    // These lines lack a digest, so together with x there are 1 + 1000 bad ones.
    for (int line = 0; line < 1000; ++line) list += "keep\tAndroid/a\n";
    EXPECT_TRUE(Toolbox::ParseUpdateInfo(list).empty());
    EXPECT_THAT(TakeErrors(),
                ElementsAre("Skipped 1001 update lines, the first \"x\": it needs a flag, a path "
                            "and a digest"));
    Toolbox::ParseUpdateInfo("x\n");
    EXPECT_THAT(TakeErrors(),
                ElementsAre("Skipped the update line \"x\": it needs a flag, a path and a digest"));
}

}  // namespace
}  // namespace Tavrin
