// The roster file and the student names window: record layout, lowest free numbers, duplicate
// names, renaming, deleting and clearing (with the records that go with a student), and the
// limits of names and of the roster.

#include "records/roster.h"
#include "records/students_window.h"

#include "records_fixture.h"

#include <QTest>

#include <filesystem>

using namespace recordstest;
using platform::MsgResult;

namespace {

class StudentsTest : public RecordsFixture {
protected:
    // Which of Add, Edit, Delete, Clear are enabled.
    std::vector<bool> buttons()
    {
        std::vector<bool> out;
        // Buttons are numbered from 1, so element 0 of the result is Add and element 3 is Clear.
        for (int i = 1; i <= 4; ++i)
            out.push_back(frmStudents().cmdStudent(i).enabled());
        return out;
    }

    // Clicks Add (or Edit) and types the name into the dialog, then OK.
    void enterName(int button, const std::string &name)
    {
        // The typing is registered before the click below, which is what opens the dialog; the
        // condition lets it wait until the dialog is loaded and visible.
        student.when([] { return frmAddStudentLoaded() && frmAddStudent().visible(); },
                     [name] {
                         testsupport::typeText(frmAddStudent().txtName, name);
                         testsupport::click(frmAddStudent().cmdOK);
                     },
                     "type " + name);
        testsupport::click(frmStudents().cmdStudent(button));
    }

    void selectName(const std::string &name)
    {
        FrmStudents &w = frmStudents();
        // Matches by prefix, so "Ann" selects "Ann Lee" followed by its padding. Every matching
        // row is clicked, so when several match, the last one stays selected.
        for (int i = 0; i < w.lstStudents.listCount(); ++i)
            if (w.lstStudents.list(i).rfind(name, 0) == 0)
                testsupport::clickListItem(w.lstStudents, i);
    }

    std::vector<std::string> rosterRecords() const
    {
        std::vector<std::string> out;
        const std::string bytes = read("STUDENTS.DAT");
        // Splits the file into whole 25-byte records and drops a shorter tail. For example, 56
        // bytes give two records and the last 6 bytes are ignored.
        for (std::size_t i = 0; i + 25 <= bytes.size(); i += 25)
            out.push_back(bytes.substr(i, 25));
        return out;
    }
};

TEST_F(StudentsTest, RosterRecordLayout)
{
    // A record is the name padded to 21 characters, the number right-aligned in 2, then "99": 7 +
    // 14 + 2 + 2 = 25. With 12 the number fills both places.
    EXPECT_EQ(MakeRosterRecord("Pat Doe", 7), "Pat Doe              7 99");
    EXPECT_EQ(MakeRosterRecord("Pat Doe", 12), "Pat Doe              1299");
    // "Maximilian Fitzgerald" is exactly 21 characters, so the rest of the name is cut off and the
    // record stays 25 bytes.
    EXPECT_EQ(MakeRosterRecord("Maximilian Fitzgerald-Smythe", 1), "Maximilian Fitzgerald1 99");
    writeRoster({{"Pat Doe", 7}, {"Ann Lee", 12}});
    EXPECT_TRUE(StudentNumberInUse(7));
    EXPECT_FALSE(StudentNumberInUse(1));
    // The name comes back with its 21-character padding, and a number not on the roster gives an
    // empty string.
    EXPECT_EQ(StudentName(12), "Ann Lee              ");
    EXPECT_EQ(StudentName(3), "");
}

TEST_F(StudentsTest, MissingRosterGivesAnEmptyListWithOnlyAdd)
{
    FrmStudents &w = frmStudents();
    EXPECT_EQ(w.caption(), "Managing Student Names");
    EXPECT_EQ(w.lstStudents.listCount(), 0);
    // With no students there is nothing to select or clear, so only Add is enabled. Opening the
    // window still creates the roster file.
    EXPECT_EQ(buttons(), (std::vector<bool>{true, false, false, false}));
    EXPECT_TRUE(exists("STUDENTS.DAT"));
}

TEST_F(StudentsTest, NewStudentsTakeTheLowestFreeNumber)
{
    writeRoster({{"Ann Lee", 1}, {"Bob Stone", 2}, {"Dee Ray", 4}});
    frmStudents().show();
    // Numbers 1, 2 and 4 are taken, so the lowest free one is 3. The blanks around the typed name
    // are trimmed before it is stored.
    enterName(1, "  Cy Young ");
    EXPECT_EQ(rosterRecords().back(), "Cy Young             3 99");
    // After an add nothing is selected, so Edit and Delete are off and only Add and Clear stay
    // enabled.
    EXPECT_EQ(buttons(), (std::vector<bool>{true, false, false, true}));

    selectName("Bob");
    dialogs.answerMessage(MsgResult::Yes, "Are you sure you want to delete this student?");
    testsupport::click(frmStudents().cmdStudent(3));
    // Deleting Bob freed number 2, which is now the lowest free number, so Eve gets it. Her record
    // still goes at the end of the file.
    enterName(1, "Eve Adams");
    const auto records = rosterRecords();
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records[0], "Ann Lee              1 99"); // order of the file kept
    EXPECT_EQ(records[1], "Dee Ray              4 99");
    EXPECT_EQ(records[2], "Cy Young             3 99");
    EXPECT_EQ(records[3], "Eve Adams            2 99");
    // The temporary file is left holding the three records that remained after the deletion,
    // before Eve was added.
    EXPECT_EQ(read("STUDENTS.TMP"), records[0] + records[1] + records[2]);
    // Each list row begins with the 21-character name field, so trimming it gives the bare name.
    EXPECT_EQ(platform::Trim(frmStudents().lstStudents.list(0).substr(0, 21)), "Ann Lee");
}

