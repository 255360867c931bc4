// Record files on POSIX: open(2), pread/pwrite of whole records, fcntl locks on the open file.

#include "platform/recordfile.h"

#include <algorithm>
#include <chrono>
#include <cerrno>
#include <cstring>
#include <iterator>
#include <thread>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

std::string joinPath(const std::string &folder, const std::string &name)
{
    if (folder.empty())
        return name;
    if (folder.back() == '/')
        return folder + name;
    return folder + '/' + name;
}

std::string folderOrDot(const std::string &folder) { return folder.empty() ? "." : folder; }

unsigned char asciiLower(unsigned char c) { return (c >= 'A' && c <= 'Z') ? c + ('a' - 'A') : c; }

bool sameIgnoringCase(const std::string &a, const std::string &b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (asciiLower(static_cast<unsigned char>(a[i])) != asciiLower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

FileStatus fromErrno(int err, const std::string &what, const std::string &path)
{
    FileStatus s;
    s.sysError = err;
    switch (err) {
    case ENOENT:
    case ENOTDIR:
        s.code = FileErrc::NotFound;
        break;
    case EACCES:
    case EPERM:
    case EROFS:
        s.code = FileErrc::PermissionDenied;
        break;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        s.code = FileErrc::DiskFull;
        break;
    case ELOOP:  // O_NOFOLLOW met a symbolic link
    case ENXIO:  // a pipe with nobody at its other end, a device that is not there
    case EISDIR:
        s.code = FileErrc::NotAFile;
        break;
    default:
        s.code = FileErrc::IoError;
        break;
    }
    s.message = what + " " + path + ": " + std::strerror(err);
    return s;
}

FileStatus failure(FileErrc code, const std::string &message, int err = 0)
{
    FileStatus s;
    s.code = code;
    s.sysError = err;
    s.message = message;
    return s;
}

bool isReadOnly(OpenMode mode) { return mode == OpenMode::ReadShared || mode == OpenMode::ReadDenyWrite; }

// Open-file-description locks belong to the open file, so two opens in one process exclude each
// other. Where the kernel or the file system (some network file systems) refuses them, the
// process-wide kind still keeps other processes and stations out.
int setLock(int fd, short type)
{
    struct flock fl;
    std::memset(&fl, 0, sizeof fl);
    fl.l_type = type;
    fl.l_whence = SEEK_SET;
    fl.l_start = 0;
    fl.l_len = 0; // the whole file, however long it grows
#ifdef F_OFD_SETLK
    if (::fcntl(fd, F_OFD_SETLK, &fl) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOLCK)
        return -1;
    std::memset(&fl, 0, sizeof fl);
    fl.l_type = type;
    fl.l_whence = SEEK_SET;
#endif
    return ::fcntl(fd, F_SETLK, &fl);
}

// Reads exactly `size` bytes at `offset` unless the file ends first; gives the bytes read or -1.
long long preadFull(int fd, char *buffer, std::size_t size, long long offset)
{
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::pread(fd, buffer + done, size - done, static_cast<off_t>(offset + done));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return -1;
        }
        if (n == 0)
            break;
        done += static_cast<std::size_t>(n);
    }
    return static_cast<long long>(done);
}

bool noRoom(int err) { return err == ENOSPC || err == EDQUOT || err == EFBIG; }

// The room the tests leave on the disk; -1 for all the disk has.
long long diskRoomForTests = -1;

// Writes all of `size` bytes at `offset`; gives the bytes written before a failure (errno set)
// or `size`.
std::size_t pwriteFull(int fd, const char *buffer, std::size_t size, long long offset, int &err)
{
    std::size_t done = 0;
    err = 0;
    while (done < size) {
        std::size_t want = size - done;
        if (diskRoomForTests >= 0) {
            want = static_cast<std::size_t>(std::min<long long>(static_cast<long long>(want), diskRoomForTests));
            if (want == 0) {
                err = ENOSPC;
                return done;
            }
        }
        const ssize_t n = ::pwrite(fd, buffer + done, want, static_cast<off_t>(offset + done));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            err = errno;
            return done;
        }
        if (n == 0) {
            err = EIO;
            return done;
        }
        if (diskRoomForTests >= 0)
            diskRoomForTests -= n;
        done += static_cast<std::size_t>(n);
    }
    return done;
}

