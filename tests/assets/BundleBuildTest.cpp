/*
 * Builds bundles from small made-up asset graphs and checks the build order, the manifests and the
 * loading of the result, then the svn commands and change summaries of SvnManager. FakeDatabase
 * answers the builder's questions about references and notes what it builds in the fixture's
 * string, so an order reads as text such as DBCA. UseAssets has to come before such a build,
 * because it writes the sources and installs the database. The test that loads a bundle for real
 * opens a TemplateProject instead.
 */
#include <gmock/gmock.h>

#include <functional>

#include "assets/QorvAssetLoadManager.h"
#include "assets/QorvPathManager.h"
#include "assets/build/QorvDependencesManager.h"
#include "assets/build/QorvNABDependence.h"
#include "assets/build/SvnManager.h"
#include "assets/bundles/ABCachBehaviour.h"
#include "assets/bundles/QorvManifestManager.h"
#include "assets/bundles/QorvNABManifest.h"
#include "assets/bundles/QorvNABUtility.h"
#include "base/Files.h"
#include "base/Process.h"
#include "base/Text.h"
#include "bundles/TemplateProject.h"
#include "engine/EngineTest.h"
#include "engine/platform/Application.h"
#include "engine/platform/Settings.h"
#include "engine/resources/Resources.h"

namespace Tavrin {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

constexpr std::string_view kPackage = "Assets/Resources/Pack_pkg";

// Asset X is the only file of the folder X, but P and Q share a package folder.
std::string Asset(char letter) {
    if (letter == 'P' || letter == 'Q') return base::Format("{0}/{1}.json", kPackage, letter);
    return base::Format("Assets/Resources/{0}/{0}.json", letter);
}

// An asset database over one-letter assets, where the map gives the letters that an asset refers
// to. It keeps a reference to the caller's string, which therefore has to outlive it.
class FakeDatabase : public AssetDatabase {
public:
    FakeDatabase(std::map<char, std::string> needs, std::string& built)
        : needs_(std::move(needs)), built_(built) {}

    Paths ReferencesOf(const std::string& asset) override {
        Paths paths;
        // The first letter of the file name is the key: with {'A', "BCD"}, the asset A/A.json
        // gives the paths of B, C and D. A letter that is not in the map gets an empty entry from
        // operator[], and so has no references.
        for (const char letter : needs_[base::FileName(asset)[0]]) paths.push_back(Asset(letter));
        return paths;
    }

    std::string PackageOf(const std::string& asset) override {
        return base::FolderOf(asset) == kPackage ? std::string(kPackage) : "";
    }

    // A bundle of several assets is noted in brackets.
    void BuildBundle(const std::string& file, const Paths& assets) override {
        std::string names;
        for (const std::string& asset : assets) names += base::FileStem(asset);
        built_ += assets.size() > 1 ? "[" + names + "]" : names;
        // The hook runs after the name is noted but before the file exists, so it sees the state
        // of a run in the middle of a build.
        if (duringBuild) duringBuild();
        // The path of the first asset serves as the content of the bundle, which is enough for a
        // digest. With no assets at all, at() throws.
        ASSERT_TRUE(base::WriteFileAtomic(file, assets.at(0)));
    }

    std::function<void()> duringBuild;

private:
    std::map<char, std::string> needs_;
    std::string& built_;
};

class BundleBuildTest : public engine::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        project = engine::Application::DataFolder() + "/project";
        QorvPathManager::SetDataPath(project + "/Assets");
    }

    // Writes a source file for each letter, then hands the database over to Install. The reference
    // is returned so that a test can set duringBuild, and is good only as long as the installed
    // database lives.
    FakeDatabase& UseAssets(const std::map<char, std::string>& needs) {
        for (const auto& [letter, needed] : needs)
            Write(QorvPathManager::AssetPathToFullPath(Asset(letter)), "{}");
        auto database = std::make_unique<FakeDatabase>(needs, built);
        FakeDatabase& installed = *database;
        AssetDatabase::Install(std::move(database));
        return installed;
    }

    // A failed ASSERT returns from this function only: the test is marked as failed, but its body
    // goes on.
    static void Write(const std::string& file, std::string_view text) {
        ASSERT_TRUE(base::WriteFileAtomic(file, text));
    }

    std::string project;
    std::string built;
};

