#pragma once

// The record files are shared between stations: an open refused because another station holds
// the file is tried again, with a short pause that lets window events run, until the attempt
// succeeds or 45 seconds have passed. Any other failure (a folder where the file should be, a
// file that may not be read, a full disk) is no reason to wait and is given back at once.

#include "platform/recordfile.h"

#include <functional>

inline constexpr double RecordRetrySeconds = 45;

// Calls attempt() until it succeeds or fails other than by a lock (FileErrc::Locked); between
// attempts Delay(0.001). Gives up once 45 seconds have passed on the monotonic counter (so
// that midnight or a clock that is set meanwhile changes nothing), with the last Locked status.
// Gives the status of the last attempt.
platform::FileStatus RetryRecordFileAccess(const std::function<platform::FileStatus()> &attempt);
// A window with room for a "Waiting for another station..." line registers it for the time of
// its record accesses: show(true) when an access starts to wait, show(false) when it is over.
class RecordWaitNotice {
public:
    explicit RecordWaitNotice(std::function<void(bool)> show);
    ~RecordWaitNotice();
    RecordWaitNotice(const RecordWaitNotice &) = delete;
    RecordWaitNotice &operator=(const RecordWaitNotice &) = delete;

private:
    std::function<void(bool)> m_previous;
};

// The text of the waiting line.
inline constexpr const char *RecordWaitText = "Waiting for another station\x85";
