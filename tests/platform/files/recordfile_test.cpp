// Record files: exact bytes, counts, in-place rewrites, name matching, replacement through a
// work file, errors, and locking between real processes.

#include "platform/recordfile.h"
#include "tests/support/processes.h"
#include "tests/support/test_output.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string_view>
#include <thread>
#include <vector>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

using namespace platform;
namespace fs = std::filesystem;

namespace {

// Each test gets its own new folder under the scratch directory. TearDown first gives the owner
// full rights back, since some tests make the folder read-only and remove_all could not delete
// inside it otherwise.
class RecordFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp replaces the six trailing X's in place, so the pattern has to be a writable
        // buffer; pattern.data() provides one.
        std::string pattern = (testsupport::scratchDir() + "/recordfile-test-XXXXXX").toStdString();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_dir = pattern;
    }
    void TearDown() override
    {
        std::error_code ec;
        // The error_code overloads keep cleanup from throwing, even when the folder or its rights
        // are already gone.
        fs::permissions(m_dir, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(m_dir, ec);
    }

    std::string path(const std::string &name) const { return m_dir + "/" + name; }

    // Reads the whole file as raw bytes with no text translation; a missing file reads as "".
    std::string bytesOf(const std::string &name) const
    {
        std::ifstream in(path(name), std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }

    // The file is truncated so that writing a name again replaces everything it held, with no old
    // tail left behind.
    void writeBytes(const std::string &name, const std::string &bytes) const
    {
        std::ofstream out(path(name), std::ios::binary | std::ios::trunc);
        out << bytes;
    }

    // Gives the exact spellings on disk. Tests use it to see which case variant of a name exists
    // and that no stray work file is left.
    std::set<std::string> namesInFolder() const
    {
        std::set<std::string> names;
        for (const auto &entry : fs::directory_iterator(m_dir))
            names.insert(entry.path().filename().string());
        return names;
    }

    std::string m_dir;
};

// Runs `body` in a forked child; gives its exit status (or 128 + signal).
pid_t startChild(const std::function<int()> &body)
{
    // The child runs body and leaves through _exit, which skips the atexit handlers and gtest
    // state it copied from the parent; the parent gets the child's pid.
    const pid_t pid = ::fork();
    if (pid == 0)
        ::_exit(body());
    return pid;
}

int waitChild(pid_t pid)
{
    int status = 0;
    // Gives -1 if waitpid fails. A child ended by a signal, such as an alarm, reports 128 plus the
    // signal number, which keeps it apart from the bodies' own small return codes.
    if (::waitpid(pid, &status, 0) != pid)
        return -1;
    if (WIFEXITED(status))
        return WEXITSTATUS(status);
    return 128 + WTERMSIG(status);
}

int runChild(const std::function<int()> &body) { return waitChild(startChild(body)); }

// Root passes every permission check, so permission tests act as an ordinary user.
bool dropPrivileges()
{
    // Without root, permission checks already apply, so there is nothing to drop. The group is set
    // before the user because once the user is no longer root, setgid would be refused.
    if (::geteuid() != 0)
        return true;
    return ::setgid(65534) == 0 && ::setuid(65534) == 0;
}

// A 25-byte record that tells who wrote it and carries its own check: a torn or mixed record
// fails the check.
std::string taggedRecord(int writer, int serial)
{
    // The layout is "Wnn-nnnnn-" (10 bytes), then 14 fill letters chosen from the writer and
    // serial, then one check letter from the byte sum mod 26, for 25 bytes in all. For writer 1,
    // serial 2 the fill is 'a' + 9 = 'j'.
    char buf[32];
    std::snprintf(buf, sizeof buf, "W%02d-%05d-", writer, serial);
    std::string r = buf;
    const char fill = static_cast<char>('a' + (writer * 7 + serial) % 26);
    r.append(25 - r.size() - 1, fill);
    int sum = 0;
    for (char c : r)
        sum += static_cast<unsigned char>(c);
    r.push_back(static_cast<char>('A' + sum % 26));
    return r;
}

// A record is whole only if rebuilding it from the writer and serial it names gives back the same
// 25 bytes, so a mix of two records or a torn tail fails.
bool recordIsWhole(const std::string &r)
{
    if (r.size() != 25)
        return false;
    int writer = 0;
    int serial = 0;
    if (std::sscanf(r.c_str(), "W%2d-%5d-", &writer, &serial) != 2)
        return false;
    return r == taggedRecord(writer, serial);
}

} // namespace

// ---- records and their bytes ---------------------------------------------------------------------

TEST_F(RecordFileTest, RecordsAreStoredByteForByteWithoutSeparators)
{
    // Windows-1252 text: e acute, the euro sign, a non-breaking space and the code 255.
    const std::string a = fitField("Q5990703\xE9\x80\xA0\xFF", 12);
    // fitField pads with blanks to 12, so both records have exactly the file's record length.
    const std::string b = fitField("Q5990803", 12);
    {
        // append gives the new record's 1-based number.
        auto f = RecordFile::open(m_dir, "RECORDS.DAT", 12, OpenMode::WriteExclusive);
        ASSERT_TRUE(f) << f.status().message;
        EXPECT_EQ(*f->append(a), 1);
        EXPECT_EQ(*f->append(b), 2);
    }
    // The file is just the two records back to back: no separator, no header, and the high bytes
    // are stored unchanged.
    EXPECT_EQ(bytesOf("RECORDS.DAT"), a + b);

    auto f = RecordFile::open(m_dir, "RECORDS.DAT", 12);
    ASSERT_TRUE(f);
    EXPECT_EQ(*f->count(), 2);
    EXPECT_EQ(*f->read(1), a);
    EXPECT_EQ(*f->read(2), b);
    EXPECT_EQ(*f->readAll(), (std::vector<std::string>{a, b}));
}

// 30000 records of 24 bytes make 720000 bytes. The 7-byte "partial" tail is shorter than a record,
// so scan and readAll must both leave it out.
TEST_F(RecordFileTest, ScanGivesEveryWholeRecordInPiecesOfBoundedSize)
{
    // More records than one piece holds, and a partial record at the end.
    std::string bytes;
    std::vector<std::string> expected;
    for (int i = 0; i < 30000; ++i) {
        char r[32];
        // "R" followed by 23 zero-padded digits makes 24 bytes, so every record is distinct and
        // they sort in the order written.
        std::snprintf(r, sizeof r, "R%023d", i);
        expected.emplace_back(r);
        bytes += r;
    }
    writeBytes("big.dat", bytes + "partial");
    // With Create::Never, a wrong name fails rather than quietly making an empty file.
    auto f = RecordFile::open(m_dir, "big.dat", 24, OpenMode::ReadDenyWrite, Create::Never);
    ASSERT_TRUE(f);
    std::vector<std::string> seen;
    ASSERT_TRUE(f->scan([&](std::string_view r) { seen.emplace_back(r); }));
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(*f->readAll(), expected);
}

