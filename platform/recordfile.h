#pragma once

// Record files: flat files of fixed-length Windows-1252 text records, addressed by record number
// from 1, with no header and no separators. The record count is the file length divided by the
// record length; bytes at the end that make no whole record are ignored by every reader and are
// overwritten by the next append.
//
// Callers open a file for one operation and close it again, so opening is one open(2) plus, when
// asked for, one fcntl lock. Locks are open-file-description locks (per open file, not per
// process), so two opens inside one process exclude each other exactly as two stations sharing a
// records folder do. Failing to get a lock is its own error, so that writers can retry.
//
// Errors are values: nothing here throws.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

enum class FileErrc {
    Ok = 0,
    NotFound,         // the file (or its folder) does not exist and was not to be created
    Locked,           // another opener holds a lock that conflicts with ours
    PermissionDenied, // the folder or the file may not be read or written
    DiskFull,         // no room (or the file size limit) while writing
    ShortWrite,       // a write stopped part-way; nothing partial was left behind
    BadName,          // not a plain file name (path separators, "..", empty)
    BadRecordLength,  // record length below 1, or a record of the wrong length
    OutOfRange,       // record number outside 1 .. count (+ 1 for writing)
    TooLarge,         // larger than any class's records could be (MaxRecordFileBytes)
    NotAFile,         // a link, a pipe, a device or a folder where a records file should be
    IoError,          // any other failure of the system
};

// No class, nor all the classes of a network installation together, writes records files near
// this size; a larger file is damaged (or not a records file at all) and is refused rather than
// read into memory. A write that would take a file past it is refused too, so that a file that
// was readable stays readable.
inline constexpr long long MaxRecordFileBytes = 64LL * 1024 * 1024;

// Tests: from now on at most `bytes` more bytes fit on the disk for record files and work files,
// as on a disk that is nearly full (a write past it stores what fits, then fails with ENOSPC);
// nullopt gives the disk its room back.
void setDiskRoomForTests(std::optional<long long> bytes);

struct FileStatus {
    FileErrc code = FileErrc::Ok;
    int sysError = 0;    // errno of the failing call, 0 when there was none
    std::string message; // for a person: what failed, on which file

    bool ok() const { return code == FileErrc::Ok; }
    explicit operator bool() const { return ok(); }

    // The error number and description the program shows in its messages ("Error message: 70 -
    // Permission denied"), in the numbering its users know.
    int errorNumber() const;
    std::string description() const;

    static FileStatus success() { return {}; }
};

// A value or the reason there is none.
template <class T>
class FileResult {
public:
    FileResult(T value) : m_value(std::move(value)) {}
    FileResult(FileStatus status) : m_status(std::move(status)) {}

    bool ok() const { return m_value.has_value(); }
    explicit operator bool() const { return ok(); }
    const FileStatus &status() const { return m_status; }
    FileErrc error() const { return m_status.code; }

    T &value() { return *m_value; }
    const T &value() const { return *m_value; }
    T &operator*() { return *m_value; }
    const T &operator*() const { return *m_value; }
    T *operator->() { return &*m_value; }
    const T *operator->() const { return &*m_value; }

private:
    std::optional<T> m_value;
    FileStatus m_status;
};

// How a file is opened, after the sharing modes of the original program:
enum class OpenMode {
    Shared,         // read and write, no lock: the single-user readers and the roster routines
    ReadShared,     // read only, no lock: the logins reading the network rosters
    ReadDenyWrite,  // read only, shared lock: no writer may hold the file while we read it
    WriteExclusive, // read and write, exclusive lock: the record writers
};

enum class Create { IfMissing, Never };

// Copies text into a field of `width` bytes, padded with blanks or cut (a fixed-length field).
std::string fitField(const std::string &text, int width);

// True for a plain file name: not empty, no '/', '\\' or NUL, not "." or "..".
bool isPlainFileName(const std::string &name);

// The path of `name` in `folder`, matched without regard to (ASCII) case: an exact spelling wins,
// otherwise the first matching entry in byte order; nullopt when there is none (or the name is
// not a plain file name).
std::optional<std::string> findFile(const std::string &folder, const std::string &name);

// The path a file of that name has or would get: the existing spelling, else `name` itself.
std::string filePath(const std::string &folder, const std::string &name);