TEST_F(BundleBuildTest, ADiamondIsBuiltFromTheBottomAndItsManifestNamesOnlyDirectNeeds) {
    UseAssets({{'A', "BCD"}, {'B', "D"}, {'C', "D"}, {'D', ""}});
    QorvDependencesManager::CreateNodeTree({Asset('A'), "Assets/notes.txt"}, true, true);
    // What is needed comes first: D, then B and C, then A. The text file among the heads builds
    // nothing.
    EXPECT_EQ(built, "DBCA");

    const std::string manifest = *base::ReadFile(QorvManifestManager::BundlePathOf(Asset('A')) + ".txt");
    const auto read = QorvManifestManager::LoadManifestObj(manifest, "", "");
    // A refers to D as well, but reaches it through B and C already, so only those two are named.
    // They are limbs and not leaves because they have needs of their own.
    EXPECT_TRUE(read.childLeafsABPathFileNameInfos.empty());
    ASSERT_EQ(read.childLimbsABPathFileNameInfos.size(), 2u);
    EXPECT_EQ(read.childLimbsABPathFileNameInfos[0].curABFullPathFileName,
              QorvPathManager::AssetsPathToLoadRootMd5Path(Asset('B')) + ".assetbundle");
}

TEST_F(BundleBuildTest, ABrokenRunIsFinishedBeforeTheHeadsThatAreGiven) {
    UseAssets({{'A', "D"}, {'B', "D"}, {'C', ""}, {'D', ""}});
    const std::string list =
        QorvPathManager::AssetBundleBuildFullPath_RootABVersion() + "/" + QorvPathManager::buildListFileName;
    Write(list, Asset('B') + "\n" + Asset('C') + "\n");
    QorvDependencesManager::CreateNodeTree({Asset('A')}, true, true);
    // The list left behind decides this run: B brings D with it, C follows, and the given head A
    // is not built. The list is gone afterwards, so it cannot steer a later run.
    EXPECT_EQ(built, "DBC");
    EXPECT_FALSE(base::FileExists(list));
}

// While a run builds, its list holds what is left; an empty list left behind is no list of heads to write.
TEST_F(BundleBuildTest, TheBuildListIsWrittenOnlyWhenThereIsNone) {
    const std::string list =
        QorvPathManager::AssetBundleBuildFullPath_RootABVersion() + "/" + QorvPathManager::buildListFileName;
    for (const bool leftEmpty : {false, true}) {
        std::vector<std::string> seen;
        // The hook notes the text of the list once for each bundle, or a dash if there is no file.
        // It refers to a local of this pass, which is why each pass installs a new database.
        UseAssets({{'A', ""}, {'B', ""}}).duringBuild = [&] {
            seen.push_back(base::ReadFile(list).value_or("-"));
        };
        if (leftEmpty) Write(list, "");
        QorvDependencesManager::CreateNodeTree({Asset('A'), Asset('B')}, true, true);
        // Without a list, both heads are written: the build of A sees A and B, and the build of B
        // sees only B, so a head leaves the list once it is done. With an empty list both heads
        // are still built, but the file stays empty meanwhile.
        const std::vector<std::string> expected =
            leftEmpty ? std::vector<std::string>{"", ""}
                      : std::vector<std::string>{Asset('A') + "\n" + Asset('B') + "\n", Asset('B') + "\n"};
        EXPECT_EQ(seen, expected) << leftEmpty;
        EXPECT_FALSE(base::FileExists(list));
    }
}