TEST_F(RecordFileTest, AFileBeyondAnyRecordsFilesSizeIsRefusedUnread)
{
    // Sparse files: one record more than the limit, and three gigabytes.
    for (const long long size : {MaxRecordFileBytes + 25, 3LL * 1024 * 1024 * 1024}) {
        SCOPED_TRACE(size);
        writeBytes("RECORDS.DAT", "");
        fs::resize_file(path("RECORDS.DAT"), static_cast<std::uintmax_t>(size));
        auto f = RecordFile::open(m_dir, "RECORDS.DAT", 25, OpenMode::ReadDenyWrite);
        ASSERT_TRUE(f);
        auto all = f->readAll();
        // Both readAll and scan refuse on size alone, and scan must not call its callback even
        // once.
        EXPECT_EQ(all.error(), FileErrc::TooLarge);
        int visits = 0;
        const FileStatus s = f->scan([&](std::string_view) { ++visits; });
        EXPECT_EQ(s.code, FileErrc::TooLarge);
        EXPECT_EQ(visits, 0);
        EXPECT_EQ(s.description(), "File too large to be a records file");
        // The handle is closed before removeRecords opens the same file itself.
        f->close();
        // removeRecords gives the same TooLarge refusal.
        auto kept = removeRecords(m_dir, "RECORDS.DAT", "RECORDS.TMP", 25,
                                  [](const std::string &) { return true; });
        EXPECT_EQ(kept.error(), FileErrc::TooLarge);
    }
    // At the limit the file is read.
    fs::resize_file(path("RECORDS.DAT"), static_cast<std::uintmax_t>(MaxRecordFileBytes));
    auto f = RecordFile::open(m_dir, "RECORDS.DAT", 25, OpenMode::ReadDenyWrite);
    ASSERT_TRUE(f);
    // A file of exactly MaxRecordFileBytes is still read, so the limit is inclusive.
    EXPECT_TRUE(f->scan([](std::string_view) {}));
}

// Through a Shared handle the replacement is refused with PermissionDenied; only a WriteExclusive
// handle may replace the open file.
TEST_F(RecordFileTest, ReplacingAnOpenFileNeedsItsExclusiveLock)
{
    writeBytes("Diag.dat", "aaabbb");
    auto shared = RecordFile::open(m_dir, "Diag.dat", 3, OpenMode::Shared);
    ASSERT_TRUE(shared);
    EXPECT_EQ(replaceOpenRecords(*shared, m_dir, "Diag.dat", "Diag.TMP", {"ccc"}).code,
              FileErrc::PermissionDenied);
    shared->close();
    auto locked = RecordFile::open(m_dir, "Diag.dat", 3, OpenMode::WriteExclusive);
    ASSERT_TRUE(locked);
    // After success, Diag.TMP is gone, so the work file has taken the place of Diag.dat.
    EXPECT_TRUE(replaceOpenRecords(*locked, m_dir, "Diag.dat", "Diag.TMP", {"aaa", "ccc"}));
    locked->close();
    EXPECT_EQ(bytesOf("Diag.dat"), "aaaccc");
    EXPECT_FALSE(fs::exists(path("Diag.TMP")));
}

// fitField pads with blanks on the right or cuts from the right to exactly n bytes; an empty text
// becomes n blanks.
TEST_F(RecordFileTest, FitFieldPadsWithBlanksOrCuts)
{
    EXPECT_EQ(fitField("7", 2), "7 ");
    EXPECT_EQ(fitField("ABCDEFGH", 3), "ABC");
    EXPECT_EQ(fitField("", 3), "   ");
}

// The 7-byte tail is not a record, so count is 2 and record 3 is out of range. The append writes
// record 3 at offset 50, over the tail, leaving exactly 75 bytes.
TEST_F(RecordFileTest, PartialTailIsNotCountedAndTheNextAppendOverwritesIt)
{
    const std::string r1(25, '1');
    const std::string r2(25, '2');
    writeBytes("STUDENTS.DAT", r1 + r2 + "partial");

    auto f = RecordFile::open(m_dir, "STUDENTS.DAT", 25);
    ASSERT_TRUE(f);
    EXPECT_EQ(*f->count(), 2);
    EXPECT_EQ(f->readAll()->size(), 2u);
    EXPECT_EQ(f->read(3).error(), FileErrc::OutOfRange);

    const std::string r3(25, '3');
    EXPECT_EQ(*f->append(r3), 3);
    EXPECT_EQ(bytesOf("STUDENTS.DAT"), r1 + r2 + r3);
}

// Record 2 covers bytes 72 to 143; only those bytes change and the file stays 216 bytes long.
TEST_F(RecordFileTest, RewriteInPlaceKeepsTheOtherRecordsAndTheLength)
{
    writeBytes("Diag.dat", std::string(72, 'a') + std::string(72, 'b') + std::string(72, 'c'));
    auto f = RecordFile::open(m_dir, "Diag.dat", 72, OpenMode::WriteExclusive);
    ASSERT_TRUE(f);
    ASSERT_TRUE(f->write(2, std::string(72, 'B')));
    f->close();
    EXPECT_EQ(bytesOf("Diag.dat"), std::string(72, 'a') + std::string(72, 'B') + std::string(72, 'c'));
}

// With two records, write accepts numbers 1 to 3 and records of exactly 10 bytes. 0 is below the
// range, and 4 would skip record 3. None of the refusals change a byte.
TEST_F(RecordFileTest, WritesOutsideTheFileOrOfTheWrongLengthAreRefused)
{
    writeBytes("R.DAT", std::string(10, 'x') + std::string(10, 'y'));
    auto f = RecordFile::open(m_dir, "R.DAT", 10);
    ASSERT_TRUE(f);
    struct Case {
        int number;
        std::string record;
        FileErrc expected;
    } cases[] = {
        {0, std::string(10, 'z'), FileErrc::OutOfRange},
        {4, std::string(10, 'z'), FileErrc::OutOfRange}, // would leave a gap of zeros
        {1, std::string(9, 'z'), FileErrc::BadRecordLength},
        {1, std::string(11, 'z'), FileErrc::BadRecordLength},
    };
    for (const Case &c : cases)
        EXPECT_EQ(f->write(c.number, c.record).code, c.expected) << c.number << " " << c.record;
    EXPECT_EQ(f->read(0).error(), FileErrc::OutOfRange);
    EXPECT_EQ(bytesOf("R.DAT"), std::string(10, 'x') + std::string(10, 'y'));

    // A ReadShared handle may neither write nor clear.
    auto ro = RecordFile::open(m_dir, "R.DAT", 10, OpenMode::ReadShared);
    ASSERT_TRUE(ro);
    EXPECT_EQ(ro->write(1, std::string(10, 'z')).code, FileErrc::PermissionDenied);
    EXPECT_EQ(ro->clear().code, FileErrc::PermissionDenied);
}

