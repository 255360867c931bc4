// The records manager: the roster list and its buttons, the passing percent, displaying the
// records of one or all students, and erasing only this course's records.

#include "records/records_list.h"
#include "records/records_manager.h"

#include "records_fixture.h"

using namespace recordstest;
using platform::MsgResult;

namespace {

class RecordsManagerTest : public RecordsFixture {
protected:
    void SetUp() override
    {
        RecordsFixture::SetUp();
        // The roster goes in out of alphabetical order, so the first test can show that the list
        // sorts it: Ann (1), Christopher (3), Zoe (2).
        writeRoster({{"Zoe Park", 2}, {"Christopher Alexander", 3}, {"Ann Lee", 1}});
    }

    // Collects the enabled state of the three all-students buttons and then the three
    // selected-student buttons, indices 1 to 3, so tests compare against one six-element vector in
    // that order.
    std::vector<bool> buttons()
    {
        FrmRecords &m = frmRecords();
        std::vector<bool> out;
        for (int i = 1; i <= 3; ++i)
            out.push_back(m.cmdAll(i).enabled());
        for (int i = 1; i <= 3; ++i)
            out.push_back(m.cmdSelected(i).enabled());
        return out;
    }

    // Shows the manager and selects the roster entry whose name begins with `name`.
    FrmRecords &select(const std::string &name)
    {
        FrmRecords &m = frmRecords();
        m.show();
        // rfind(name, 0) == 0 is a prefix test. Every matching entry gets clicked, so if several
        // names match, the last one clicked stays selected.
        for (int i = 0; i < m.lstStudents.listCount(); ++i)
            if (m.lstStudents.list(i).rfind(name, 0) == 0)
                testsupport::clickListItem(m.lstStudents, i);
        return m;
    }
};

// Each entry puts the name in a 21-character field, which the longest roster name exactly fills.
// Then come 100 blanks and the student number with a trailing blank.
TEST_F(RecordsManagerTest, ListsTheRosterAndEnablesByTheSelection)
{
    FrmRecords &m = frmRecords();
    EXPECT_EQ(m.caption(), "Managing Student Records");
    const auto entries = listEntries(m.lstStudents);
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0], "Ann Lee              " + std::string(100, ' ') + "1 ");
    EXPECT_EQ(entries[1].substr(0, 21), "Christopher Alexander");
    EXPECT_EQ(entries[2].substr(0, 8), "Zoe Park");
    // With nothing selected, only the all-students buttons work. Selecting a student turns on the
    // other three.
    EXPECT_EQ(buttons(), (std::vector<bool>{true, true, true, false, false, false}));
    select("Zoe");
    EXPECT_EQ(buttons(), std::vector<bool>(6, true));
}

TEST_F(RecordsManagerTest, OpensWithThePassingPercentInForce)
{
    // Both sort settings start away from 1 so the test can show that opening the manager resets
    // them. The passing percent, by contrast, is kept and shown as option 3.
    gRecordSortField = 3;
    gRecordSortDirection = 2;
    gTestPassingPercent = 80;
    FrmRecords &m = frmRecords();
    EXPECT_TRUE(m.optTestPassingPercent(3).value());
    EXPECT_EQ(gTestPassingPercent, 80);
    EXPECT_EQ(gRecordSortField, 1);
    EXPECT_EQ(gRecordSortDirection, 1);

    m.show();
    // Option 2 stands for 70 percent, and clicking it sets the global at once, before the window
    // closes.
    testsupport::click(m.optTestPassingPercent(2));
    EXPECT_EQ(gTestPassingPercent, 70);
    testsupport::click(m.cmdMenu);
    EXPECT_FALSE(frmRecordsLoaded() && frmRecords().visible());

    // The reloaded window shows 70 percent again, from the global that cmdMenu left behind.
    EXPECT_TRUE(frmRecords().optTestPassingPercent(2).value());
    EXPECT_FALSE(frmRecords().optTestPassingPercent(1).value());
    EXPECT_EQ(gTestPassingPercent, 70);
}