TEST_F(BundleBuildTest, APackageFolderIsOneNodeThatIgnoresItsOwnFiles) {
    UseAssets({{'A', "P"}, {'P', "Q"}, {'Q', "D"}, {'D', ""}});
    QorvDependencesManager::CreateNodeTree({Asset('A')}, true, false);
    // The need for P pulls in its whole folder. D is the one need that lies outside, so it comes
    // first, then P and Q as one bundle, then A. The reference from P to Q stays inside the node
    // and orders nothing.
    EXPECT_EQ(built, "D[PQ]A");

    const std::string package = QorvManifestManager::PackageBundlePathOf(std::string(kPackage));
    const auto limbs = QorvManifestManager::LoadManifestObj(
        *base::ReadFile(QorvManifestManager::BundlePathOf(Asset('A')) + ".txt"), "", "");
    ASSERT_EQ(limbs.childLimbsABPathFileNameInfos.size(), 1u);
    EXPECT_EQ(limbs.childLimbsABPathFileNameInfos[0].pkgABFullPathFileName,
              QorvPathManager::AssetBundleLoadFullPath_RootData() + "/" + base::FileName(package));

    // Each file of the package has its block: P needs only Q, which lies in the package itself.
    const std::string blocks = *base::ReadFile(package + ".txt");
    // The second argument picks the block by the path that the file's own bundle would have when
    // loaded, although P and Q are built only as part of the package.
    const auto read = [&](char letter) {
        const std::string bundle = QorvPathManager::AssetBundleLoadFullPath_RootData() + "/" +
                                   base::FileName(QorvManifestManager::BundlePathOf(Asset(letter)));
        return QorvManifestManager::LoadManifestObj(blocks, bundle, package);
    };
    EXPECT_TRUE(read('P').childLeafsABPathFileNameInfos.empty());
    ASSERT_EQ(read('Q').childLeafsABPathFileNameInfos.size(), 1u);
    EXPECT_THAT(read('Q').childLeafsABPathFileNameInfos[0].curABFullPathFileName, HasSubstr("_D.json"));
}

TEST_F(BundleBuildTest, APackageManifestKeepsItsLimbsAndDropsNamesThatLeaveTheFolder) {
    // The second argument selects the block of b, so the entry in the block of a must not turn up.
    // In the limb y:z the part after the colon names the package, whose path lies in the Data
    // folder. The leaf with ../ is dropped and told as an error.
    const auto read = QorvManifestManager::LoadManifestObj(
        "parent:a\nchildLeaf:\nchildLimb:\nwrong\nnodeEnd\nparent:b\nchildLeaf:\n../"
        "x\nchildLimb:\ny:z\nnodeEnd\n",
        "b", "pkg");
    EXPECT_TRUE(read.childLeafsABPathFileNameInfos.empty());
    EXPECT_THAT(read.childLimbsABPathFileNameInfos.at(0).pkgABFullPathFileName, testing::EndsWith("/Data/z"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("../x")));
}

TEST_F(BundleBuildTest, NodesInACycleAreBuiltOnceAndUnchangedBundlesAreNotShippedAgain) {
    UseAssets({{'A', "B"}, {'B', "A"}, {'C', "A"}});
    QorvNABDependence::StartBuildAssetBundle();
    // From A the walk goes to B, whose need for A leads back to a node already under way and is
    // not followed again. So B is built, then A, and C finds A done.
    EXPECT_EQ(built, "BAC");

    const std::string bundle = QorvNABUtility::GetDataPathFilePathABName("Assets/Resources/A");
    // md5sum prints 32 hex digits and then the file name, so the first 32 characters are the
    // digest.
    const std::string digest = base::RunProgram({"md5sum", bundle})->substr(0, 32);
    const std::string channel = QorvPathManager::abMd5FolderPath() + "/default_chanel";
    EXPECT_THAT(*base::ReadFile(channel + "/abMd5File.info"),
                HasSubstr(base::FileName(bundle) + "|" + digest + "\n"));
    EXPECT_EQ(base::ReadFile(channel + "/default/abMd5File.info"),
              base::ReadFile(channel + "/abMd5File.info"))
        << "a blank version keeps its copy in the folder default";
    // The digest of the bundle is in the list by now, so this pass counts it as unchanged and
    // removes the file from the data folder.
    QorvNABDependence::FlashABMd5File(false);
    EXPECT_FALSE(base::FileExists(bundle));
}