// truncate finds an existing file in any case ("records.dat" reaches RECORDS.DAT) and empties it
// without adding a second name. For a missing name, it creates an empty file in the spelling
// given.
TEST_F(RecordFileTest, TruncateCreatesOrEmpties)
{
    writeBytes("RECORDS.DAT", std::string(50, 'x'));
    ASSERT_TRUE(RecordFile::truncate(m_dir, "records.dat"));
    EXPECT_EQ(bytesOf("RECORDS.DAT"), "");
    EXPECT_EQ(namesInFolder(), (std::set<std::string>{"RECORDS.DAT"}));

    ASSERT_TRUE(RecordFile::truncate(m_dir, "STUDENTS.TMP"));
    EXPECT_TRUE(fs::exists(path("STUDENTS.TMP")));
    EXPECT_EQ(fs::file_size(path("STUDENTS.TMP")), 0u);
}

// ---- names ---------------------------------------------------------------------------------------

TEST_F(RecordFileTest, NamesMatchWithoutRegardToCaseAndAnExactSpellingWins)
{
    // The files are written in list order, each holding its own name, so the first byte read shows
    // which one was opened. An exact spelling wins; otherwise the lowest name in byte order wins,
    // and upper-case letters sort before lower-case ones.
    struct Case {
        std::vector<std::string> present;
        std::string asked;
        std::string opened;
    } cases[] = {
        {{"records.dat"}, "RECORDS.DAT", "records.dat"},
        {{"RECORDS.DAT"}, "records.dat", "RECORDS.DAT"},
        {{"RECORDS.DAT", "records.dat"}, "records.dat", "records.dat"},
        {{"RECORDS.DAT", "records.dat"}, "RECORDS.DAT", "RECORDS.DAT"},
        // Neither is exact: the first in byte order, every time.
        {{"records.dat", "RECORDS.DAT"}, "Records.Dat", "RECORDS.DAT"},
        {{"diag.DAT"}, "Diag.dat", "diag.DAT"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.asked);
        for (const auto &entry : fs::directory_iterator(m_dir))
            fs::remove(entry.path());
        for (const std::string &name : c.present)
            writeBytes(name, name);
        // With a record length of 1, readAll's first record is the first byte of the opened file.
        auto f = RecordFile::open(m_dir, c.asked, 1);
        ASSERT_TRUE(f) << f.status().message;
        EXPECT_EQ(f->path(), path(c.opened));
        EXPECT_EQ(*f->readAll()->begin(), c.opened.substr(0, 1));
        // Open must not create a file in the asked spelling when a case variant already exists.
        EXPECT_EQ(namesInFolder().size(), c.present.size()); // nothing new was created
    }
}

// When no name matches in any case, the file is made with exactly the spelling asked, and the
// other file is left alone.
TEST_F(RecordFileTest, NewFileGetsTheProgramsSpelling)
{
    writeBytes("other.dat", "x");
    auto f = RecordFile::open(m_dir, "Diag.dat", 72, OpenMode::WriteExclusive);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->path(), path("Diag.dat"));
    EXPECT_EQ(*f->count(), 0);
    EXPECT_EQ(namesInFolder(), (std::set<std::string>{"Diag.dat", "other.dat"}));
}

// An empty name, dot names, any path separator (slash or backslash) and an embedded NUL byte are
// all refused by open and by truncate before anything is created. The folder still holds only sub,
// and sub stays empty.
TEST_F(RecordFileTest, NamesThatAreNotPlainFileNamesAreRefused)
{
    fs::create_directory(path("sub"));
    const std::vector<std::string> names = {"",         ".",          "..",  "sub/R.DAT",
                                            "../R.DAT", "..\\R.DAT", "a\\b", std::string("R\0.DAT", 6)};
    for (const std::string &name : names) {
        auto f = RecordFile::open(m_dir, name, 25);
        EXPECT_EQ(f.error(), FileErrc::BadName) << name;
        EXPECT_EQ(RecordFile::truncate(m_dir, name).code, FileErrc::BadName) << name;
    }
    EXPECT_EQ(namesInFolder(), (std::set<std::string>{"sub"}));
    EXPECT_TRUE(fs::is_empty(path("sub")));
}

// ---- errors --------------------------------------------------------------------------------------

TEST_F(RecordFileTest, MissingFileOrFolder)
{
    // With Create::Never a missing file fails with NotFound and nothing is made.
    auto f = RecordFile::open(m_dir, "classes.dat", 32, OpenMode::ReadShared, Create::Never);
    EXPECT_EQ(f.error(), FileErrc::NotFound);
    EXPECT_EQ(f.status().errorNumber(), 53);
    EXPECT_EQ(f.status().description(), "File not found");
    EXPECT_FALSE(fs::exists(path("classes.dat")));

    // Reading opens create a missing file, as the original's random-access open does.
    auto created = RecordFile::open(m_dir, "classes.dat", 32, OpenMode::ReadShared);
    ASSERT_TRUE(created);
    EXPECT_EQ(*created->count(), 0);

    // A missing folder also gives NotFound, even under the default creation rule.
    auto noFolder = RecordFile::open(m_dir + "/absent", "RECORDS.DAT", 25);
    EXPECT_EQ(noFolder.error(), FileErrc::NotFound);
}

