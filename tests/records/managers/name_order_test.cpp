// Every list of student names (the login, the student names window, the records manager and
// the diagnostics manager) is in the order a person reads a class list: case does not matter
// and an accented letter sorts with its base letter.

#include "records/diagnostics_manager.h"
#include "records/login.h"
#include "records/records_manager.h"
#include "records/students_window.h"
#include "shell/info_windows.h"

#include "records_fixture.h"

using namespace recordstest;

namespace {

class NameOrderTest : public RecordsFixture {
protected:
    void SetUp() override
    {
        RecordsFixture::SetUp();
        // File order: neither alphabetical nor byte order.
        writeRoster({{"Zoe Park", 1}, {"amy Fox", 2}, {"\xC9mile Roy", 3}, {"Bob Stone", 4},
                     {"Adam Ng", 5}});
        std::string diag;
        for (int student = 1; student <= 5; ++student)
            diag += diagnostic("Q5", student, "011524", RightLetters, RightLetters);
        write("Diag.dat", diag);
    }

    std::vector<std::string> names(const platform::ListBox &list) const
    {
        std::vector<std::string> out;
        for (const std::string &e : listEntries(list))
            out.push_back(platform::Trim(e.substr(0, 21)));
        return out;
    }

    const std::vector<std::string> readingOrder{"Adam Ng", "amy Fox", "Bob Stone", "\xC9mile Roy",
                                                "Zoe Park"};
};

TEST_F(NameOrderTest, LoginList)
{
    student.when([] { return frmLogoLoaded() && frmLogo().visible(); },
                 [] { testsupport::click(frmLogo().Command1); }, "close the splash");
    student.when([] { return frmLoginLoaded() && frmLogin().visible(); },
                 [this] {
                     EXPECT_EQ(names(frmLogin().lstStudents), readingOrder);
                     testsupport::click(frmLogin().cmdSkip);
                 },
                 "read the list");
    frmLogin().showModal();
}

TEST_F(NameOrderTest, StudentNamesWindowAndManagers)
{
    EXPECT_EQ(names(frmStudents().lstStudents), readingOrder) << "student names window";
    EXPECT_EQ(names(frmRecords().lstStudents), readingOrder) << "records manager";
    EXPECT_EQ(names(frmDiagnostics().lstStudents), readingOrder) << "diagnostics manager";
}

} // namespace