TEST_F(BundleBuildTest, TheNodeManifestReadsBlocksWithOrWithoutAClosingSeparator) {
    // Nothing has been read yet, so the lookup gives null and tells an error.
    EXPECT_FALSE(QorvNABManifest::GetDependNodeKeyFromManifest(Asset('A')));
    EXPECT_THAT(TakeErrors(), ElementsAre("rootNodeDependNodeKeys 's count is 0 in QorvNABManifest"));

    const std::string file = QorvPathManager::AssetBundleLoadFullPath_RootData() + "/manifest.info";
    for (const char* ending : {"", "maniEnd\n"}) {
        // A block is the key of a node followed by the keys it needs, and maniEnd parts the
        // blocks. The blank line is passed over, and the last block counts even when the text ends
        // without a separator.
        Write(file, std::string("Assets/Resources/A\nAssets/Resources/B\n\nmaniEnd\nAssets/Resources/C\n"
                                "Assets/Resources/D\nAssets/Resources/B\n") +
                        ending);
        engine::StartDetached(QorvNABManifest::ReReadManifest());
        Step();
        EXPECT_THAT(QorvNABManifest::GetDependNodeKeyFromManifest(Asset('A')),
                    testing::Pointee(ElementsAre("Assets/Resources/B")));
        EXPECT_THAT(QorvNABManifest::GetDependNodeKeyFromManifest(Asset('C')),
                    testing::Pointee(ElementsAre("Assets/Resources/D", "Assets/Resources/B")));
        // B appears only as a need of others and heads no block, so it has no entry.
        EXPECT_FALSE(QorvNABManifest::GetDependNodeKeyFromManifest(Asset('B')));
    }
}

TEST_F(BundleBuildTest, ABuiltBundleIsListedLoadedThroughTheCacheAndInstantiated) {
    const std::string sources = project + "/sources";
    Write(sources + "/templates/Pack/Screen.json",
          R"({"include": "UI/Panels/MsgBoxOK", "ButtonSwitch": {"goShow": "@UI/Tips/Tips_ADtype"}})");
    engine::Resources::AddRoot(sources);
    const std::string asset = TemplateProject::Open(project, "Pack/").at(0);
    QorvNABDependence::StartBuildAssetBundle();
    // The build writes to one folder and loading reads from another, so the result is moved
    // across. A rename does not create the parent of its target, so that is made first.
    base::CreateFolders(QorvPathManager::AssetBundleLoadFullPath_RootPlatform());
    std::filesystem::rename(QorvPathManager::AssetBundleBuildFullPath_RootData(),
                            QorvPathManager::AssetBundleLoadFullPath_RootData());

    engine::StartDetached(QorvNABManifest::ReReadManifest());
    Step();
    const std::vector<std::string>* needed = QorvNABManifest::GetDependNodeKeyFromManifest(asset);
    // Needs are listed by node key, which is a folder here: the reference to UI/Tips/Tips_ADtype
    // becomes Assets/Resources/UI/Tips. The included panel is not listed.
    ASSERT_THAT(needed, testing::Pointee(ElementsAre("Assets/Resources/UI/Tips")));

    std::vector<engine::Ref<engine::SceneObject>> loaded;
    // Both loads are started before any time passes, and have to end up with the same object
    // instead of two copies of the bundle.
    for (int loader = 0; loader < 2; ++loader) {
        engine::StartDetached(QorvAssetLoadManager::instance().LoadObject_Depend(
            [&](engine::SceneObject* source) { loaded.emplace_back(source); },
            QorvNABUtility::GetNodeKey(asset), *needed, asset, ""));
    }
    Pass(1);
    ASSERT_EQ(loaded.size(), 2u);
    EXPECT_EQ(loaded[0], loaded[1]);
    EXPECT_TRUE(engine::Instantiate(loaded[0])->FindBelow("btnOK"));

    // A bundle that the next scene asks for outlives the release of the last.
    ABCachBehaviour::instance().cachSceneName = "Login";
    QorvAssetLoadManager::TemLoadAB(QorvNABUtility::GetNodeKey(asset), "");
    // The bundle was first filed under the cache's starting scene name, which is the text
    // cachSceneName. The load above moved it to Login, so this release passes it by, and the next
    // one destroys the object and empties the Ref.
    ABCachBehaviour::instance().ReleaseABWithSceneName("cachSceneName");
    EXPECT_TRUE(loaded[0]);
    ABCachBehaviour::instance().ReleaseABWithSceneName("Login");
    EXPECT_FALSE(loaded[0]);
}