long long fileSize(int fd)
{
    struct stat st;
    if (::fstat(fd, &st) != 0)
        return -1;
    return static_cast<long long>(st.st_size);
}

// Creating a file is serialised among the programs that share a folder, so that two spellings
// of one name are never created side by side: whoever comes second finds the first one's file.
// Where the file system has no locks on folders, the check after creating (below) still catches
// most such races.
class FolderLock {
public:
    explicit FolderLock(const std::string &folder)
        : m_fd(::open(folderOrDot(folder).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {
        if (m_fd < 0)
            return;
        while (::flock(m_fd, LOCK_EX) != 0) {
            if (errno != EINTR) {
                ::close(m_fd);
                m_fd = -1;
                return;
            }
        }
    }
    ~FolderLock()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FolderLock(const FolderLock &) = delete;
    FolderLock &operator=(const FolderLock &) = delete;

private:
    int m_fd = -1;
};

// True when the folder holds a file whose name matches `name` without regard to case but is
// spelled otherwise.
bool otherSpellingExists(const std::string &folder, const std::string &name)
{
    DIR *dir = ::opendir(folderOrDot(folder).c_str());
    if (!dir)
        return false;
    bool found = false;
    while (const dirent *entry = ::readdir(dir)) {
        const std::string candidate = entry->d_name;
        if (candidate != name && sameIgnoringCase(candidate, name)) {
            found = true;
            break;
        }
    }
    ::closedir(dir);
    return found;
}

FileStatus syncFolder(const std::string &folder)
{
    const std::string dir = folderOrDot(folder);
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return fromErrno(errno, "Cannot open folder", dir);
    FileStatus s;
    if (::fsync(fd) != 0 && errno != EINVAL)
        s = fromErrno(errno, "Cannot flush folder", dir);
    ::close(fd);
    return s;
}

// Creates the file at `path` afresh holding `bytes`, flushed; it gets the permission bits `mode`
// (those of the file it will replace). Whatever has that name is removed first (a work file left
// by a program that was killed, or a link someone put there): the file is never opened through
// a link, nor is an existing file written. When writing fails the file is removed again, so no
// partial file is left.
FileStatus writeNewFile(const std::string &path, const std::string &bytes, mode_t mode)
{
    if (::unlink(path.c_str()) != 0 && errno != ENOENT)
        return fromErrno(errno, "Cannot remove the old work file", path);
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0)
        return fromErrno(errno, "Cannot create", path);
    ::fchmod(fd, mode); // best effort: the folder's owner may differ from ours
    int err = 0;
    const std::size_t written = pwriteFull(fd, bytes.data(), bytes.size(), 0, err);
    FileStatus s;
    if (written != bytes.size())
        s = fromErrno(err, "Cannot write", path);
    else if (::fsync(fd) != 0)
        s = fromErrno(errno, "Cannot flush", path);
    ::close(fd);
    if (!s.ok())
        ::unlink(path.c_str());
    return s;
}

// The body of a replacement, with the original open under its exclusive lock since before its
// records were read. The lock covers the file the name points to only until the rename: after
// it another station may lock the new file and write its own work file, so nothing here touches
// a file of the folder after the rename.
FileStatus replaceLockedFile(RecordFile &original, const std::string &folder, const std::string &name,
                         const std::string &workName, const std::vector<std::string> &records,
                         ReplaceOptions options)
{
    if (!isPlainFileName(workName) || sameIgnoringCase(workName, name))
        return failure(FileErrc::BadName, "Not a usable work file name: " + workName);
    const int length = original.recordLength();
    std::string bytes;
    bytes.reserve(records.size() * static_cast<std::size_t>(length));
    for (const std::string &r : records) {
        if (static_cast<int>(r.size()) != length)
            return failure(FileErrc::BadRecordLength,
                           "A record of " + std::to_string(r.size()) + " bytes for a file of "
                               + std::to_string(length) + "-byte records: " + original.path());
        bytes += r;
    }
    if (static_cast<long long>(bytes.size()) > MaxRecordFileBytes)
        return failure(FileErrc::TooLarge, "The records would not fit in one records file: "
                                               + original.path());

    mode_t mode = 0666;
    struct stat st;
    if (::lstat(original.path().c_str(), &st) == 0)
        mode = st.st_mode & 07777;

    const std::string workPath = filePath(folder, workName);
    // With the work file kept, the file that is renamed is a second copy.
    const std::string newPath = options.keepWorkFile ? workPath + ".NEW" : workPath;
    FileStatus s = writeNewFile(workPath, bytes, mode);
    if (s.ok() && newPath != workPath)
        s = writeNewFile(newPath, bytes, mode);
    if (s.ok() && ::rename(newPath.c_str(), original.path().c_str()) != 0)
        s = fromErrno(errno, "Cannot replace", original.path());
    if (!s.ok()) {
        // The original is as it was: a kept work file would tell of records it does not hold.
        ::unlink(newPath.c_str());
        ::unlink(workPath.c_str());
        return s;
    }
    return syncFolder(folder);
}

} // namespace