class RecordFile {
public:
    // Opens `name` in `folder` with records of `recordLength` bytes. A missing file is created
    // empty, with the given spelling, unless `create` is Never (the original's random-access
    // open creates files, reading ones included). Modes with a lock give Locked at once when
    // another opener holds a conflicting lock: they never wait. Only a regular file is opened:
    // a symbolic link, a pipe, a device or a folder of that name gives NotAFile, without
    // following the link and without waiting for a pipe's other end.
    static FileResult<RecordFile> open(const std::string &folder, const std::string &name,
                                       int recordLength, OpenMode mode = OpenMode::Shared,
                                       Create create = Create::IfMissing);

    // "Open for output": creates the file or empties it, under an exclusive lock so that a
    // writer in the middle of an append is not cut short. The file is closed again.
    static FileStatus truncate(const std::string &folder, const std::string &name,
                               OpenMode mode = OpenMode::WriteExclusive);

    RecordFile() = default;
    RecordFile(RecordFile &&other) noexcept;
    RecordFile &operator=(RecordFile &&other) noexcept;
    RecordFile(const RecordFile &) = delete;
    RecordFile &operator=(const RecordFile &) = delete;
    ~RecordFile();

    bool isOpen() const { return m_fd >= 0; }
    const std::string &path() const { return m_path; }
    int recordLength() const { return m_recordLength; }
    OpenMode mode() const { return m_mode; }

    // Whole records in the file now.
    FileResult<int> count() const;
    // Record `number` (1 .. count).
    FileResult<std::string> read(int number) const;
    // Every whole record, in file order, read in one go. A file above MaxRecordFileBytes gives
    // TooLarge without being read.
    FileResult<std::vector<std::string>> readAll() const;
    // Calls visit(record) for every whole record in file order, reading the file in pieces of a
    // bounded size; the views are valid only during the call. TooLarge as readAll.
    FileStatus scan(const std::function<void(std::string_view record)> &visit) const;
    // Writes `record` (exactly recordLength bytes) as record `number` (1 .. count + 1); count + 1
    // goes directly after the last whole record, over any partial tail.
    FileStatus write(int number, const std::string &record);
    // Writes `record` after the last whole record; gives its record number.
    FileResult<int> append(const std::string &record);
    // Empties the file (open for output on an open file).
    FileStatus clear();
    // Flushes to the disk (fsync).
    FileStatus flush();
    // Closes the file and releases its lock; also done by the destructor.
    void close();

private:
    RecordFile(int fd, std::string path, int recordLength, OpenMode mode);
    FileResult<long long> boundedSize() const;
    FileStatus writeAt(long long offset, const std::string &record, long long oldLength);

    int m_fd = -1;
    std::string m_path;
    int m_recordLength = 0;
    OpenMode m_mode = OpenMode::Shared;
};

// Replaces the whole contents of `name` by `records` through the work file `workName` (the
// program gives it, "RECORDS.TMP"): the work file is created afresh (a stale one, or a link in
// its place, is removed first, never followed), written and flushed, then renamed over the
// original in one step and the folder is flushed, so that the original is at every moment either
// the old or the new file. The original is held under an exclusive lock from before the caller
// read it until after the rename; RecordFile::open checks that the file it locked is still the
// one of that name, so a writer that was waiting goes on to the new file. Nothing is written
// after the rename: the lock no longer covers the name then. When any step fails, the original
// stays as it was and no work file is left. With keepWorkFile the work file stays afterwards,
// holding the same records, as the original program leaves it: it is written as a copy before
// the rename, and the copy that is renamed goes through `workName` + ".NEW".
struct ReplaceOptions {
    bool keepWorkFile = false;
};
FileStatus replaceRecords(const std::string &folder, const std::string &name,
                          const std::string &workName, int recordLength,
                          const std::vector<std::string> &records, ReplaceOptions options = {});

// The same replacement for a file the caller already holds open under an exclusive lock (mode
// WriteExclusive), so that reading the records, changing them and replacing the file are one
// step for the other stations. `file` stays open on the replaced (old) file; close it soon,
// since writers waiting for its lock go on to the new file only then.
FileStatus replaceOpenRecords(RecordFile &file, const std::string &folder, const std::string &name,
                              const std::string &workName, const std::vector<std::string> &records,
                              ReplaceOptions options = {});

// Keeps the records of `name` for which keep(record) is true, in their order, and replaces the
// file by them as replaceRecords does; reading and replacing happen under one exclusive lock.
// Gives the number of records kept.
FileResult<int> removeRecords(const std::string &folder, const std::string &name,
                              const std::string &workName, int recordLength,
                              const std::function<bool(const std::string &)> &keep,
                              ReplaceOptions options = {});

} // namespace platform
