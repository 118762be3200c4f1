#include <gmock/gmock.h>

#include <fstream>

#include "assets/UpdateChecker.h"
#include "base/Files.h"
#include "engine/resources/Resources.h"
#include "engine/web/WebRequest.h"
#include "kit/widgets/Label.h"
#include "player/SmallGame.h"
#include "player/records/ItemInstInfo.h"
#include "player/save/DBManager.h"
#include "player/save/DataService.h"
#include "player/save/SQLiteConnection.h"

namespace Tavrin::test {
namespace {

// What the player is told when the save is in trouble.
class SaveMessages : public OpenGame {
protected:
    void SetUp() override {
        OpenGame::SetUp();
        AddRow("UIPanels", {{"Index", 2}, {"Name", "MsgBoxOK"}, {"Path", "UI/Panels/MsgBoxOK"}});
        AddText("UI.save.damaged", "no sound copy: {0}");
        AddText("UI.save.cause.notASave", "not a save");
        AddText("UI.save.cause.noSpace", "disk full");
        AddText("UI.save.cause.noPermission", "denied");
        AddText("UI.save.cause.refused", "a rule refused it");
        AddText("UI.save.writeFailed", "not saved: {0}");
        AddText("UI.save.writeFailedNoSpace", "no space: {0}");
        AddText("UI.save.writeFailedNoPermission", "no permission: {0}");
        AddText("UI.save.writeFailedNewerSave", "newer save: {0}");
        AddText("UI.error.501", "needs a server");
        AddText("UI.error.saveloadCooldown", "too soon");
        AddText("UI.data.damaged", "game data damaged: {0}");
        engine::Instantiate(engine::Resources::LoadTemplate("parts/UIRoot"));
        Step();
    }

    static std::string Message() {
        Pass(1);
        const auto label = engine::Scene::Get().Find("MsgBoxOK/label");
        return label ? label->GetComponent<kit::Label>()->Text() : "";
    }
};

TEST_F(SaveMessages, ADamagedSaveWithoutASoundCopyTellsTheKindOfDamage) {
    DBManager::CloseDB();
    std::ofstream(DataService::DBFilePath()) << std::string(4096, 'x');
    EXPECT_FALSE(OpenSave());
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_EQ(Message(), "no sound copy: not a save");
}

// Each case refuses the next new row in its own way. The rule stays in the save for the cases after it.
TEST_F(SaveMessages, AFailedWriteAdvisesWhatItsCauseNeeds) {
    const char* rule =
        "CREATE TRIGGER refuse BEFORE INSERT ON ItemInst BEGIN SELECT RAISE(ABORT, 'refused'); END";
    const struct {
        const char* refusal;
        const char* gameVersion;
        const char* told;
    } cases[] = {
        {"PRAGMA max_page_count = 1", "1", "no space: disk full"},
        {"PRAGMA query_only = 1", "1", "no permission: denied"},
        {rule, "1", "not saved: a rule refused it"},
        {"SELECT 1", "0", "newer save: a rule refused it"},
    };
    for (const auto& [refusal, gameVersion, told] : cases) {
        SCOPED_TRACE(told);
        config.Set("ver", gameVersion);
        ASSERT_TRUE(OpenSave());
        DBManager::Connection().Execute(refusal);
        EXPECT_THROW(ItemInstInfo::SetCount(std::string(9000, 'x'), 1), SQLiteException);
        EXPECT_EQ(Message(), told);
    }
}

// What a new save is seeded from belongs to the game, and the save is not to blame.
TEST_F(SaveMessages, ADamagedConfigurationIsToldAsTheGamesData) {
    ASSERT_TRUE(
        base::WriteFileAtomic(UpdateUtility::UpdateChecker::DataPath() + "HotUpdate/config.tavrin", "cut"));
    EXPECT_FALSE(DBManager::GetInstance().InitDataService());
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_THAT(Message(),
                testing::StartsWith("game data damaged: HotUpdate/config.tavrin cannot be read: line 1"));
    EXPECT_THAT(Message(), testing::EndsWith(" (in " + UpdateUtility::UpdateChecker::DataPath() + ")"));
}

TEST_F(SaveMessages, ARefusedTransferShowsTheServersReason) {
    TavrinClientManager::transferDBFile();
    EXPECT_EQ(Message(), "needs a server");

    engine::WebRequest::Serve("/save/download",
                              [](const auto&) { return engine::HttpReply::Ok(R"({"code": 218})"); });
    Client().DownloadDBFileImpl();
    EXPECT_EQ(Message(), "too soon");
}

}  // namespace
}  // namespace Tavrin::test
