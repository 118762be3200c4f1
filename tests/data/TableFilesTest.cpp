/*
 * Follows tables from their editable sources to loaded rows. Source files go into a temporary
 * folder, Pack turns them into encrypted files and a list in the game's data folder, and XlsxData
 * reads the list, decrypts each file and puts its rows into Tables. Tests of damaged input skip
 * the packing and write the list or the encrypted files by hand. SetUp removes the packed folder
 * first, so that no test finds the files of another.
 */
#include "assets/UpdateChecker.h"
#include "base/Files.h"
#include "base/Text.h"
#include "content/Pack.h"
#include "content/TableSource.h"
#include "data/DataTest.h"
#include "data/store/EncryptUtils.h"
#include "data/store/XlsxData.h"
#include "engine/platform/Folders.h"

namespace Tavrin {
namespace {

// Packs source tables straight into the folder that the game loads from.
class TableFilesTest : public DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        packed = UpdateUtility::UpdateChecker::DataPath() + "HotUpdate/";
        ASSERT_TRUE(base::RemoveFolder(packed));
        Source("config.json", R"({"ver": "1"})");
    }

    static void Write(const std::string& path, std::string_view text) {
        ASSERT_TRUE(base::WriteFileAtomic(path, text));
    }
    void Source(const std::string& name, std::string_view text) {
        Write(base::JoinPath(sources.Path(), name), text);
    }
    void Pack() { Content::Pack(sources.Path(), packed, "key"); }

    engine::TemporaryFolder sources;
    std::string packed;
};

TEST_F(TableFilesTest, PackedTablesLoad) {
    // The first line is a note and the blank line is skipped, so neither takes a row number. An
    // empty isOpen counts as open, and the last row may stop short of the other columns.
    Source("Hero.tsv", "# Cards\r\nname\tisOpen\tnote\r\nabc\t\ta\\nb\\\\n\r\n\r\nclosed\t0\r\n马超\r\n");
    // The parts of one table are joined in the order of their file names, not of writing, and may
    // order their columns differently.
    Source("Localization/b.tsv", "name\ten\tblank\tasEnglish\nsecond\tTwo\tchs\tjp\n");
    Source("Localization/a.tsv", "name\tchs\ten\nfirst\t一\tOne\n");
    Source("Spirit.tsv", "name\n");
    Pack();
    EXPECT_THAT(XlsxData::FilesToLoad(), ElementsAre("Hero", "Localization", "Spirit"));
    XlsxData::LoadData();
    XlsxData::LoadData();

    // The closed row is hidden but keeps number 1, so the last row is 2.
    EXPECT_THAT(Tables::getTable("Hero")->getRecords().Keys(), ElementsAre(0, 2));
    EXPECT_EQ(Tables::getStringValue("Hero", 0, "note"), "a\nb\\n");
    // No source has a nameHash column; it is added on the way. The fixed numbers cover an ASCII
    // name and a Chinese one.
    EXPECT_EQ(Tables::getIntValue("Hero", 0, "nameHash", 0), 1099313834);
    EXPECT_EQ(Tables::getIntValue("Hero", 2, "nameHash", 0), 542880873);
    EXPECT_EQ(Tables::getStringValue("Localization", 0, "name"), "first");
    // A text that a language lacks stays empty there, and what the sources note for the checker is not
    // packed.
    LocalizationInfo::SetLanguage(eLocalLanguage::chs);
    EXPECT_EQ(LocalizationInfo::getText("first") + "|" + LocalizationInfo::getText("second"), "一|");
    EXPECT_EQ(Tables::getRecord("Localization", 1)->findCell("blank"), nullptr);
    EXPECT_EQ(Tables::getRecord("Localization", 1)->findCell("asEnglish"), nullptr);
}

// The digest is taken over the encrypted file, so a change to the encryption, to the key given to
// Pack or to the way the JSON is written changes it as well.
TEST_F(TableFilesTest, TheListHoldsTheKeyedDigestOfEachFile) {
    Pack();
    // From: openssl dgst -md5 -hmac key config.tavrin
    EXPECT_EQ(base::ReadFile(packed + "files.txt"), "config|de6030ab0fdb6c7ce5b09c2cb110151b\n");
    // The source has a space after the colon, which packing drops.
    EXPECT_EQ(EncryptUtils::DecryptBytes(*base::ReadFile(packed + "config.tavrin")), R"({"ver":"1"})");
}