TEST_F(RecordsManagerTest, EraseOneStudentKeepsOthersAndOtherCourses)
{
    // The second argument is the student number and the first is the course. Christopher (3) owns
    // records 0 and 3 in Q5 and record 2 in Q6, so only records 0 and 3 may go.
    const std::vector<std::string> records = {
        activity("Q5", 3, "011524", 1, 1, 5, 4, 1), activity("Q5", 1, "011524", 1, 1, 5, 4, 2),
        activity("Q6", 3, "011524", 1, 1, 5, 4, 3), activity("Q5", 3, "011624", 1, 2, 5, 4, 4),
        activity("Q5", 2, "011524", 1, 1, 5, 4, 5)};
    write("RECORDS.DAT", join(records));
    FrmRecords &m = select("Christopher");

    dialogs.answerMessage(MsgResult::No, "Are you sure you want to erase this student's records?");
    testsupport::click(m.cmdSelected(3));
    // Answering No leaves the file byte for byte as it was.
    EXPECT_EQ(read("RECORDS.DAT"), join(records));

    dialogs.answerMessageWith(
        [](const platform::MessageRequest &r) {
            // The whole 21-character name, after a blank line.
            EXPECT_EQ(r.text, "Are you sure you want to erase this student's records?\r\n\r\n"
                              "Christopher Alexander");
            // The title is an empty string rather than absent.
            EXPECT_EQ(r.title, std::optional<std::string>(""));
            EXPECT_EQ(r.icon, platform::MsgIcon::Exclamation);
            return MsgResult::Yes;
        },
        "erase this student's records");
    testsupport::click(m.cmdSelected(3));
    // The result is records 1 and 2 and 4: Ann's and Zoe's Q5 records, plus Christopher's Q6 one.
    const std::string kept = join({records[1], records[2], records[4]});
    EXPECT_EQ(read("RECORDS.DAT"), kept);
    // The work file is left holding the same kept records as RECORDS.DAT.
    EXPECT_EQ(read("RECORDS.TMP"), kept);
    // Nothing about the window changes.
    EXPECT_EQ(buttons(), std::vector<bool>(6, true));
    // Index 1 is Christopher in the sorted list, so the selection survives the erasure.
    EXPECT_EQ(m.lstStudents.listIndex(), 1);
}

TEST_F(RecordsManagerTest, AnErasureOnAFullDiskChangesNothingAndSaysDiskFull)
{
    // Room for one copy of the records kept, not for the second the kept work file needs: the
    // erasure is reported as not done, and it is not done.
    const std::vector<std::string> records = {activity("Q5", 3, "011524", 1, 1, 5, 4, 1),
                                              activity("Q5", 1, "011524", 1, 1, 5, 4, 2),
                                              activity("Q5", 2, "011524", 1, 1, 5, 4, 5)};
    write("RECORDS.DAT", join(records));
    FrmRecords &m = select("Christopher");
    // Both answers are queued before the click. Afterwards, pendingAnswers() being 0 proves the
    // confirmation and the failure message were both shown.
    dialogs.answerMessage(MsgResult::Yes, "erase this student's records");
    dialogs.answerMessage(MsgResult::Ok, "The records could not be erased.\r\n\r\nDisk full");
    platform::setDiskRoomForTests(50);
    testsupport::click(m.cmdSelected(3));
    // The disk limit is lifted right after the click, so the following checks and later tests see
    // normal room.
    platform::setDiskRoomForTests(std::nullopt);
    EXPECT_EQ(dialogs.pendingAnswers(), 0u);
    EXPECT_EQ(read("RECORDS.DAT"), join(records));
    EXPECT_FALSE(exists("RECORDS.TMP"));
    // Neither the work file nor its .NEW partner may be left behind after the failed erasure.
    EXPECT_FALSE(exists("RECORDS.TMP.NEW"));
}

TEST_F(RecordsManagerTest, EraseAllKeepsOtherCourses)
{
    // Only Q5 is this course: the Q6 record and the M2 record for student 99 must both survive the
    // erase-all.
    write("RECORDS.DAT", join({activity("Q5", 3, "011524", 1, 1, 5, 4, 1),
                               activity("Q6", 3, "011524", 1, 1, 5, 4, 3),
                               activity("M2", 1, "011524", 99, 1, 5, 4, 3)}));
    FrmRecords &m = frmRecords();
    m.show();
    dialogs.answerMessage(MsgResult::Yes, "Are you sure you want to erase the records for ALL");
    testsupport::click(m.cmdAll(3));
    EXPECT_EQ(read("RECORDS.DAT"), join({activity("Q6", 3, "011524", 1, 1, 5, 4, 3),
                                         activity("M2", 1, "011524", 99, 1, 5, 4, 3)}));
}

TEST_F(RecordsManagerTest, AFolderThatTakesNoWritesIsReported)
{
    gRecordsPath = "/proc/"; // takes no new files, whoever runs the test
    gRecordKeepingEnabled = 0;
    FrmRecords &m = frmRecords();
    m.show();
    dialogs.answerMessage(MsgResult::Yes, "Are you sure you want to erase the records for ALL");
    dialogs.answerMessage(MsgResult::Ok, "The records could not be erased.");
    // The test passes when the failure message is shown with its queued answer. The folder refuses
    // new files, so the erasure cannot write its work file.
    testsupport::click(m.cmdAll(3));
}

