/*
 * Runs downloads of packs and packages against real server processes, and checks the stored files,
 * the logged requests and the frames in which things happen. The base fixture serves one pack,
 * steps the engine until a condition holds, then compares what reached the disk with what the
 * server logged; a log listener adds the order of the downloader's steps. The screen fixture adds
 * a login server, whose reply decides what the update screen does next. A pack has to be served
 * before a download starts, because the port and the links come from the running server's address.
 * Version rules, deletion and size units are checked without a server.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <thread>

#include "assets/QorvPathManager.h"
#include "assets/update/CoverInstall.h"
#include "assets/update/QorvDownloader.h"
#include "assets/update/QorvDownloaderAssist.h"
#include "assets/update/QorvUpdateManager.h"
#include "base/Crypto.h"
#include "base/Encoding.h"
#include "base/Files.h"
#include "base/Lifetime.h"
#include "base/Process.h"
#include "base/Text.h"
#include "core/GameManager.h"
#include "core/Messenger.h"
#include "data/gamedata/GameDataManager.h"
#include "engine/EngineTest.h"
#include "engine/platform/Application.h"
#include "engine/platform/Settings.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"
#include "kit/input/EventListener.h"
#include "kit/widgets/Label.h"
#include "net/login/SystemLogin.h"
#include "support/PeerProcess.h"
#include "support/TableRows.h"
#include "ui/framework/UIManager.h"

namespace Tavrin {
namespace {

using base::Json;
using testing::ElementsAre;

// The layout is four bytes of index length, lowest byte first, then the index, then the files end
// to end. Just the lowest length byte is filled in, so an index here must stay below 256 bytes.
// With two entries of 7 bytes each the index takes 14, so the first file starts at 4 + 14 = 18
// and, being 10 bytes long, puts the second at 28.
std::string Pack(const std::string& index, const std::string& files) {
    return std::string{static_cast<char>(index.size()), 0, 0, 0} + index + files;
}

// The steps that the downloader logs, by name.
struct StepWatch : base::Tracked {
    // This has to match the downloader's log text to the letter, both spaces before "changeTo"
    // included; otherwise no step is recorded. What follows the prefix is the bare step name.
    static constexpr std::string_view kStepLog = "qorvlog--downloadAssist  changeTo: ";

    // Listening starts here, so a watch has to exist before the download starts or it misses the
    // first steps.
    StepWatch() {
        engine::Log::Listen({this, [this](const engine::LogEntry& entry) {
                                 if (!entry.message.starts_with(kStepLog)) return;
                                 steps.push_back(entry.message.substr(kStepLog.size()));
                                 frames.push_back(engine::Time::FrameCount());
                             }});
    }

    // The frame in which the step was first entered.
    int FrameOf(std::string_view step) const {
        // A step can be entered again after a stall, and then the earliest frame counts. A step
        // that never came gives -1.
        const auto at = std::ranges::find(steps, step);
        return at == steps.end() ? -1 : frames[at - steps.begin()];
    }

    // Both lists grow together, so one index stands for the same entry in each.
    std::vector<std::string> steps;
    std::vector<int> frames;
};

class UpdateTest : public engine::EngineTest {
protected:
    // Clearing the folder first also drops the request log of an earlier server, so a test that
    // serves several packs counts only the requests for the current one. The folder goes last on
    // the server's command line, after the options.
    void Serve(const std::string& bytes, std::vector<std::string> options = {}) {
        base::RemoveFolder(Served(""));
        ASSERT_TRUE(base::WriteFileAtomic(Served("the pack"), bytes));
        options.push_back(Served(""));
        peer.emplace("file_server.py", options);
    }

    static std::string Served(const std::string& name) {
        return engine::Application::DataFolder() + "/served/" + name;
    }
    static std::string Stored(const std::string& name) {
        return QorvPathManager::AssetBundleLoadFullPath_RootData() + "/" + name;
    }
    // The log must exist by now, so call this only after a request has reached the server.
    static std::vector<std::string> Requests() {
        return base::SplitLines(*base::ReadFile(Served("requests.log")));
    }

    // Gives the peer a moment of real time in each frame.
    static void StepUntil(const std::function<bool()>& done) {
        // At 2 ms a frame, 5000 frames give the server at least ten seconds before the wait fails.
        for (int frame = 0; frame < 5000 && !done(); ++frame) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            Step();
        }
        // The condition is evaluated once more here, so it must bear being asked repeatedly. A
        // failure leaves only this function, and the calling test runs on.
        ASSERT_TRUE(done());
    }

    void StartExtraData(const std::string& uri = "/the pack",
                        Callback<float, std::int64_t> onProgress = nullptr) {
        // Without this, a second download in the same test would seem finished at once, with the
        // outcome of the first.
        result.reset();
        const int port = std::stoi(base::Split(peer->Address(), ':').back());
        engine::SceneObject::Create("assist")->AddComponent<QorvDownloaderAssist>()->StartDownload(
            "127.0.0.1", port, uri, 0, std::move(onProgress), [this](bool success) { result = success; });
    }
    void StartExtraData(Callback<float, std::int64_t> onProgress) {
        StartExtraData("/the pack", std::move(onProgress));
    }

    std::optional<test::PeerProcess> peer;
    // Empty while the download runs, then its outcome; the tests wait for it to be filled.
    std::optional<bool> result;
};

// The file head and the files are read once a frame, and the end is told a frame after the last file.
TEST_F(UpdateTest, APackIsReadOnceAFrameAndEndsAFrameAfterItsLastFile) {
    // Two files of 10 and 20 bytes, so two progress calls are expected, one for each.
    Serve(Pack("a:x|10\nb:x|20\n", std::string(10, 'a') + std::string(20, 'b')));
    const StepWatch watch;
    const std::vector<std::string>& steps = watch.steps;
    std::vector<int> progressFrames;
    StartExtraData([&](float, std::int64_t) { progressFrames.push_back(engine::Time::FrameCount()); });
    StepUntil([&] { return result.has_value(); });
    ASSERT_EQ(progressFrames.size(), 2u);
    EXPECT_EQ(engine::Time::FrameCount(), progressFrames.back() + 1);
    // The component removes itself after it has told the result, which is why the wait goes on
    // before the last steps are compared.
    StepUntil([] { return !engine::Scene::Get().Find("assist")->GetComponent<QorvDownloaderAssist>(); });
    EXPECT_THAT(steps, ElementsAre("Step_None", "Step_PrepareDownloadFileHead", "Step_DownloadFileHead",
                                   "Step_DownloadFiles", "Step_DownloadSucceed", "Step_End", "Step_None"));
    // Connected in one frame; the length prefix, the index and the files each a frame later at the soonest
    // (later when the bytes are slow to come over the loopback).
    const int connected = watch.FrameOf("Step_DownloadFileHead");
    EXPECT_GE(watch.FrameOf("Step_DownloadFiles"), connected + 2);
    EXPECT_GE(progressFrames.front(), watch.FrameOf("Step_DownloadFiles") + 1);
}

// However often the server stalls, the file is asked for again from its start.
TEST_F(UpdateTest, AStalledFileIsAskedForAgainFromItsStart) {
    const std::string a(10, 'a'), b = "twenty bytes of file";
    // Byte 33 lies five bytes into the second file, which starts at 28. Eight stalls and the first
    // request make the nine requests expected below.
    Serve(Pack("a:x|10\nb:x|20\n", a + b), {"--stall-at", "33", "--stalls", "8"});
    const StepWatch watch;
    const std::vector<std::string>& steps = watch.steps;
    StartExtraData();
    StepUntil([] { return base::FileExists(Stored("a")); });
    // One file is done and the next starts at byte 28. The record has to be on disk in the same
    // frame as the file, since no frame passes between the two checks.
    EXPECT_EQ(base::ReadFile(Stored("downInterrRecord.info")), "1|28");
    StepUntil([this] { return result.has_value(); });

    EXPECT_EQ(result, true);
    EXPECT_EQ(Requests().size(), 9u);
    // The first request asks from 0; a retry asks from 28, not from 33, so the five bytes already
    // received of the second file are fetched again.
    EXPECT_THAT(Requests(), testing::Each(testing::AnyOf("/the%20pack bytes=0-", "/the%20pack bytes=28-")));
    EXPECT_EQ(base::ReadFile(Stored("b")), b);
    // A record left behind would make the next download skip files, as the test of a resumed pack
    // shows.
    EXPECT_FALSE(base::FileExists(Stored("downInterrRecord.info")));
    ASSERT_GE(steps.size(), 6u);
    // The first three entries lead up to reading the head; the slice starts after them. The size
    // check above keeps the iterators within the list.
    EXPECT_THAT(std::vector(steps.begin() + 3, steps.begin() + 6),
                ElementsAre("Step_DownloadFiles", "Step_PrepareDownloadFiles", "Step_DownloadFiles"))
        << "a new request for the files is followed by their reading";
}

// A pack that was broken off goes on from its record: the head is read again, then the files from there.
TEST_F(UpdateTest, AResumedPackPreparesItsFilesBeforeReadingThem) {
    Serve(Pack("a:x|10\nb:x|20\n", std::string(10, 'a') + std::string(20, 'b')));
    ASSERT_TRUE(base::WriteFileAtomic(Stored("downInterrRecord.info"), "1|28"));
    const StepWatch watch;
    const std::vector<std::string>& steps = watch.steps;
    std::vector<int> progressFrames;
    StartExtraData([&](float, std::int64_t) { progressFrames.push_back(engine::Time::FrameCount()); });
    StepUntil([this] { return result.has_value(); });
    EXPECT_THAT(Requests(), ElementsAre("/the%20pack bytes=0-", "/the%20pack bytes=28-"));
    // The index is read two frames after connecting at the soonest; the files are asked for a frame later,
    // and read a frame after that at the soonest (later when the bytes are slow to come over the loopback).
    const int connected = watch.FrameOf("Step_DownloadFileHead");
    const int asked = watch.FrameOf("Step_DownloadFiles");
    EXPECT_GE(watch.FrameOf("Step_PrepareDownloadFiles"), connected + 2);
    EXPECT_EQ(asked, watch.FrameOf("Step_PrepareDownloadFiles") + 1);
    ASSERT_EQ(progressFrames.size(), 1u);
    EXPECT_GE(progressFrames.front(), asked + 1);
    // The record counts the first file as done, so it is not fetched or written again, even though
    // it is absent here.
    EXPECT_FALSE(base::FileExists(Stored("a")));
    ASSERT_GE(steps.size(), 5u);
    EXPECT_THAT(std::vector(steps.begin() + 2, steps.begin() + 5),
                ElementsAre("Step_DownloadFileHead", "Step_PrepareDownloadFiles", "Step_DownloadFiles"));
}

// The cases are a name that climbs out of the folder, an entry of 999 bytes with 5 behind it, a
// length prefix far beyond the data, an address with nothing behind it, and a transfer broken off
// at byte 11, one byte into a file that starts at 4 + 6 = 10, from a server told to ignore ranges.
TEST_F(UpdateTest, ABadPackOrServerFailsTheDownloadAndWritesNothing) {
    const struct {
        std::string pack, uri = "/the pack";
        std::vector<std::string> options;
    } cases[] = {
        {Pack("../x:x|1\n", "x")},
        {Pack("a:x|999\n", "short")},
        {"\xff\xff\xff\xff"},
        {"", "/missing"},
        {Pack("a:x|2\n", "aa"), "/the pack", {"--stall-at", "11", "--ignore-range"}},
    };
    for (const auto& [pack, uri, options] : cases) {
        Serve(pack, options);
        StartExtraData(uri);
        StepUntil([this] { return result.has_value(); });
        EXPECT_EQ(result, false) << pack;
        EXPECT_FALSE(TakeErrors().empty());
        EXPECT_TRUE(base::ListFiles(QorvPathManager::AssetBundleLoadFullPath_RootAB(), true).empty());
    }
}

// Parts compare as numbers: 1.10 is newer than 1.9.9 because 10 exceeds 9, though as text it would
// sort before it. Equal versions are due as well.
TEST_F(UpdateTest, OnlyAPackageThatIsNotOlderCoversTheDownloads) {
    EXPECT_TRUE(CoverInstall::IsDue("1.0.0", ""));
    EXPECT_TRUE(CoverInstall::IsDue("1.2.3", "1.2.3"));
    EXPECT_TRUE(CoverInstall::IsDue("1.10", "1.9.9"));
    EXPECT_FALSE(CoverInstall::IsDue("1.2.5", "1.3.0"));
    CoverInstall::Perform("1.2.0");
    // The same pair was refused two lines above, so the answer also rests on what Perform leaves
    // behind, not just on the two arguments.
    EXPECT_TRUE(CoverInstall::IsDue("1.2.5", "1.3.0"));
}

// One listed name climbs out by parent steps, the other passes through a link inside the folder.
// The file they both lead to must outlive the check of the list and the cover install after it.
// The list is written first, since that creates the folder the link is placed in.
TEST_F(UpdateTest, DeletingNeverLeavesTheDownloadFolder) {
    const std::string root = QorvPathManager::AssetBundleLoadFullPath_RootPlatform();
    ASSERT_TRUE(base::WriteFileAtomic(Served("precious"), "x"));
    ASSERT_TRUE(base::WriteFileAtomic(root + "/delFileInfo.info", "../../served/precious\nlink/precious\n"));
    std::filesystem::create_directory_symlink(Served(""), root + "/link");
    CoverInstall::CheckDeletedFiles();
    CoverInstall::Perform("1.0.0");
    EXPECT_TRUE(base::FileExists(Served("precious")));
    EXPECT_EQ(TakeErrors().size(), 2u);
}

// The login server's reply steers these tests: code 1005 with a link leads to the download
// question, code 500 to the connection notice.
class UpdateScreenTest : public UpdateTest {
protected:
    // Runs the screen against a login server that announces the package on the file server, and agrees to
    // download it.
    void RunUpdate(const std::string& announcedMd5) {
        Open(Json::Object({{"code", 1005},
                           {"downloadUrl", peer->Address() + "/the%20pack"},
                           {"md5", announcedMd5},
                           {"size", "60"}}));
        Agree();
    }

    // Starts the whole check, with the login server's answer to every request.
    void Open(const Json& reply) {
        const std::string shipped = engine::Application::DataFolder() + "/shipped";
        ASSERT_TRUE(
            base::WriteFileAtomic(shipped + "/gameVersion.txt.assetbundle", R"({"version": "1.0.0"})"));
        engine::Resources::AddRoot(shipped);
        engine::Resources::AddText("gameVersion", "1.0.0");
        // Each configuration file is present but empty, so loading can finish without real tables.
        for (const auto kind : base::EnumValues<GameDataManager::eConfigFile>())
            engine::Resources::AddText("ConfigFiles/" + base::EnumName(kind), "[]");
        test::AddText("UI.UpData.DownloadError", "failed");
        test::AddText("UI.UpData.connectError", "no connection");
        test::AddText("UI.UpData.UpDating", "updating ");
        test::AddRow("UIPanels",
                     {{"Index", 3}, {"Name", "MsgBoxOKCancel"}, {"Path", "UI/Panels/MsgBoxOkCancel"}});

        loginServer.emplace("login_server.py", std::vector{engine::Application::DataFolder()});
        // The reply is handed over before the screen starts, so the first request already finds
        // it. It travels as text inside the command's own JSON.
        loginServer->Ask({"set_replies", Json::Array({reply.ToString()})});
        engine::Settings::Set("caFile", engine::Application::DataFolder() + "/peer.pem");
        // This server's address is a bare port, whereas the file server's already includes the
        // host.
        engine::Settings::Set("externalLoginServer", "https://127.0.0.1:" + loginServer->Address() + "/");

        ui = engine::Instantiate(engine::Resources::LoadTemplate("parts/UIRoot"));
        screen =
            UIManager::instance()->loadPanel("UI/Common/UpdateScreen")->GetComponent<QorvUpdateManager>();
        screen->Init();
        screen->ChangeToStep(QorvUpdateManager::UpdateStep::STEP_INIT);
    }

    // Waits for the download question, and says yes.
    void Agree() {
        StepUntil([] { return UIManager::getTopPanel() == PanelDef::MsgBoxOKCancel; });
        // Entry 0 stays the first request of the whole run, so this also holds when the question
        // comes up later, after a failed check.
        EXPECT_EQ(loginServer->Ask({"received"})[0]["path"].Text(), "/getServerList");
        Step();
        ui->FindBelow("btnOK")->GetComponent<kit::EventListener>()->onClick(nullptr);
    }

    std::string Notice() const {
        return ui->FindBelow("completeSizelabel")->GetComponent<kit::Label>()->Text();
    }

    std::optional<test::PeerProcess> loginServer;
    // The tree is held here because the button and the notice are looked up below it.
    engine::Ref<engine::SceneObject> ui;
    engine::Ref<QorvUpdateManager> screen;
};

TEST_F(UpdateScreenTest, APackageIsFetchedUnpackedAndFollowedByTheConfiguration) {
    // The digest announced is that of the compressed bytes, as served, not of the pack inside
    // them.
    const std::string package = *base::RunProgram({"xz", "--format=lzma"}, Pack("new/file:x|5\n", "fresh"));
    Serve(package);
    RunUpdate(base::ToHex(base::Md5(package)));
    StepUntil([] { return GameDataManager::GetInstance().LoadFinish(); });
    EXPECT_EQ(base::ReadFile(Stored("new/file")), "fresh");

    Step(4);
    // The screen stays until it hears that the interface is loaded; a frame after the broadcast
    // the reference reads as empty.
    Messenger::Broadcast(Messenger::eEvent::allUIloaded);
    Step();
    EXPECT_FALSE(screen);
}

// A digest that does not match leads to one more fetch, then to the failure notice, and the
// package file must be gone by then.
TEST_F(UpdateScreenTest, APackageWithTheWrongDigestIsFetchedTwiceAndNeverInstalled) {
    Serve("tampered");
    RunUpdate(std::string(32, '0'));
    StepUntil([this] { return Notice() == "failed"; });
    EXPECT_EQ(Requests().size(), 2u);
    EXPECT_FALSE(base::FileExists(QorvDownloader::PackageFile()));
}

TEST_F(UpdateScreenTest, ExtraDataComesFromItsAddressAndThenTheCheckStartsAgain) {
    const std::string a(10, 'a'), b = "twenty bytes of file";
    // The stall five bytes into the second file holds the download at one finished file, long
    // enough to read the notice.
    Serve(Pack("a:x|10\nb:x|20\n", a + b), {"--stall-at", "33"});
    Open(Json::Object({{"code", 500}}));
    StepUntil([this] { return Notice() == "no connection"; });

    GameManager::LoginSys().extendInfoFilePost = {{"url", peer->Address() + "/the pack"},
                                                  {"size", "5242880"}};
    screen->ExtenDataReqCallBack(200);
    Agree();
    StepUntil([] { return base::FileExists(Stored("a")); });
    // Progress counts files, not bytes: one of two is half, though it holds 10 of the 30 bytes.
    // Half of the announced 5242880 bytes, which are 5 MB of 1048576, reads 2.50MB.
    EXPECT_EQ(Notice(), "updating 2.50MB/5.00MB");
    // A second request at the login server shows that the check has begun anew.
    StepUntil([this] { return loginServer->Ask({"received"}).Size() == 2; });

    EXPECT_EQ(base::ReadFile(Stored("b")), b);
    EXPECT_EQ(base::ReadFile(Stored("extendVersion.info")), "1.0.0");
    EXPECT_THAT(Requests(), ElementsAre("/the%20pack bytes=0-", "/the%20pack bytes=28-"));
}

// Units step by 1024 but change at 1000: 1000 bytes already read as KB, and 1000 MB as GB. GB is
// the largest, so 5000 GB stay in it.
TEST(UpdateSizeTest, ASizeReadsInTheUnitThatKeepsItBelowAThousand) {
    const std::pair<std::int64_t, std::string_view> cases[] = {
        {999, "B"}, {1000, "KB"}, {5 << 20, "MB"}, {1000ll << 20, "GB"}, {5000ll << 30, "GB"}};
    for (const auto& [bytes, unit] : cases) EXPECT_EQ(QorvUpdateManager::SizeUnit(bytes).name, unit) << bytes;
}

}  // namespace
}  // namespace Tavrin