// ---- FileStatus ---------------------------------------------------------------------------------

int FileStatus::errorNumber() const
{
    switch (code) {
    case FileErrc::Ok: return 0;
    case FileErrc::NotFound: return 53;
    case FileErrc::Locked: return 70;
    case FileErrc::PermissionDenied: return 75;
    case FileErrc::DiskFull: return 61;
    case FileErrc::ShortWrite: return 57;
    case FileErrc::BadName: return 52;
    case FileErrc::BadRecordLength: return 59;
    case FileErrc::OutOfRange: return 63;
    case FileErrc::TooLarge: return 7;
    case FileErrc::NotAFile: return 75;
    case FileErrc::IoError: return 57;
    }
    return 57;
}

std::string FileStatus::description() const
{
    switch (code) {
    case FileErrc::Ok: return {};
    case FileErrc::NotFound: return "File not found";
    case FileErrc::Locked: return "Permission denied";
    case FileErrc::PermissionDenied: return "Path/File access error";
    case FileErrc::DiskFull: return "Disk full";
    case FileErrc::ShortWrite: return "Device I/O error";
    case FileErrc::BadName: return "Bad file name or number";
    case FileErrc::BadRecordLength: return "Bad record length";
    case FileErrc::OutOfRange: return "Bad record number";
    case FileErrc::TooLarge: return "File too large to be a records file";
    case FileErrc::NotAFile: return "Path/File access error (not a regular file)";
    case FileErrc::IoError: return "Device I/O error";
    }
    return "Device I/O error";
}

void setDiskRoomForTests(std::optional<long long> bytes)
{
    diskRoomForTests = bytes ? std::max<long long>(0, *bytes) : -1;
}

// ---- names --------------------------------------------------------------------------------------

std::string fitField(const std::string &text, int width)
{
    if (width <= 0)
        return {};
    std::string out = text.substr(0, static_cast<std::size_t>(width));
    out.resize(static_cast<std::size_t>(width), ' ');
    return out;
}