TEST_F(StudentsTest, DuplicateNamesIgnoreCaseAndBlanks)
{
    writeRoster({{"Ann Lee", 1}, {"Bob Stone", 2}});
    frmStudents().show();
    student.when([] { return frmAddStudentLoaded() && frmAddStudent().visible(); },
                 [] {
                     // This differs from "Ann Lee" only in capitals and a leading blank, and both
                     // are ignored when names are compared.
                     testsupport::typeText(frmAddStudent().txtName, std::string(" ann LEE"));
                     testsupport::click(frmAddStudent().cmdOK);
                 },
                 "type a name already there");
    dialogs.answerMessageWith(
        [](const platform::MessageRequest &r) {
            EXPECT_EQ(r.text, "Another student already has the name \"ann LEE\".\r\n\r\n"
                              "Please try another name.");
            EXPECT_EQ(r.icon, platform::MsgIcon::Exclamation);
            // The title is an empty string that is present, not an absent one.
            EXPECT_EQ(r.title, std::optional<std::string>(""));
            return MsgResult::Ok;
        },
        "Another student already has the name");
    // After the message the dialog is still open, so a second action cancels it. Without it the
    // click below would not return.
    student.when([] { return frmAddStudentLoaded() && frmAddStudent().visible(); },
                 [] { testsupport::click(frmAddStudent().cmdCancel); }, "give up");
    testsupport::click(frmStudents().cmdStudent(1));
    EXPECT_EQ(rosterRecords().size(), 2u);

    // A student may change the capitals of their own name, not take another's.
    selectName("Ann");
    // The comparison skips the selected student's own record, so changing only the capitals is
    // accepted.
    enterName(2, "ANN LEE");
    EXPECT_EQ(rosterRecords()[0], "ANN LEE              1 99");
}

TEST_F(StudentsTest, RenameKeepsNumberAndPlace)
{
    writeRoster({{"Ann Lee", 1}, {"Bob Stone", 2}});
    frmStudents().show();
    selectName("Bob");
    student.when([] { return frmAddStudentLoaded() && frmAddStudent().visible(); },
                 [] {
                     FrmAddStudent &d = frmAddStudent();
                     EXPECT_EQ(d.caption(), "Edit Student Name");
                     EXPECT_EQ(d.Label2.caption(),
                               "In the box below, enter new name of student: Bob Stone");
                     // The box starts empty and the current name is shown in the label instead.
                     EXPECT_EQ(d.txtName.text(), "");
                     testsupport::typeText(d.txtName, std::string("Robert Stone"));
                     testsupport::click(d.cmdOK);
                 },
                 "rename Bob");
    testsupport::click(frmStudents().cmdStudent(2));
    // The renamed record keeps number 2 and its place as the second record.
    EXPECT_EQ(rosterRecords(), (std::vector<std::string>{"Ann Lee              1 99",
                                                         "Robert Stone         2 99"}));
}

