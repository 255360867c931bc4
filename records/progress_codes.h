#pragma once

// The progress codes of the course menu: per unit and lesson line "" (not started), "W" (worked
// on), "T" (last test not passed) or "C" (last test passed), and per unit a summary in entry 0.
// They are read from the activity file at login and kept up to date by the record writers.

namespace platform {
class PictureBox;
}

// The one pass rule of the course: correct x 100 >= passing percent x attempted, in exact
// whole-number arithmetic.
bool TestPassed(int correct, int attempted);

// Fills gProgressCode from this course's records of the student in RECORDS.DAT (class 99 is the
// single-user setting). When another station is writing, the read waits for it like the writers
// do; a file that still cannot be read is reported to the student and leaves every code empty.
void LoadProgressCodes(int &classNum, int &studentNum);

// Recomputes entry 0 (the unit summary) of units 1 to gChapterCount.
void SummarizeUnitProgress();

// The drawing of the progress codes (ShowProgressCodes, shell/frmmenu.h) into two given pictures: `units` scaled (0, 0)-(1, 14),
// `lessons` scaled (0, 0)-(1, 10), one vertical unit per list row.
void DrawProgressCodes(platform::PictureBox &units, platform::PictureBox &lessons, int unit);
