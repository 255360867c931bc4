#pragma once

// The record files are shared between stations: an open refused because another station holds
// the file is tried again, with a short pause that lets window events run, until the attempt
// succeeds or 45 seconds have passed.

#include <functional>

inline constexpr double RecordRetrySeconds = 45;

// Calls attempt() until it returns true; between attempts Delay(0.001). Gives up (false) once
// 45 seconds of the seconds-since-midnight clock have passed, also across midnight.
bool RetryRecordFileAccess(const std::function<bool()> &attempt);