// The file is made 0444 and the folder 0555. The checks run in a child after it drops root, since
// root ignores permission bits, and each failed step returns its own code. The folder gets write
// permission back before the parent checks that nothing changed.
TEST_F(RecordFileTest, ReadOnlyFolderAndReadOnlyFile)
{
    writeBytes("STUDENTS.DAT", std::string(25, 's'));
    ::chmod(path("STUDENTS.DAT").c_str(), 0444);
    ::chmod(m_dir.c_str(), 0555);
    // Copied out so that the child's lambda captures a plain string.
    const std::string dir = m_dir;
    const int rc = runChild([dir] {
        if (!dropPrivileges())
            return 10;
        // No new file in a folder we may not write.
        auto created = RecordFile::open(dir, "RECORDS.DAT", 25, OpenMode::WriteExclusive);
        // Creating a file in a folder that may not be written gives PermissionDenied, error number
        // 75.
        if (created.error() != FileErrc::PermissionDenied || created.status().errorNumber() != 75)
            return 11;
        // An existing read-only file: writing opens fail, reading opens work.
        if (RecordFile::open(dir, "students.dat", 25).error() != FileErrc::PermissionDenied)
            return 12;
        auto reader = RecordFile::open(dir, "students.dat", 25, OpenMode::ReadShared);
        if (!reader || *reader->read(1) != std::string(25, 's'))
            return 13;
        // A replacement cannot write its work file: the original stays as it was.
        if (replaceRecords(dir, "STUDENTS.DAT", "STUDENTS.TMP", 25, {}).ok())
            return 14;
        return 0;
    });
    EXPECT_EQ(rc, 0);
    ::chmod(m_dir.c_str(), 0755);
    EXPECT_EQ(bytesOf("STUDENTS.DAT"), std::string(25, 's'));
    EXPECT_EQ(namesInFolder(), (std::set<std::string>{"STUDENTS.DAT"}));
}

// Each case runs in a child so the file-size limit binds only that child. With 50 bytes already in
// the file, a limit of 60 lets 10 bytes of the 25-byte append through before the kernel stops it,
// and a limit of 50 lets none through. Both must report DiskFull and leave the 50 bytes as they
// were.
TEST_F(RecordFileTest, FailedWritesLeaveNoPartialRecord)
{
    // The file-size limit makes the kernel stop a write part-way (or refuse it), as a full disk
    // does.
    struct Case {
        long long limit;
        int number;
        FileErrc expected;
    } cases[] = {
        {60, 3, FileErrc::DiskFull}, // 10 of 25 bytes fit: no room is no room
        {50, 3, FileErrc::DiskFull}, // nothing fits
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.limit);
        const std::string before = std::string(25, 'a') + std::string(25, 'b');
        writeBytes("RECORDS.DAT", before);
        const std::string dir = m_dir;
        const int rc = runChild([&] {
            // Ignoring SIGXFSZ makes a write past the limit fail with an error instead of ending
            // the child.
            std::signal(SIGXFSZ, SIG_IGN);
            struct rlimit rl = {static_cast<rlim_t>(c.limit), static_cast<rlim_t>(c.limit)};
            if (::setrlimit(RLIMIT_FSIZE, &rl) != 0)
                return 10;
            auto f = RecordFile::open(dir, "RECORDS.DAT", 25, OpenMode::WriteExclusive);
            if (!f)
                return 11;
            auto n = f->append(std::string(25, 'c'));
            return n.error() == c.expected ? 0 : 12;
        });
        EXPECT_EQ(rc, 0);
        EXPECT_EQ(bytesOf("RECORDS.DAT"), before);
    }
}

// ---- replacement through the work file ------------------------------------------------------------

TEST_F(RecordFileTest, RemoveRecordsReplacesTheFileThroughTheWorkFile)
{
    // With a record length of 6, positions 4 and 5 hold the last two digits. Q59903 and Q69903 end
    // in 03 and are removed, so 3 records stay, and the 4-byte "tail" is dropped as well.
    const std::vector<std::string> records = {"Q59901", "Q59903", "Q59902", "Q69903", "Q59904"};
    std::string all;
    for (const auto &r : records)
        all += r;
    writeBytes("records.dat", all + "tail");
    ::chmod(path("records.dat").c_str(), 0640);
    struct stat before;
    ::stat(path("records.dat").c_str(), &before);

    // The predicate returns true for records to keep, and removeRecords gives how many it kept.
    // The upper-case name reaches the lower-case file, which keeps its spelling.
    auto kept = removeRecords(m_dir, "RECORDS.DAT", "RECORDS.TMP", 6,
                              [](const std::string &r) { return r.substr(4, 2) != "03"; });
    ASSERT_TRUE(kept) << kept.status().message;
    EXPECT_EQ(*kept, 3);
    EXPECT_EQ(bytesOf("records.dat"), "Q59901Q59902Q59904");
    // The work file was renamed over the original: a new file, same name and permissions.
    EXPECT_EQ(namesInFolder(), (std::set<std::string>{"records.dat"}));
    struct stat after;
    ::stat(path("records.dat").c_str(), &after);
    // A new inode shows the file was replaced by a rename rather than rewritten, yet its 0640 mode
    // carried over.
    EXPECT_NE(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mode & 0777, 0640u);
}

// keepWorkFile leaves the work file as a copy of the new contents. The older, longer
// "students.tmp" is found whatever its case and overwritten completely, with none of its old tail
// kept.
TEST_F(RecordFileTest, ReplaceCanLeaveTheWorkFileHoldingTheKeptRecords)
{
    writeBytes("STUDENTS.DAT", "AAABBBCCC");
    writeBytes("students.tmp", "an older, longer work file");
    ASSERT_TRUE(replaceRecords(m_dir, "STUDENTS.DAT", "STUDENTS.TMP", 3, {"AAA", "CCC"},
                               ReplaceOptions{.keepWorkFile = true}));
    EXPECT_EQ(bytesOf("STUDENTS.DAT"), "AAACCC");
    EXPECT_EQ(bytesOf("students.tmp"), "AAACCC"); // the existing spelling was used
    EXPECT_EQ(namesInFolder(), (std::set<std::string>{"STUDENTS.DAT", "students.tmp"}));

    // An empty record list empties the file.
    ASSERT_TRUE(replaceRecords(m_dir, "STUDENTS.DAT", "STUDENTS.TMP", 3, {}));
    EXPECT_EQ(bytesOf("STUDENTS.DAT"), "");
}

// A record of the wrong length, a work name that is the records file in another case, and a work
// name with a path are each refused, and nothing is written.
TEST_F(RecordFileTest, ReplaceRefusesBadRecordsAndBadWorkNamesAndKeepsTheOriginal)
{
    writeBytes("Diag.dat", "abcdef");
    EXPECT_EQ(replaceRecords(m_dir, "Diag.dat", "Diag.TMP", 3, {"abc", "de"}).code,
              FileErrc::BadRecordLength);
    EXPECT_EQ(replaceRecords(m_dir, "Diag.dat", "DIAG.DAT", 3, {"abc"}).code, FileErrc::BadName);
    EXPECT_EQ(replaceRecords(m_dir, "Diag.dat", "../Diag.TMP", 3, {"abc"}).code, FileErrc::BadName);
    EXPECT_EQ(bytesOf("Diag.dat"), "abcdef");
    EXPECT_EQ(namesInFolder(), (std::set<std::string>{"Diag.dat"}));
}

// ---- locks ---------------------------------------------------------------------------------------

