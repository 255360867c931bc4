#pragma once

// The diagnostic report: a stored diagnostic test (the 72-character record of Diag.dat) as text:
// the student's and the correct letter of each of the 30 items, the score, a skill-area
// analysis that rates each group of items "Poor", "Fair" or "Good", and a plan of study naming
// the lessons behind the items answered wrong. It knows this course (Q5) and the sibling course
// of the series (Q6), which group the items and plan the study differently.

#include <functional>
#include <string>
#include <vector>

class PrintJob;

// "Poor", "Fair" or "Good" for `right` of `items` (3 to 10) items of a skill area.
std::string SkillPerformance(int items, int right);

// The report of one record: its lines (numbered from 1 in the description, index 0 here) and
// the number of skill areas (4 or 6), which places the page break of the printed report.
struct DiagnosticReport {
    std::vector<std::string> lines;
    int areaCount = 6;
};
// `sortPlan` orders the plan entries as the sorted work list does (binary order of the text);
// `forPrint` adds "Page 1 of 2" to the title line.
DiagnosticReport MakeDiagnosticReport(
    const std::string &record, bool forPrint,
    const std::function<void(std::vector<std::string> &)> &sortPlan = {});

// Appends the report of a record, or of every record of the diagnostics manager's list ("ALL"),
// to the report window's list; the caller empties it first and sets the caption and heading.
void BuildDiagnosticReport(const std::string &recordOrAll);
// Prints the report of a record, or of every record in the manager's list ("ALL"), two pages
// each; the caller sets portrait, calls BeginPrintout(11) before and ends the document after.
bool PrintDiagnosticReport(const std::string &recordOrAll, PrintJob &job);