bool isPlainFileName(const std::string &name)
{
    if (name.empty() || name == "." || name == "..")
        return false;
    return name.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

std::optional<std::string> findFile(const std::string &folder, const std::string &name)
{
    if (!isPlainFileName(name))
        return std::nullopt;
    // The exact spelling costs one stat and wins over other spellings.
    const std::string exact = joinPath(folder, name);
    struct stat st;
    if (::lstat(exact.c_str(), &st) == 0)
        return exact;

    DIR *dir = ::opendir(folderOrDot(folder).c_str());
    if (!dir)
        return std::nullopt;
    std::optional<std::string> best;
    while (const dirent *entry = ::readdir(dir)) {
        const std::string candidate = entry->d_name;
        if (sameIgnoringCase(candidate, name) && (!best || candidate < *best))
            best = candidate;
    }
    ::closedir(dir);
    if (!best)
        return std::nullopt;
    return joinPath(folder, *best);
}

std::string filePath(const std::string &folder, const std::string &name)
{
    if (auto found = findFile(folder, name))
        return *found;
    return joinPath(folder, name);
}

// ---- RecordFile ---------------------------------------------------------------------------------

RecordFile::RecordFile(int fd, std::string path, int recordLength, OpenMode mode)
    : m_fd(fd), m_path(std::move(path)), m_recordLength(recordLength), m_mode(mode)
{
}

RecordFile::RecordFile(RecordFile &&other) noexcept
    : m_fd(std::exchange(other.m_fd, -1)), m_path(std::move(other.m_path)),
      m_recordLength(other.m_recordLength), m_mode(other.m_mode)
{
}

RecordFile &RecordFile::operator=(RecordFile &&other) noexcept
{
    if (this != &other) {
        close();
        m_fd = std::exchange(other.m_fd, -1);
        m_path = std::move(other.m_path);
        m_recordLength = other.m_recordLength;
        m_mode = other.m_mode;
    }
    return *this;
}

RecordFile::~RecordFile() { close(); }

void RecordFile::close()
{
    if (m_fd >= 0) {
        ::close(m_fd); // releases the lock with the open file
        m_fd = -1;
    }
}

FileResult<RecordFile> RecordFile::open(const std::string &folder, const std::string &name,
                                        int recordLength, OpenMode mode, Create create)
{
    if (!isPlainFileName(name))
        return failure(FileErrc::BadName, "Not a plain file name: " + name);
    if (recordLength < 1)
        return failure(FileErrc::BadRecordLength, "Record length " + std::to_string(recordLength));

    // Never through a link, and without waiting for the other end of a pipe: whatever is not a
    // regular file is refused below.
    int flags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | (isReadOnly(mode) ? O_RDONLY : O_RDWR);
    if (create == Create::IfMissing)
        flags |= O_CREAT;

    // A replacement renames a new file over the old one while we may be waiting for its lock:
    // the lock we got must be on the file that has the name now, else we open again.
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::optional<std::string> found = findFile(folder, name);
        std::optional<FolderLock> creationLock;
        if (!found && create == Create::IfMissing) {
            creationLock.emplace(folder);
            found = findFile(folder, name); // it may have been created meanwhile
        }
        const std::string path = found ? *found : joinPath(folder, name);
        const bool creating = !found && create == Create::IfMissing;
        const int fd = ::open(path.c_str(), creating ? flags | O_EXCL : flags, 0666);
        if (fd < 0) {
            if (creating && errno == EEXIST)
                continue; // created by someone else just now: look it up again
            if (errno == ELOOP)
                return failure(FileErrc::NotAFile, "A link, not a records file: " + path, ELOOP);
            return fromErrno(errno, "Cannot open", path);
        }
        if (creating && otherSpellingExists(folder, name) && fileSize(fd) == 0) {
            // Another program created the file under another spelling at the same moment: we
            // give way while ours is still empty, so that both end up using one file. (If both
            // give way, both try again after a pause of their own length.)
            ::unlink(path.c_str());
            ::close(fd);
            std::this_thread::sleep_for(std::chrono::microseconds(100 + (::getpid() % 13) * 100));
            continue;
        }

        struct stat opened;
        if (::fstat(fd, &opened) != 0) {
            const int err = errno;
            ::close(fd);
            return fromErrno(err, "Cannot examine", path);
        }
        if (!S_ISREG(opened.st_mode)) {
            ::close(fd);
            return failure(FileErrc::NotAFile, "Not a regular file: " + path);
        }
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);

        if (mode == OpenMode::ReadDenyWrite || mode == OpenMode::WriteExclusive) {
            const short type = mode == OpenMode::WriteExclusive ? F_WRLCK : F_RDLCK;
            if (setLock(fd, type) != 0) {
                const int err = errno;
                ::close(fd);
                if (err == EAGAIN || err == EACCES)
                    return failure(FileErrc::Locked, "In use by another program: " + path, err);
                return fromErrno(err, "Cannot lock", path);
            }
            struct stat named;
            const bool gone = ::lstat(path.c_str(), &named) != 0;
            if (gone || named.st_ino != opened.st_ino || named.st_dev != opened.st_dev) {
                ::close(fd);
                if (gone && create == Create::Never)
                    return failure(FileErrc::NotFound, "Removed while opening: " + path, ENOENT);
                continue;
            }
        }
        return RecordFile(fd, path, recordLength, mode);
    }
    return failure(FileErrc::IoError, "The file kept being replaced: " + joinPath(folder, name));
}

FileStatus RecordFile::truncate(const std::string &folder, const std::string &name, OpenMode mode)
{
    if (isReadOnly(mode))
        return failure(FileErrc::PermissionDenied, "Emptying needs write access: " + name);
    auto file = open(folder, name, 1, mode);
    if (!file)
        return file.status();
    return file->clear();
}

