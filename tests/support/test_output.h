#pragma once

// Where a test program writes. Nothing goes to a fixed place in a shared folder: a test's files
// go to the program's own temporary folder (made under TMPDIR, removed when the program ends),
// and the pictures of a test are kept under the build tree only when the test fails, or when
// COURSE_TEST_PICTURES asks for all of them (any value but empty or 0):
//
//   <build>/test-pictures/<Suite.Test>/<name>.png
//
// The program's folder holds the temporary folders its tests make: TMPDIR points inside it once
// it is made, so a QTemporaryDir a test forgets, or one in a process that ends inside a test,
// goes with it. Qt's runtime folder (XDG_RUNTIME_DIR) stands in it too. Processes a test starts
// (death tests, stations of the records tests) share their parent's folder: it is handed down in
// the environment as COURSE_TEST_SCRATCH.

#include <QImage>
#include <QString>

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace testsupport {

// The environment variable that hands the temporary folder down to child processes.
inline constexpr const char *ScratchVariable = "COURSE_TEST_SCRATCH";
// The environment variable that keeps the pictures of passing tests too.
inline constexpr const char *KeepPicturesVariable = "COURSE_TEST_PICTURES";
// Some tests run only inside a copy of the test program that a parent test starts (a station of
// the records tests, a child of the test output tests); their suites end in "AsChild". They are
// left out of every run, and so out of ctest's list, unless this variable is set (a parent sets
// it): ctest running one on its own, beside its parent, could clear what the parent checks.
inline constexpr const char *ChildVariable = "COURSE_TEST_CHILD";

// The gtest filter for a run: `filter` without the entries that run only as a child, unless
// `child`.
std::string filterForRun(const std::string &filter, bool child);
// Sets gtest's filter for this run (after InitGoogleTest, which reads the given one).
void leaveOutChildEntriesUnlessChild();

// The test program's temporary folder for the life of the process: made under the system's
// temporary folder (TMPDIR as the program starts) and removed at its end, or the parent's folder
// handed down.
class TestOutput {
public:
    TestOutput();
    ~TestOutput();
    TestOutput(const TestOutput &) = delete;
    TestOutput &operator=(const TestOutput &) = delete;

    // False when the folder could not be made; error() says why.
    bool ok() const { return m_error.isEmpty(); }
    QString error() const { return m_error; }

private:
    std::unique_ptr<QTemporaryDir> m_owned;
    QString m_error;
};

// The folder of the running TestOutput. A test that needs a folder of its own makes it inside
// (or uses a QTemporaryDir, which honours TMPDIR as well).
QString scratchDir();

// The folder that the pictures of failed tests (of all tests, when asked) are kept in.
QString picturesRoot();

// A picture of the running test, named by a file name alone ("u7_gcf_problem.png"); false (and
// a test failure for a name with a folder in it) when it could not be written.
bool savePng(const QImage &image, const QString &name);
// Where savePng put the picture `name` of the running test, to read it back.
QString picturePath(const QString &name);

// Where the pictures of `test` are kept.
QString keptPicturesOf(const ::testing::TestInfo &test);

// Keeps or drops the pictures of each test as it ends, and drops those an earlier run of it
// kept as it starts. Appended once to gtest's listeners.
class PictureKeeper : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo &test) override;
    void OnTestEnd(const ::testing::TestInfo &test) override;
};

// The offscreen screen every test runs on: the configuration file the build wrote, checked
// before Qt starts. The error, when it is missing or not a configuration of one screen.
std::optional<QString> checkScreenConfig(const QString &path);
// After Qt started: the error when the screen is not the one configured.
std::optional<QString> checkScreenInUse();

} // namespace testsupport