TEST_F(StudentsTest, EditAndDeleteNeedASelection)
{
    writeRoster({{"Ann Lee", 1}});
    FrmStudents &w = frmStudents();
    // Called without showing the window and with nothing selected, so each call answers with its
    // own message.
    dialogs.answerMessage(MsgResult::Ok, "You must select a student from the class roster.");
    w.EditStudent();
    dialogs.answerMessage(MsgResult::Ok,
                          "You must select a student to delete from the class roster.");
    w.DeleteStudent();

    // Declining the deletion clears the selection.
    w.show();
    selectName("Ann");
    dialogs.answerMessage(MsgResult::No, "Are you sure you want to delete this student?");
    testsupport::click(w.cmdStudent(3));
    // After a "No" the selection is cleared, which disables Edit and Delete again.
    EXPECT_EQ(w.lstStudents.listIndex(), -1);
    EXPECT_EQ(buttons(), (std::vector<bool>{true, false, false, true}));
    EXPECT_EQ(rosterRecords().size(), 1u);
}

TEST_F(StudentsTest, DeletingAStudentErasesTheirRecordsOfEveryCourse)
{
    writeRoster({{"Ann Lee", 1}, {"Bob Stone", 2}});
    // Bob is number 2, so both his Q5 and Q6 records must go, while Ann's record (number 1) is
    // kept.
    write("RECORDS.DAT", join({activity("Q5", 2, "011524", 1, 1, 5, 4),
                               activity("Q6", 2, "011524", 1, 1, 5, 4),
                               activity("Q5", 1, "011524", 1, 1, 5, 4)}));
    write("Diag.dat", diagnostic("Q5", 2, "011524", RightLetters, RightLetters) +
                          diagnostic("Q5", 1, "011524", RightLetters, RightLetters));
    frmStudents().show();
    selectName("Bob");
    dialogs.answerMessageWith(
        [](const platform::MessageRequest &r) {
            EXPECT_EQ(r.text, "Are you sure you want to delete this student?\r\n\r\n"
                              "Bob Stone            ");
            return MsgResult::Yes;
        },
        "delete this student");
    testsupport::click(frmStudents().cmdStudent(3));
    EXPECT_EQ(read("RECORDS.DAT"), activity("Q5", 1, "011524", 1, 1, 5, 4));
    EXPECT_EQ(read("Diag.dat"), diagnostic("Q5", 1, "011524", RightLetters, RightLetters));
    EXPECT_EQ(rosterRecords(), std::vector<std::string>{"Ann Lee              1 99"});

    // The last student gone: an empty file and only Add.
    selectName("Ann");
    dialogs.answerMessage(MsgResult::Yes, "delete this student");
    testsupport::click(frmStudents().cmdStudent(3));
    // Removing the last student leaves empty files rather than deleting them.
    EXPECT_EQ(read("STUDENTS.DAT"), "");
    EXPECT_EQ(read("RECORDS.DAT"), "");
    EXPECT_EQ(buttons(), (std::vector<bool>{true, false, false, false}));
}

TEST_F(StudentsTest, ClearingTheRosterErasesEveryRecord)
{
    writeRoster({{"Ann Lee", 1}, {"Bob Stone", 2}});
    write("RECORDS.DAT", join({activity("Q5", 2, "011524", 1, 1, 5, 4),
                               activity("Q6", 1, "011524", 1, 1, 5, 4)}));
    write("Diag.dat", diagnostic("Q6", 2, "011524", RightLetters, RightLetters));
    frmStudents().show();
    // Declining leaves the roster untouched. Accepting below empties the roster, the activity
    // records and the diagnostic file together.
    dialogs.answerMessage(MsgResult::No, "Are you sure you want to clear ALL student names?");
    testsupport::click(frmStudents().cmdStudent(4));
    EXPECT_EQ(rosterRecords().size(), 2u);

    dialogs.answerMessage(MsgResult::Yes, "Are you sure you want to clear ALL student names?");
    testsupport::click(frmStudents().cmdStudent(4));
    EXPECT_EQ(read("STUDENTS.DAT"), "");
    EXPECT_EQ(read("RECORDS.DAT"), "");
    EXPECT_EQ(read("Diag.dat"), "");
    EXPECT_EQ(frmStudents().lstStudents.listCount(), 0);
    EXPECT_EQ(buttons(), (std::vector<bool>{true, false, false, false}));
}