FileResult<int> RecordFile::count() const
{
    if (m_fd < 0)
        return failure(FileErrc::IoError, "File not open");
    const long long size = fileSize(m_fd);
    if (size < 0)
        return fromErrno(errno, "Cannot measure", m_path);
    return static_cast<int>(size / m_recordLength);
}

FileResult<std::string> RecordFile::read(int number) const
{
    auto n = count();
    if (!n)
        return n.status();
    if (number < 1 || number > *n)
        return failure(FileErrc::OutOfRange, "Record " + std::to_string(number) + " of "
                                                 + std::to_string(*n) + " in " + m_path);
    std::string record(static_cast<std::size_t>(m_recordLength), '\0');
    const long long offset = static_cast<long long>(number - 1) * m_recordLength;
    const long long got = preadFull(m_fd, record.data(), record.size(), offset);
    if (got < 0)
        return fromErrno(errno, "Cannot read", m_path);
    if (got != m_recordLength)
        return failure(FileErrc::OutOfRange, "Record " + std::to_string(number) + " is gone from " + m_path);
    return record;
}

// The file's length, refused when it is beyond any records file.
FileResult<long long> RecordFile::boundedSize() const
{
    if (m_fd < 0)
        return failure(FileErrc::IoError, "File not open");
    const long long size = fileSize(m_fd);
    if (size < 0)
        return fromErrno(errno, "Cannot measure", m_path);
    if (size > MaxRecordFileBytes)
        return failure(FileErrc::TooLarge, "A file of " + std::to_string(size)
                                               + " bytes is no records file: " + m_path);
    return size;
}

FileResult<std::vector<std::string>> RecordFile::readAll() const
{
    auto size = boundedSize();
    if (!size)
        return size.status();
    const std::size_t length = static_cast<std::size_t>(m_recordLength);
    std::string bytes(static_cast<std::size_t>(*size) / length * length, '\0');
    const long long got = preadFull(m_fd, bytes.data(), bytes.size(), 0);
    if (got < 0)
        return fromErrno(errno, "Cannot read", m_path);
    // A file that shrank meanwhile gives the whole records it still has.
    const std::size_t whole = static_cast<std::size_t>(got) / length;
    std::vector<std::string> records;
    records.reserve(whole);
    for (std::size_t i = 0; i < whole; ++i)
        records.emplace_back(bytes, i * length, length);
    return records;
}

FileStatus RecordFile::scan(const std::function<void(std::string_view record)> &visit) const
{
    auto size = boundedSize();
    if (!size)
        return size.status();
    const std::size_t length = static_cast<std::size_t>(m_recordLength);
    // About 256 KB a piece, always whole records.
    const std::size_t perPiece = std::max<std::size_t>(1, (256 * 1024) / length);
    std::string piece(perPiece * length, '\0');
    const long long end = *size / m_recordLength * m_recordLength;
    for (long long offset = 0; offset < end;) {
        const std::size_t want =
            static_cast<std::size_t>(std::min<long long>(end - offset, static_cast<long long>(piece.size())));
        const long long got = preadFull(m_fd, piece.data(), want, offset);
        if (got < 0)
            return fromErrno(errno, "Cannot read", m_path);
        const std::size_t whole = static_cast<std::size_t>(got) / length;
        for (std::size_t i = 0; i < whole; ++i)
            visit(std::string_view(piece.data() + i * length, length));
        if (static_cast<std::size_t>(got) < want)
            break; // the file shrank meanwhile
        offset += got;
    }
    return FileStatus::success();
}

FileStatus RecordFile::write(int number, const std::string &record)
{
    if (m_fd < 0)
        return failure(FileErrc::IoError, "File not open");
    if (isReadOnly(m_mode))
        return failure(FileErrc::PermissionDenied, "Opened for reading only: " + m_path);
    if (static_cast<int>(record.size()) != m_recordLength)
        return failure(FileErrc::BadRecordLength,
                       "A record of " + std::to_string(record.size()) + " bytes for a file of "
                           + std::to_string(m_recordLength) + "-byte records: " + m_path);
    const long long size = fileSize(m_fd);
    if (size < 0)
        return fromErrno(errno, "Cannot measure", m_path);
    const long long whole = size / m_recordLength;
    if (number < 1 || number > whole + 1)
        return failure(FileErrc::OutOfRange, "Record " + std::to_string(number) + " of "
                                                 + std::to_string(whole) + " in " + m_path);
    if (static_cast<long long>(number) * m_recordLength > MaxRecordFileBytes)
        return failure(FileErrc::TooLarge, "No more records fit in " + m_path);
    return writeAt(static_cast<long long>(number - 1) * m_recordLength, record, size);
}