TEST_F(TableFilesTest, MistakesInTheSourcesNameTheirLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"name\tname\n", "a.tsv:1: repeated column"}, {"name \n", "a.tsv:1:"},
        {"name\n\nx\ty\n", "a.tsv:3: 2 cells"},       {"name\nx\\\n", "a.tsv:2: a backslash"},
        {"name\n\xff\n", "a.tsv:2: not UTF-8"},       {"name\nx\n x\n", "a.tsv:3: x is also at"}};
    for (const auto& [text, message] : cases) {
        // The same file is overwritten each time, so Pack meets one mistake at a time.
        Source("Localization/a.tsv", text);
        EXPECT_THAT([&] { Pack(); }, testing::ThrowsMessage<Content::ContentError>(HasSubstr(message)));
    }
    // The sources are checked before anything is written, so a mistake leaves no half-packed
    // folder.
    EXPECT_FALSE(base::FolderExists(packed));
}

// Each failure says why; the start stops at the first.
TEST_F(TableFilesTest, UnusableFilesSayWhyAndTheRestLoads) {
    const std::string digest(32, '0');
    Write(packed + "files.txt", "Gone|" + digest + "\nDeep|" + digest + "\nBroken|" + digest + "\nGood|" +
                                    digest + "\nconfig|" + digest + "\n");
    Write(packed + "Deep.tavrin", EncryptUtils::EncryptByte("[\n" + std::string(200, '[')));
    // The text ends after two characters, and the error points just past them, at column 3.
    Write(packed + "Broken.tavrin", EncryptUtils::EncryptByte("[{"));
    Write(packed + "Good.tavrin", EncryptUtils::EncryptByte("[{}]"));
    EXPECT_THAT(XlsxData::FilesToLoad(), ElementsAre("Gone", "Deep", "Broken", "Good"));
    XlsxData::LoadData();
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("cannot read HotUpdate/Gone.tavrin"),
                            "HotUpdate/Deep.tavrin cannot be read: line 2, column 128: nested too deeply",
                            HasSubstr("HotUpdate/Broken.tavrin cannot be read: line 1, column 3")));
    // A row without cells still counts as a record.
    EXPECT_EQ(Tables::getRecordCount("Good"), 1);
}

// Only entries of a name and a digest are tables. A line that is no entry is passed over, and a damaged
// entry is counted in one error.
TEST_F(TableFilesTest, OnlyWholeEntriesOfTheListAreTables) {
    const std::string digest(32, '0');
    // The first two lines have no digest, the third has one bar too many and the fourth has no
    // name. The configuration is a whole entry but no table. The sixth is damaged because its name
    // leads out of the folder, while two dots inside a name, as in the last, are allowed.
    Write(packed + "files.txt", "config\nHero\nA|B|" + digest + "\n|" + digest + "\nconfig|" + digest +
                                    "\n../Outside|" + digest + "\nGood|" + digest + "\nHero..v2|" + digest +
                                    "\n");
    EXPECT_THAT(XlsxData::FilesToLoad(), ElementsAre("Good", "Hero..v2"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("damaged at line 6, \"../Outside")));
}

// What a new save is seeded from must be there and be an object with a version.
TEST_F(TableFilesTest, TheConfigurationSaysWhyItCannotBeUsed) {
    const std::string path = packed + "config.tavrin";
    // No text means that the file is absent. The cut-off object is 8 characters long, so its error
    // is at column 9. An array is refused even though its element has a version, and an empty
    // version counts as none.
    const std::pair<std::optional<std::string>, std::string> cases[] = {
        {std::nullopt, "cannot read HotUpdate/config.tavrin"},
        {R"({"ver": )", "HotUpdate/config.tavrin cannot be read: line 1, column 9"},
        {R"([{"ver": "1"}])", "HotUpdate/config.tavrin holds no version"},
        {R"({"ver": ""})", "HotUpdate/config.tavrin holds no version"},
    };
    for (const auto& [text, reason] : cases) {
        base::RemoveFile(path);
        if (text) Write(path, EncryptUtils::EncryptByte(*text));
        std::string failure;
        EXPECT_FALSE(XlsxData::ReadConfig(failure));
        EXPECT_THAT(failure, HasSubstr(reason));
    }
    Write(path, EncryptUtils::EncryptByte(R"({"ver": "1"})"));
    std::string failure;
    // The earlier failures are not remembered: the repaired file is read afresh.
    EXPECT_EQ(XlsxData::ReadConfig(failure)["ver"].Text(), "1");
}

}  // namespace
}  // namespace Tavrin