TEST_F(RecordsManagerTest, ErasingRecordsRereadsTheLoggedInStudentsCodes)
{
    gStudentName = "Ann Lee";
    gStudentNum = 1;
    gClassNum = 99;
    // Ann is the logged-in student, number 1 in class 99. Only the first record is hers.
    write("RECORDS.DAT", join({activity("Q5", 1, "011524", 1, 53, 5, 5, 1),
                               activity("Q5", 2, "011524", 2, 1, 5, 4, 2)}));
    gProgressCode(1, 3) = "C";
    // This "W" exists only in memory. After an erasure it must vanish, which shows the codes are
    // rebuilt from the file rather than kept.
    gProgressCode(2, 1) = "W";

    // Erasing Zoe, who is not logged in, still makes Ann's codes be read again.
    FrmRecords &m = select("Zoe");
    dialogs.answerMessage(MsgResult::Yes, "erase this student's records");
    testsupport::click(m.cmdSelected(3));
    EXPECT_EQ(gProgressCode(1, 3), "C"); // Ann's codes, read again from the file
    EXPECT_EQ(gProgressCode(2, 1), "");

    select("Ann");
    dialogs.answerMessage(MsgResult::Yes, "erase this student's records");
    testsupport::click(m.cmdSelected(3));
    // Once Ann's own records are gone, her file-backed code is cleared as well.
    EXPECT_EQ(gProgressCode(1, 3), "");
    EXPECT_EQ(gProgressCode(1, 0), "");
}

TEST_F(RecordsManagerTest, DisplayAllWithNoRecordsShowsAnEmptyList)
{
    FrmRecords &m = frmRecords();
    m.show();
    // Even with no records, the all-students display still opens, after the message, with an empty
    // list.
    dialogs.answerMessage(MsgResult::Ok, "No records found.");
    std::string caption;
    int lines = -1;
    // The callback runs once the display window is loaded and visible. It reads the window and
    // clicks OK, and only after that does the click on cmdAll(1) return.
    student.when([] { return frmDisplayLoaded() && frmDisplay().visible(); },
                 [&] {
                     caption = frmDisplay().caption();
                     lines = frmDisplay().lstRecords.listCount();
                     testsupport::click(frmDisplay().cmdOK);
                 },
                 "look at the empty records list");
    testsupport::click(m.cmdAll(1));
    EXPECT_EQ(caption, "STUDENT RECORDS: All Students");
    EXPECT_EQ(lines, 0);
}

TEST_F(RecordsManagerTest, DisplaySelectedShowsTheStudentsRecordsOrNothing)
{
    write("RECORDS.DAT", join({activity("Q5", 3, "011524", 1, 1, 5, 4, 1),
                               activity("Q5", 3, "011024", 3, 1, 5, 5, 2),
                               activity("Q5", 1, "011524", 1, 1, 5, 4, 3)}));
    FrmRecords &m = select("Zoe");
    // Zoe (2) has no records, so the message appears and the display window is never loaded.
    // Compare the all-students case, which opens an empty list.
    dialogs.answerMessage(MsgResult::Ok, "No records found.");
    testsupport::click(m.cmdSelected(1));
    EXPECT_FALSE(frmDisplayLoaded());

    select("Christopher");
    std::string caption;
    std::vector<std::string> shown;
    student.when([] { return frmDisplayLoaded() && frmDisplay().visible(); },
                 [&] {
                     caption = frmDisplay().caption();
                     shown = listEntries(frmDisplay().lstRecords);
                     testsupport::savePng(frmDisplay(), "r2_records_list.png");
                     testsupport::click(frmDisplay().cmdOK);
                 },
                 "look at Christopher's records");
    testsupport::click(m.cmdSelected(1));
    EXPECT_EQ(caption, "STUDENT RECORDS: Christopher Alexander");
    ASSERT_EQ(shown.size(), 2u);
    // Christopher's two records come out oldest first by date. His name is cut to 16 characters.
    EXPECT_EQ(shown[0].substr(0, 24), "Christopher Alex  011024"); // by date
}

TEST_F(RecordsManagerTest, LooksRight)
{
    gTestPassingPercent = 70;
    FrmRecords &m = select("Christopher");
    // The screenshot is taken with option 2 (70 percent) in force and Christopher selected.
    EXPECT_TRUE(testsupport::savePng(m, "r2_records_manager.png"));
}

} // namespace
