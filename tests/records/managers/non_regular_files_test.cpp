// Something other than a regular file where a records file should be: a pipe would block a
// reader for good, a link would send the records elsewhere. Every reader refuses it at once and
// says which file could not be read.

#include "records/diagnostics_manager.h"
#include "records/progress_codes.h"
#include "records/records_list.h"
#include "shell/info_windows.h"

#include "records_fixture.h"

#include <filesystem>
#include <functional>

#include <sys/stat.h>
#include <unistd.h>

using namespace recordstest;
using platform::MsgResult;

namespace {

class NonRegularFilesTest : public RecordsFixture {
protected:
    void TearDown() override
    {
        ::alarm(0);
        RecordsFixture::TearDown();
    }

    // Puts a pipe, a link to a real file, or a folder under `name`.
    void putNonRegular(const std::string &kind, const std::string &name)
    {
        const std::string at = folder + name;
        // Whatever the previous round left under the name is cleared first. remove_all removes a
        // link itself, not the file it points to.
        std::filesystem::remove_all(at);
        if (kind == "pipe")
            ASSERT_EQ(::mkfifo(at.c_str(), 0666), 0);
        else if (kind == "link")
            std::filesystem::create_symlink(folder + "elsewhere.dat", at);
        else
            std::filesystem::create_directory(at);
    }
};

TEST_F(NonRegularFilesTest, ReadersRefuseAnythingButARegularFileWithoutBlocking)
{
    writeRoster({{"Ann Lee", 1}});
    // These are 97 bytes that the final check compares, to show that no reader wrote through the
    // link.
    write("elsewhere.dat", std::string(25, '9') + std::string(72, '9'));
    struct Reader {
        const char *file;
        std::function<void()> read;
        const char *message;
    };
    const Reader readers[] = {
        {"RECORDS.DAT",
         [] {
             int cls = 99;
             int student = 1;
             LoadProgressCodes(cls, student);
         }, "Failed in attempt to read file RECORDS.DAT"},
        {"RECORDS.DAT", [] { LoadRecordList(-1); }, "Failed in attempt to read file RECORDS.DAT"},
        {"Diag.dat", [] { frmDiagnostics().show(); }, "Failed in attempt to read file Diag.dat"},
    };
    ::alarm(60); // a reader blocked on a pipe ends the test here
    for (const std::string kind : {"pipe", "link", "folder"}) {
        for (const Reader &r : readers) {
            SCOPED_TRACE(kind + " " + r.file + " " + r.message);
            putNonRegular(kind, r.file);
            // This clears the requests of the previous round, so the count covers this reader
            // only.
            dialogs.clear();
            dialogs.answerMessage(MsgResult::Ok, r.message);
            const double before = clock.pausedSeconds();
            r.read();
            testsupport::closeAllForms();
            ASSERT_EQ(dialogs.requests().size(), 1u);
            EXPECT_NE(dialogs.lastText().find("not a regular file"), std::string::npos)
                << dialogs.lastText();
            // The paused clock must not move: the refusal comes at once, with no wait or retry.
            EXPECT_EQ(clock.pausedSeconds() - before, 0.0) << "it waited for a lock nobody holds";
        }
    }
    EXPECT_EQ(read("elsewhere.dat"), std::string(25, '9') + std::string(72, '9'));
}

using NonRegularFilesDeathTest = NonRegularFilesTest;

TEST_F(NonRegularFilesDeathTest, TheNetworkLoginRefusesAPipeInPlaceOfItsFiles)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    gversion = 3;
    for (const char *name : {"classes.dat", "students.dat"}) {
        SCOPED_TRACE(name);
        // The previous round left a pipe under classes.dat. Writing to a pipe with no reader would
        // block, so it is removed first.
        std::filesystem::remove(folder + "classes.dat"); // the pipe of the round before
        write("classes.dat", PadField("Period 2", 25) + "zz 7002");
        // An empty student list is enough, because the round's pipe replaces whichever file is
        // named.
        write("students.dat", "");
        putNonRegular("pipe", name);
        EXPECT_EXIT(
            {
                ::alarm(20);
                student.when([] { return frmLogoLoaded() && frmLogo().visible(); },
                             [] { testsupport::click(frmLogo().Command1); }, "close the splash");
                student.when([] { return frmNetworkLoginLoaded() && frmNetworkLogin().visible(); },
                             [] {
                                 FrmNetworkLogin &w = frmNetworkLogin();
                                 // Clicking the class makes the login read the student list, so
                                 // the round with the students.dat pipe reaches it.
                                 testsupport::clickListItem(w.lstClasses, 0);
                             },
                             "choose the class");
                frmNetworkLogin().showModal();
            },
            ::testing::ExitedWithCode(1), "Failed in attempt to read file");
    }
}

} // namespace