TEST_F(RecordFileTest, LockModesWithinOneProcess)
{
    // WriteExclusive refuses a second WriteExclusive or a ReadDenyWrite open, and ReadDenyWrite
    // refuses WriteExclusive. Shared and ReadShared open beside a WriteExclusive holder, a Shared
    // holder lets WriteExclusive in, and two ReadDenyWrite opens share. The second open uses the
    // lower-case spelling, so the lock belongs to the file, not the name.
    struct Case {
        OpenMode holder;
        OpenMode second;
        bool secondOpens;
    } cases[] = {
        {OpenMode::WriteExclusive, OpenMode::WriteExclusive, false},
        {OpenMode::WriteExclusive, OpenMode::ReadDenyWrite, false},
        {OpenMode::WriteExclusive, OpenMode::Shared, true},
        {OpenMode::WriteExclusive, OpenMode::ReadShared, true},
        {OpenMode::ReadDenyWrite, OpenMode::ReadDenyWrite, true},
        {OpenMode::ReadDenyWrite, OpenMode::WriteExclusive, false},
        {OpenMode::Shared, OpenMode::WriteExclusive, true},
    };
    for (const Case &c : cases) {
        // The trace shows the two modes as the digits of one number.
        SCOPED_TRACE(static_cast<int>(c.holder) * 10 + static_cast<int>(c.second));
        auto holder = RecordFile::open(m_dir, "RECORDS.DAT", 25, c.holder);
        ASSERT_TRUE(holder);
        auto second = RecordFile::open(m_dir, "records.dat", 25, c.second);
        EXPECT_EQ(second.ok(), c.secondOpens);
        if (!c.secondOpens) {
            EXPECT_EQ(second.error(), FileErrc::Locked);
            EXPECT_EQ(second.status().errorNumber(), 70);
            // Once the holder closes, the same mode opens, so the refusal came only from the lock.
            holder->close();
            EXPECT_TRUE(RecordFile::open(m_dir, "RECORDS.DAT", 25, c.second));
        }
    }
}

// Eight forked writers each append 200 tagged records. Each one reopens WriteExclusive for every
// record and retries when it gets Locked. The file must end with all 1600 records, each whole and
// each present once.
TEST_F(RecordFileTest, EightProcessesAppendingAtOnceLoseNothing)
{
    constexpr int kWriters = 8;
    constexpr int kRecords = 200;
    const std::string dir = m_dir;
    int go[2];
    ASSERT_EQ(::pipe(go), 0);
    std::vector<pid_t> children;
    for (int w = 0; w < kWriters; ++w) {
        children.push_back(startChild([&, w] {
            ::close(go[1]);
            char c;
            // read returns 0, end of file, only after every write end of the pipe is closed. Each
            // child closes its own copy and the parent closes its ends after forking them all, so
            // they start together.
            if (::read(go[0], &c, 1) != 0) // wait until every writer is ready
                return 9;
            int lockedTimes = 0;
            for (int i = 0; i < kRecords; ++i) {
                for (;;) {
                    // Odd writers ask for the upper-case name and even ones the lower-case name;
                    // all of them must land in one file.
                    auto f = RecordFile::open(dir, w % 2 ? "RECORDS.DAT" : "records.dat", 25,
                                              OpenMode::WriteExclusive);
                    if (!f) {
                        if (f.error() != FileErrc::Locked)
                            return 10;
                        ++lockedTimes;
                        std::this_thread::sleep_for(std::chrono::microseconds(100));
                        continue;
                    }
                    if (!f->append(taggedRecord(w, i)))
                        return 11;
                    break;
                }
            }
            return 0;
        }));
    }
    ::close(go[0]);
    ::close(go[1]); // starts them all at once
    for (pid_t pid : children)
        EXPECT_EQ(waitChild(pid), 0);

    auto f = RecordFile::open(m_dir, "RECORDS.DAT", 25);
    ASSERT_TRUE(f);
    // 8 × 200 × 25 = 40000 bytes: no append was lost, doubled or left partial.
    EXPECT_EQ(fs::file_size(f->path()), std::uintmax_t(kWriters * kRecords * 25));
    std::map<std::string, int> seen;
    std::vector<int> nextSerial(kWriters, 0);
    const std::vector<std::string> all = *f->readAll();
    for (const std::string &r : all) {
        ASSERT_TRUE(recordIsWhole(r)) << r;
        ++seen[r];
        // Each writer's records stand in the order it wrote them.
        const int w = std::stoi(r.substr(1, 2));
        EXPECT_EQ(std::stoi(r.substr(4, 5)), nextSerial[w]++);
    }
    EXPECT_EQ(seen.size(), std::size_t(kWriters * kRecords));
    for (int w = 0; w < kWriters; ++w)
        for (int i = 0; i < kRecords; ++i)
            EXPECT_EQ(seen[taggedRecord(w, i)], 1);
}