FileResult<int> RecordFile::append(const std::string &record)
{
    auto n = count();
    if (!n)
        return n.status();
    const FileStatus s = write(*n + 1, record);
    if (!s.ok())
        return s;
    return *n + 1;
}

FileStatus RecordFile::writeAt(long long offset, const std::string &record, long long oldLength)
{
    const std::size_t length = record.size();
    const bool inPlace = offset + static_cast<long long>(length) <= oldLength;

    // A write that fails part-way must not leave a record that is half new: keep the old bytes
    // to put back, or cut the file back to its old length.
    std::string old;
    if (inPlace) {
        old.resize(length);
        if (preadFull(m_fd, old.data(), length, offset) != static_cast<long long>(length))
            return fromErrno(errno ? errno : EIO, "Cannot read", m_path);
    }

    int err = 0;
    const std::size_t written = pwriteFull(m_fd, record.data(), length, offset, err);
    if (written == length)
        return FileStatus::success();

    if (inPlace) {
        int ignored = 0;
        pwriteFull(m_fd, old.data(), written, offset, ignored);
    } else {
        while (::ftruncate(m_fd, static_cast<off_t>(oldLength)) != 0 && errno == EINTR) {
        }
    }
    FileStatus s = fromErrno(err, "Cannot write", m_path);
    if (written > 0 && !noRoom(err)) {
        s.code = FileErrc::ShortWrite;
        s.message = "Only " + std::to_string(written) + " of " + std::to_string(length)
                    + " bytes written to " + m_path + ": " + std::strerror(err);
    }
    return s;
}

FileStatus RecordFile::clear()
{
    if (m_fd < 0)
        return failure(FileErrc::IoError, "File not open");
    if (isReadOnly(m_mode))
        return failure(FileErrc::PermissionDenied, "Opened for reading only: " + m_path);
    if (::ftruncate(m_fd, 0) != 0)
        return fromErrno(errno, "Cannot empty", m_path);
    return FileStatus::success();
}

FileStatus RecordFile::flush()
{
    if (m_fd < 0)
        return failure(FileErrc::IoError, "File not open");
    if (::fsync(m_fd) != 0)
        return fromErrno(errno, "Cannot flush", m_path);
    return FileStatus::success();
}

// ---- replacement through a work file ------------------------------------------------------------

FileStatus replaceRecords(const std::string &folder, const std::string &name,
                          const std::string &workName, int recordLength,
                          const std::vector<std::string> &records, ReplaceOptions options)
{
    auto original = RecordFile::open(folder, name, recordLength, OpenMode::WriteExclusive);
    if (!original)
        return original.status();
    return replaceLockedFile(*original, folder, name, workName, records, options);
}

FileStatus replaceOpenRecords(RecordFile &file, const std::string &folder, const std::string &name,
                              const std::string &workName, const std::vector<std::string> &records,
                              ReplaceOptions options)
{
    if (!file.isOpen() || file.mode() != OpenMode::WriteExclusive)
        return failure(FileErrc::PermissionDenied,
                       "Replacing needs the file open under its exclusive lock: " + file.path());
    return replaceLockedFile(file, folder, name, workName, records, options);
}

FileResult<int> removeRecords(const std::string &folder, const std::string &name,
                              const std::string &workName, int recordLength,
                              const std::function<bool(const std::string &)> &keep,
                              ReplaceOptions options)
{
    auto original = RecordFile::open(folder, name, recordLength, OpenMode::WriteExclusive);
    if (!original)
        return original.status();
    auto all = original->readAll();
    if (!all)
        return all.status();
    std::vector<std::string> kept;
    std::copy_if(all->begin(), all->end(), std::back_inserter(kept), keep);
    const FileStatus s = replaceLockedFile(*original, folder, name, workName, kept, options);
    if (!s.ok())
        return s;
    return static_cast<int>(kept.size());
}

} // namespace platform
