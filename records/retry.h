#pragma once

// The record files are shared between stations: an open refused because another station holds
// the file is tried again, with a short pause that lets window events run, until the attempt
// succeeds or 45 seconds have passed.

#include <functional>

inline constexpr double RecordRetrySeconds = 45;

// Calls attempt() until it returns true; between attempts Delay(0.001). Gives up (false) once
// 45 seconds of the seconds-since-midnight clock have passed, also across midnight. While it
// waits for another station the window in view stays as it is, under the wait cursor, and
// shows its waiting notice if it has one (RecordWaitNotice).
bool RetryRecordFileAccess(const std::function<bool()> &attempt);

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