TEST_F(StudentsTest, AStudentWhoseDiagnosticTestCannotBeErasedStays)
{
    // The number would go to the next student added, who would inherit the old test result.
    writeRoster({{"Ann Lee", 1}, {"Bob Stone", 2}});
    write("RECORDS.DAT", join({activity("Q5", 2, "011524", 1, 1, 5, 4)}));
    // With a directory at that path, erasing the diagnostic results fails.
    std::filesystem::create_directory(folder + "Diag.dat"); // cannot be rewritten at all
    frmStudents().show();
    selectName("Bob");
    dialogs.answerMessage(MsgResult::Yes, "delete this student");
    // One refused deletion shows three messages: the confirmation, the failure and the notice that
    // nothing was deleted.
    dialogs.answerMessage(MsgResult::Ok, "diagnostic test results could not be erased");
    dialogs.answerMessage(MsgResult::Ok, "The student has not been deleted");
    testsupport::click(frmStudents().cmdStudent(3));
    EXPECT_EQ(rosterRecords().size(), 2u);
    EXPECT_EQ(frmStudents().lstStudents.listCount(), 2);

    dialogs.answerMessage(MsgResult::Yes, "clear ALL student names");
    dialogs.answerMessage(MsgResult::Ok, "diagnostic test results could not be erased");
    dialogs.answerMessage(MsgResult::Ok, "The student names have not been cleared");
    testsupport::click(frmStudents().cmdStudent(4));
    EXPECT_EQ(rosterRecords().size(), 2u);
    EXPECT_EQ(frmStudents().lstStudents.listCount(), 2);
    // Six requests, three for each attempt, mean that no other message appeared.
    EXPECT_EQ(dialogs.requests().size(), 6u);
}

TEST_F(StudentsTest, PartialRecordIsOverwrittenByTheNextStudent)
{
    // The six trailing bytes are not a whole record, so the list shows only Ann.
    write("STUDENTS.DAT", MakeRosterRecord("Ann Lee", 1) + "Bob St");
    frmStudents().show();
    EXPECT_EQ(frmStudents().lstStudents.listCount(), 1);
    enterName(1, "Cy Young");
    // The new record is written at offset 25, over the fragment, and the file ends at 50 bytes.
    EXPECT_EQ(read("STUDENTS.DAT"), MakeRosterRecord("Ann Lee", 1) + MakeRosterRecord("Cy Young", 2));
}

TEST_F(StudentsTest, NamesAreWindows1252OfAtMost21Bytes)
{
    frmStudents().show();
    student.when([] { return frmAddStudentLoaded() && frmAddStudent().visible(); },
                 [] {
                     FrmAddStudent &d = frmAddStudent();
                     // "Renée " is 6 characters and the accented letter is held in Windows-1252.
                     testsupport::typeText(d.txtName, QString::fromUtf8("Ren\u00e9e "));
                     // A character Windows-1252 cannot hold is refused with a message.
                     testsupport::pressKey(d, Qt::Key_unknown, Qt::NoModifier,
                                           QString::fromUtf8("\u4e2d"));
                     // 6 + 17 characters would make 23, but the box stops at 21, so only
                     // "Fitzgerald-Smyt" (15 characters) is kept.
                     testsupport::typeText(d.txtName, QString("Fitzgerald-Smythe"));
                     EXPECT_EQ(d.txtName.text().size(), 21u);
                     testsupport::click(d.cmdOK);
                 },
                 "type a name with an accent and a refused character");
    dialogs.answerMessage(MsgResult::Ok, "That character cannot be stored in a student name.");
    testsupport::click(frmStudents().cmdStudent(1));
    // The accented letter is stored as a single byte, so the name field is exactly 21 bytes.
    EXPECT_EQ(read("STUDENTS.DAT"), "Ren\xe9" "e Fitzgerald-Smyt1 99");
}

TEST_F(StudentsTest, AHundredthStudentIsRefused)
{
    std::vector<std::pair<std::string, int>> roster;
    // Numbers 1 to 99 are all taken.
    for (int i = 1; i <= 99; ++i)
        roster.push_back({"Student " + std::to_string(i), i});
    writeRoster(roster);
    frmStudents().show();
    dialogs.answerMessage(MsgResult::Ok, "The list of student names is full");
    testsupport::click(frmStudents().cmdStudent(1));
    // The full-list message comes before the add dialog, so the dialog is never loaded.
    EXPECT_FALSE(frmAddStudentLoaded());
    EXPECT_EQ(rosterRecords().size(), 99u);
}

TEST_F(StudentsTest, ARosterThatCannotBeWrittenIsReported)
{
    // /proc takes no new files, whoever runs the test.
    gRecordsPath = "/proc/";
    FrmStudents &w = frmStudents();
    // Nothing can be read or created under that path, so the list starts empty.
    EXPECT_EQ(w.lstStudents.listCount(), 0);
    w.show();
    dialogs.answerMessage(MsgResult::Ok, "The list of student names could not be saved.");
    enterName(1, "Ann Lee");
    // A save that fails does not add the name to the list either.
    EXPECT_EQ(w.lstStudents.listCount(), 0);
}

} // namespace