// Two pipes fix the order. The holder reports through ready once it has the lock. The parent
// writes to refused on its first refusal, and only then does the holder sleep one second, append
// and exit, which releases its lock.
TEST_F(RecordFileTest, AHeldExclusiveLockRefusesAnotherWriterUntilReleased)
{
    // The holder keeps the file for one second from our first refusal, then writes and lets go.
    int ready[2];
    int refused[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(refused), 0);
    const std::string dir = m_dir;
    const pid_t holder = startChild([&] {
        ::close(ready[0]);
        ::close(refused[1]);
        auto f = RecordFile::open(dir, "Diag.dat", 72, OpenMode::WriteExclusive);
        if (!f)
            return 10;
        char c = 'x';
        if (::write(ready[1], &c, 1) != 1 || ::read(refused[0], &c, 1) != 1)
            return 11;
        std::this_thread::sleep_for(std::chrono::seconds(1));
        return f->append(std::string(72, 'h')) ? 0 : 12;
    });
    ::close(ready[1]);
    ::close(refused[0]);
    char c;
    ASSERT_EQ(::read(ready[0], &c, 1), 1);
    ::close(ready[0]);

    std::chrono::steady_clock::time_point firstRefusal;
    int refusals = 0;
    FileResult<RecordFile> f = FileStatus{};
    for (;;) {
        // Looked at before the attempt: a process's locks are gone once it has ended.
        const bool holderEnded = testsupport::childHasEnded(holder);
        f = RecordFile::open(m_dir, "DIAG.DAT", 72, OpenMode::WriteExclusive);
        if (f)
            break;
        ASSERT_EQ(f.error(), FileErrc::Locked) << f.status().message;
        ASSERT_FALSE(holderEnded) << "the file stays locked after its holder ended";
        if (++refusals == 1) {
            firstRefusal = std::chrono::steady_clock::now();
            // Telling the holder only after the first refusal means the parent has seen the lock
            // before the one-second wait begins.
            ASSERT_EQ(::write(refused[1], "r", 1), 1);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ::close(refused[1]);
    EXPECT_GE(refusals, 2);
    // Success comes at least a second after the first refusal, so the lock held for the holder's
    // whole sleep.
    EXPECT_GE(std::chrono::steady_clock::now() - firstRefusal, std::chrono::milliseconds(1000));
    // The holder finished its own write before we got in.
    EXPECT_EQ(*f->readAll(), (std::vector<std::string>{std::string(72, 'h')}));
    EXPECT_TRUE(f->append(std::string(72, 'm')));
    EXPECT_EQ(waitChild(holder), 0);
}

TEST_F(RecordFileTest, ALockingReaderNeverSeesAHalfWrittenRecord)
{
    // The writer rewrites records in place (as a retaken diagnostic test does) and appends new
    // ones, until the reader has looked often enough; every record it writes is one letter
    // repeated. Big records make a torn read likely if the locks did not keep readers and
    // writers apart.
    constexpr int kLength = 32 * 1024;
    constexpr int kReads = 200;
    // Two 32 KiB records of 'A' to begin with, so records 1 and 2 exist for the writer's in-place
    // rewrites.
    writeBytes("Diag.dat", std::string(kLength, 'A') + std::string(kLength, 'A'));
    int stop[2];
    ASSERT_EQ(::pipe(stop), 0);
    const std::string dir = m_dir;
    const pid_t writer = startChild([&] {
        ::close(stop[1]);
        ::fcntl(stop[0], F_SETFL, O_NONBLOCK);
        char c;
        for (int i = 1; ::read(stop[0], &c, 1) != 0; ++i) { // until the reader closes the pipe
            const std::string record(kLength, static_cast<char>('A' + i % 26));
            for (;;) {
                auto f = RecordFile::open(dir, "Diag.dat", kLength, OpenMode::WriteExclusive);
                if (f) {
                    // Alternates between records 1 and 2, using letter 'A' + i % 26. Every 20th
                    // round it also appends, so the file grows while it is being read.
                    if (!f->write(i % 2 + 1, record))
                        return 11;
                    if (i % 20 == 0 && !f->append(record))
                        return 12;
                    break;
                }
                if (f.error() != FileErrc::Locked)
                    return 10;
            }
            std::this_thread::sleep_for(std::chrono::microseconds(20)); // let the reader in
        }
        return 0;
    });
    ::close(stop[0]);

    // The writer runs from before the first read to after the last.
    int reads = 0;
    while (reads < kReads) {
        auto f = RecordFile::open(m_dir, "Diag.dat", kLength, OpenMode::ReadDenyWrite);
        if (!f) {
            // Only Locked may refuse the open, and the reader tries again at once.
            ASSERT_EQ(f.error(), FileErrc::Locked);
            continue;
        }
        // The length too is whole records while we hold the shared lock.
        ASSERT_EQ(fs::file_size(f->path()) % kLength, 0u);
        auto all = f->readAll();
        ASSERT_TRUE(all);
        for (std::size_t i = 0; i < all->size(); ++i) {
            const std::string &r = (*all)[i];
            // A record is unmixed when every byte equals its first byte.
            ASSERT_EQ(r.find_first_not_of(r[0]), std::string::npos) << "record " << i + 1 << " is mixed";
        }
        ++reads;
    }
    ::close(stop[1]);
    EXPECT_EQ(waitChild(writer), 0);
}

TEST_F(RecordFileTest, AppendsDuringRepeatedReplacementsAreNotLost)
{
    // Writers that wait while the file is replaced must append to the new file, not to the
    // old one the rename took away.
    constexpr int kWriters = 4;
    constexpr int kRecords = 100;
    const std::string dir = m_dir;
    std::vector<pid_t> children;
    for (int w = 0; w < kWriters; ++w) {
        children.push_back(startChild([&, w] {
            for (int i = 0; i < kRecords; ++i) {
                for (;;) {
                    // Each writer opens, appends one record and closes, 400 records in all.
                    auto f = RecordFile::open(dir, "RECORDS.DAT", 25, OpenMode::WriteExclusive);
                    if (f) {
                        if (!f->append(taggedRecord(w, i)))
                            return 11;
                        break;
                    }
                    if (f.error() != FileErrc::Locked)
                        return 10;
                }
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            }
            return 0;
        }));
    }
    // Meanwhile keep removing a marker record (never written by the writers) through the work
    // file, keeping all the others.
    int replacements = 0;
    std::vector<bool> finished(children.size(), false);
    bool running = true;
    // Loops until every writer has ended and at least 20 replacements have succeeded; Locked
    // refusals are simply retried.
    while (running || replacements < 20) {
        auto kept = removeRecords(m_dir, "RECORDS.DAT", "RECORDS.TMP", 25,
                                  [](const std::string &r) { return r[0] != 'X'; });
        if (kept)
            ++replacements;
        else
            ASSERT_EQ(kept.error(), FileErrc::Locked) << kept.status().message;
        running = false;
        for (std::size_t i = 0; i < children.size(); ++i) {
            if (finished[i])
                continue;
            int status = 0;
            // WNOHANG gives 0 while the child runs. Otherwise the child is reaped here and its
            // status checked once, which is why finished marks it.
            if (::waitpid(children[i], &status, WNOHANG) == 0) {
                running = true;
                continue;
            }
            finished[i] = true;
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        }
    }

    auto f = RecordFile::open(m_dir, "RECORDS.DAT", 25);
    ASSERT_TRUE(f);
    auto all = *f->readAll();
    std::set<std::string> unique(all.begin(), all.end());
    // 400 records, all distinct and all whole.
    EXPECT_EQ(all.size(), std::size_t(kWriters * kRecords));
    EXPECT_EQ(unique.size(), std::size_t(kWriters * kRecords));
    for (const std::string &r : all)
        EXPECT_TRUE(recordIsWhole(r)) << r;
}

// ---- stations replacing one file at once ------------------------------------------------------

namespace {

// A 25-byte record of a given kind and number, e.g. "E01" or "R07", padded with its own letter.
std::string markedRecord(char kind, int number)
{
    // "%c%02d" makes 3 characters plus the NUL. fitField pads them to 20 and five copies of the
    // kind letter bring the record to 25, e.g. "E01", 17 blanks, "EEEEE".
    char buf[8];
    std::snprintf(buf, sizeof buf, "%c%02d", kind, number);
    return fitField(buf, 20) + std::string(5, kind);
}

// Opens for writing, waiting while another process holds the file.
FileResult<RecordFile> openWaiting(const std::string &dir, const std::string &name)
{
    // Any result other than Locked is returned, success or another failure, so the caller sees the
    // real errors.
    for (;;) {
        auto f = RecordFile::open(dir, name, 25, OpenMode::WriteExclusive);
        if (f || f.error() != FileErrc::Locked)
            return f;
        std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
}

} // namespace

TEST_F(RecordFileTest, ProcessesReplacingErasingAndAppendingAtOnceLoseNothing)
{
    // Each round the file holds two records to erase, one record to rewrite and some others.
    // At once: two erasers (each removes its record, leaving the work file as a copy, as the
    // diagnostic erasure does), a process that rewrites its record eight times through the
    // work file (as a retaken test does) and two that append ten records each. Whatever each
    // reported done must be in the file afterwards.
    // Rounds until 40 are done or 12 seconds have passed (the flushes to the disk cost most of
    // the time); on a station without the fix, a round loses records within the first few.
    constexpr int kRounds = 40;
    const std::string dir = m_dir;
    const auto start = std::chrono::steady_clock::now();
    for (int round = 0; round < kRounds; ++round) {
        // At least 10 rounds run before the time limit can end the loop.
        if (round >= 10 && std::chrono::steady_clock::now() - start > std::chrono::seconds(12))
            break;
        SCOPED_TRACE("round " + std::to_string(round));
        // The file begins with E00, R00, K00 to K05 and E01: nine records.
        std::string initial = markedRecord('E', 0) + markedRecord('R', 0);
        for (int k = 0; k < 6; ++k)
            initial += markedRecord('K', k);
        initial += markedRecord('E', 1);
        writeBytes("Diag.dat", initial);

        int go[2];
        ASSERT_EQ(::pipe(go), 0);
        // Each child closes its own write end and waits for end of file, so all five start
        // together when the parent closes both ends.
        const auto waitForGo = [&] {
            ::close(go[1]);
            char c;
            return ::read(go[0], &c, 1) == 0;
        };
        std::vector<pid_t> children;
        for (int e = 0; e < 2; ++e)
            children.push_back(startChild([&, e] {
                if (!waitForGo())
                    return 9;
                const std::string gone = markedRecord('E', e);
                for (;;) {
                    // Each eraser retries while Locked and keeps the work file, as the diagnostic
                    // erasure does.
                    auto kept = removeRecords(dir, "Diag.dat", "Diag.TMP", 25,
                                              [&](const std::string &r) { return r != gone; },
                                              ReplaceOptions{.keepWorkFile = true});
                    if (kept)
                        return 0;
                    if (kept.error() != FileErrc::Locked)
                        return 10;
                    std::this_thread::sleep_for(std::chrono::microseconds(50));
                }
            }));
        children.push_back(startChild([&] {
            if (!waitForGo())
                return 9;
            // Eight times: open, read all, change the R record to R k, and write everything back
            // through the work file while still holding the lock, so R ends as R08.
            for (int k = 1; k <= 8; ++k) {
                auto f = openWaiting(dir, "Diag.dat");
                if (!f)
                    return 20;
                auto all = f->readAll();
                if (!all)
                    return 21;
                auto mine = std::find_if(all->begin(), all->end(),
                                         [](const std::string &r) { return r[0] == 'R'; });
                if (mine == all->end())
                    return 22;
                *mine = markedRecord('R', k);
                if (!replaceOpenRecords(*f, dir, "Diag.dat", "Diag.TMP", *all))
                    return 23;
            }
            return 0;
        }));
        for (int a = 0; a < 2; ++a)
            children.push_back(startChild([&, a] {
                if (!waitForGo())
                    return 9;
                for (int i = 0; i < 10; ++i) {
                    auto f = openWaiting(dir, "Diag.dat");
                    if (!f || !f->append(taggedRecord(a, i)))
                        return 30;
                }
                return 0;
            }));
        ::close(go[0]);
        ::close(go[1]);
        for (pid_t pid : children)
            ASSERT_EQ(waitChild(pid), 0);

        // The six K records, R08 and the 20 appended records must be there, and both E records
        // gone. Both lists are sorted because the appends and replacements interleave differently
        // in each round.
        std::vector<std::string> expected;
        for (int k = 0; k < 6; ++k)
            expected.push_back(markedRecord('K', k));
        expected.push_back(markedRecord('R', 8));
        for (int a = 0; a < 2; ++a)
            for (int i = 0; i < 10; ++i)
                expected.push_back(taggedRecord(a, i));
        auto f = RecordFile::open(dir, "Diag.dat", 25, OpenMode::ReadDenyWrite);
        ASSERT_TRUE(f);
        std::vector<std::string> all = *f->readAll();
        std::sort(all.begin(), all.end());
        std::sort(expected.begin(), expected.end());
        ASSERT_EQ(all, expected);
    }
}

// ---- a full disk ------------------------------------------------------------------------------

TEST_F(RecordFileTest, AReplacementOnAFullDiskChangesNothingAndLeavesNoWorkFile)
{
    // Ten records of which one is removed: a copy of the rest is 225 bytes.
    std::string before;
    for (int k = 0; k < 10; ++k)
        before += markedRecord('K', k);
    const std::string gone = markedRecord('K', 4);
    // room is what the disk may take. The kept copy is 225 bytes, and with keepWorkFile a second
    // 225-byte copy is needed, 450 in all. 224 and 449 are each one byte short and must fail with
    // DiskFull, leaving the original and no work file.
    struct Case {
        long long room;
        bool keepWorkFile;
        bool replaced;
    } cases[] = {
        {0, false, false},   {224, false, false}, {225, false, true},
        {225, true, false}, // room for the kept copy but not for the one renamed
        {449, true, false},  {450, true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.room) + (c.keepWorkFile ? " kept" : ""));
        for (const auto &entry : fs::directory_iterator(m_dir))
            fs::remove(entry.path());
        writeBytes("RECORDS.DAT", before);
        setDiskRoomForTests(c.room);
        auto kept = removeRecords(m_dir, "RECORDS.DAT", "RECORDS.TMP", 25,
                                  [&](const std::string &r) { return r != gone; },
                                  ReplaceOptions{.keepWorkFile = c.keepWorkFile});
        // The room is reset at once, so the checks that follow and the next case run without the
        // limit.
        setDiskRoomForTests(std::nullopt);
        if (c.replaced) {
            ASSERT_TRUE(kept) << kept.status().message;
            EXPECT_EQ(fs::file_size(path("RECORDS.DAT")), 225u);
            EXPECT_EQ(fs::exists(path("RECORDS.TMP")), c.keepWorkFile);
        } else {
            EXPECT_EQ(kept.error(), FileErrc::DiskFull);
            EXPECT_EQ(kept.status().description(), "Disk full");
            EXPECT_EQ(bytesOf("RECORDS.DAT"), before);
            EXPECT_EQ(namesInFolder(), (std::set<std::string>{"RECORDS.DAT"}));
        }
    }
}

TEST_F(RecordFileTest, AnAppendOnAFullDiskSaysDiskFullAndLeavesNoPartialRecord)
{
    // Each room is smaller than the 72-byte record, so the append must fail with DiskFull and the
    // file keep its one record.
    for (const long long room : {0LL, 1LL, 24LL}) {
        SCOPED_TRACE(room);
        writeBytes("Diag.dat", std::string(72, 'a'));
        auto f = RecordFile::open(m_dir, "Diag.dat", 72, OpenMode::WriteExclusive);
        ASSERT_TRUE(f);
        setDiskRoomForTests(room);
        auto n = f->append(std::string(72, 'b'));
        setDiskRoomForTests(std::nullopt);
        EXPECT_EQ(n.error(), FileErrc::DiskFull);
        EXPECT_EQ(n.status().description(), "Disk full");
        EXPECT_EQ(bytesOf("Diag.dat"), std::string(72, 'a'));
    }
}

// ---- the size bound ---------------------------------------------------------------------------

TEST_F(RecordFileTest, AnAppendThatWouldCrossTheSizeBoundIsRefused)
{
    // A sparse file one record short of the bound: the last record that fits goes in, the
    // next is refused, and the file stays readable.
    writeBytes("RECORDS.DAT", "");
    // last is the largest multiple of 25 not above the bound. The file starts one record short of
    // it, so exactly one append fits.
    const long long last = MaxRecordFileBytes / 25 * 25;
    fs::resize_file(path("RECORDS.DAT"), static_cast<std::uintmax_t>(last - 25));
    auto f = RecordFile::open(m_dir, "RECORDS.DAT", 25, OpenMode::WriteExclusive);
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->append(std::string(25, 'x')));
    auto refused = f->append(std::string(25, 'y'));
    EXPECT_EQ(refused.error(), FileErrc::TooLarge);
    EXPECT_EQ(static_cast<long long>(fs::file_size(path("RECORDS.DAT"))), last);
    // The record just appended has number last / 25.
    EXPECT_EQ(*f->read(static_cast<int>(last / 25)), std::string(25, 'x'));
    EXPECT_TRUE(f->scan([](std::string_view) {}));
}

// ---- links, pipes and folders -------------------------------------------------------------------

TEST_F(RecordFileTest, AWorkFileThatIsALinkIsReplacedNotFollowed)
{
    // Someone who may write the folder puts links where the work files go, pointing outside.
    const std::string outside = m_dir + "-outside";
    ASSERT_TRUE(fs::create_directory(outside));
    {
        std::ofstream(outside + "/victim") << "precious";
    }
    for (const bool keep : {false, true}) {
        SCOPED_TRACE(keep);
        writeBytes("RECORDS.DAT", markedRecord('K', 1) + markedRecord('K', 2));
        // Removes the links left by the previous pass, because create_symlink fails when the name
        // already exists.
        fs::remove(path("RECORDS.TMP"));
        fs::remove(path("RECORDS.TMP.NEW"));
        // The work file and its .NEW name both point outside the folder; the replacement must
        // neither write the target nor create the missing one.
        fs::create_symlink(outside + "/victim", path("RECORDS.TMP"));
        fs::create_symlink(outside + "/new", path("RECORDS.TMP.NEW"));
        auto kept = removeRecords(m_dir, "RECORDS.DAT", "RECORDS.TMP", 25,
                                  [](const std::string &r) { return r[2] == '1'; },
                                  ReplaceOptions{.keepWorkFile = keep});
        ASSERT_TRUE(kept) << kept.status().message;
        EXPECT_EQ(bytesOf("RECORDS.DAT"), markedRecord('K', 1));
        EXPECT_FALSE(fs::is_symlink(path("RECORDS.DAT")));
        // symlink_status looks at the name itself, so a link to a regular file would not pass this
        // check.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(path("RECORDS.DAT"))));
        if (keep) {
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(path("RECORDS.TMP"))));
            EXPECT_EQ(bytesOf("RECORDS.TMP"), markedRecord('K', 1));
        }
        std::ifstream in(outside + "/victim");
        std::string text;
        in >> text;
        EXPECT_EQ(text, "precious");
        EXPECT_FALSE(fs::exists(outside + "/new"));
    }
    fs::remove_all(outside);
}