TEST_F(BundleBuildTest, TheRepositoryClientGetsAPathAsOneArgument) {
    // This script plays the part of svn: between the bars, where the author is looked for, it
    // prints its argument count and its second argument. An answer that starts with 2: therefore
    // shows that the path arrived whole.
    Write(project + "/svn", "#!/bin/sh\nprintf 'r7 |%s:%s| today\\n' \"$#\" \"$2\"\n");
    std::filesystem::permissions(project + "/svn", std::filesystem::perms::owner_all);
    const std::string inProject = "cd " + project + " && PATH=.:$PATH && ";
    EXPECT_EQ(
        SvnManager::GetAuthorByExecute(inProject + SvnManager::GetCommondSvnAuthor("/p/Assets/a b;touch x")),
        "2:Assets/a b;touch x");
    // Had the shell taken the semicolon as the end of a command, touch would have made this file.
    EXPECT_FALSE(base::FileExists(project + "/x"));
    EXPECT_EQ(SvnManager::GetAuthorByExecute(inProject + SvnManager::GetCommondSvnAuthor("/p/Assets/a\\b")),
              "2:Assets/a\\b")
        << "a backslash is part of the name";

    EXPECT_EQ(SvnManager::GetCommandUpdate("12"), "svn update -r 12");
    // Revisions become part of a command line and of a log's name, such as 1To2.log, so text like
    // --force or ../1 is refused with an exception.
    EXPECT_THROW(SvnManager::GetCommandUpdate("--force"), std::invalid_argument);
    EXPECT_THROW(SvnManager::ParseChanges("../1", "2"), std::invalid_argument);
    // The command runs past its limit and is cut off, but what it printed until then is still
    // returned.
    EXPECT_EQ(SvnManager::Execute("echo early; sleep 600; echo late", 2000), "early\n");
}

TEST_F(BundleBuildTest, AChangeSummaryKeepsOnlyWhatIsBundled) {
    engine::Settings::Set("svnUrl", "svn://host/game");
    Write(project + "/1To2.log",
          "M       svn://host/game/Assets/a.png.meta\r\nD       svn://host/game/Assets/a.png\n"
          "A       svn://host/game/Assets/plan.xlsx\nA       svn://host/game/Assets/Editor/b.png\n"
          " M      svn://host/game/Assets/c.png\nA       svn://host/game/Assets/folder.meta\n");
    // The line for a.png.meta counts as a.png and comes first, so M is the status kept. The others
    // give nothing: a spreadsheet, a file under Editor, a line with a space in place of the status
    // letter, and a .meta whose name has no further extension.
    EXPECT_THAT(SvnManager::ParseChanges("1", "2"), ElementsAre(Pair("Assets/a.png", "M")));

    // "Assets" is looked for in the whole line, and a name that starts with a dot is all extension.
    engine::Settings::Set("svnUrl", "svn://host/Assets");
    Write(project + "/3To4.log", "A       svn://host/Assets/x.png\nA       svn://host/Assets/.keep\n");
    // The paths are what follows svnUrl and a slash. As this URL ends in Assets, x.png comes
    // without that folder.
    EXPECT_THAT(SvnManager::ParseChanges("3", "4"), ElementsAre(Pair("x.png", "A"), Pair(".keep", "A")));
}

}  // namespace
}  // namespace Tavrin