TEST_F(RecordFileTest, ARecordsFileThatIsNotARegularFileIsRefusedWithoutWaiting)
{
    // Each opening mode, on a link, a pipe nobody writes to, and a folder. A pipe would block an
    // opening that waits for its other end: the child is stopped by an alarm if it hangs.
    writeBytes("real.dat", std::string(25, 'r'));
    fs::create_symlink(path("real.dat"), path("link.dat"));
    ASSERT_EQ(::mkfifo(path("pipe.dat").c_str(), 0666), 0);
    fs::create_directory(path("folder.dat"));
    const std::string dir = m_dir;
    for (const std::string name : {"link.dat", "pipe.dat", "folder.dat"}) {
        SCOPED_TRACE(name);
        const int rc = runChild([&] {
            ::alarm(5);
            const OpenMode modes[] = {OpenMode::Shared, OpenMode::ReadShared,
                                      OpenMode::ReadDenyWrite, OpenMode::WriteExclusive};
            for (const OpenMode mode : modes) {
                for (const Create create : {Create::IfMissing, Create::Never}) {
                    auto f = RecordFile::open(dir, name, 25, mode, create);
                    // The return code tells which mode failed.
                    if (f.error() != FileErrc::NotAFile)
                        return 10 + static_cast<int>(mode);
                    if (f.status().description().find("not a regular file") == std::string::npos)
                        return 20;
                }
            }
            // removeRecords and truncate refuse too. Afterwards no WORK.TMP exists, and the link
            // and the file it points to are unchanged.
            if (removeRecords(dir, name, "WORK.TMP", 25, [](const std::string &) { return true; })
                    .error() != FileErrc::NotAFile)
                return 30;
            if (RecordFile::truncate(dir, name).code != FileErrc::NotAFile)
                return 31;
            return 0;
        });
        EXPECT_EQ(rc, 0);
    }
    EXPECT_EQ(bytesOf("real.dat"), std::string(25, 'r'));
    EXPECT_TRUE(fs::is_symlink(path("link.dat")));
    EXPECT_FALSE(fs::exists(path("WORK.TMP")));
}
