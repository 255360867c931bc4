// Costs of the records with a full class's file of 100,000 activity records: listing all of
// them in the records list window, listing one student's 2,500, and appending one record under
// the file's lock.

#include "records/activity_records.h"
#include "records/records_list.h"
#include "records/roster.h"
#include "records/state.h"
#include "shell/catalogue.h"
#include "shell/state.h"

#include "platform/runtime.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <cstdio>
#include <fstream>
#include <string>

namespace {

constexpr int Records = 100000;
constexpr int Students = 40; // 2,500 records each

// A records folder with the roster and the activity file, made once.
const std::string &recordsFolder()
{
    static QTemporaryDir dir;
    static const std::string folder = [] {
        const std::string path = dir.path().toStdString() + "/";
        std::string roster;
        for (int n = 1; n <= Students; ++n)
            roster += MakeRosterRecord("Student Number " + std::to_string(n), n);
        std::ofstream(path + "STUDENTS.DAT", std::ios::binary) << roster;
        std::string records;
        records.reserve(std::size_t(Records) * 25);
        char buf[32];
        for (int i = 0; i < Records; ++i) {
            const int student = i % Students + 1;
            const int unit = i % 12 + 1;
            const int entry = i % 5 + 1 + (i % 7 == 0 ? 50 : 0);
            std::snprintf(buf, sizeof buf, "Q599%02d%02d%02d%02d%02d%02d%03d%03d%03d", student,
                          i % 12 + 1, i % 28 + 1, i % 30, unit, entry, 5 + i % 10, i % 6, i % 60 + 1);
            records += buf;
        }
        std::ofstream(path + "RECORDS.DAT", std::ios::binary) << records;
        return path;
    }();
    return folder;
}

void setUp()
{
    static bool done = false;
    if (!done) {
        LoadCourseCatalogue();
        done = true;
    }
    platform::setDelayScale(0);
    gRecordsPath = recordsFolder();
    gRecordSortField = 1;
    gRecordSortDirection = 1;
}

void BM_RecordsListAll100k(benchmark::State &state)
{
    setUp();
    for (auto _ : state) {
        LoadRecordList(-1);
        benchmark::DoNotOptimize(gRecordListCount);
    }
    if (gRecordListCount != Records)
        state.SkipWithError("not every record was listed");
}
BENCHMARK(BM_RecordsListAll100k)->Unit(benchmark::kMillisecond);

void BM_RecordsListOneStudentOf100k(benchmark::State &state)
{
    setUp();
    for (auto _ : state) {
        LoadRecordList(7);
        benchmark::DoNotOptimize(gRecordListCount);
    }
    if (gRecordListCount != Records / Students)
        state.SkipWithError("not every record of the student was listed");
}
BENCHMARK(BM_RecordsListOneStudentOf100k)->Unit(benchmark::kMillisecond);

// One append under the exclusive lock to a file of 100,000 records (it grows by one record per
// iteration; a few thousand more do not change the cost).
void BM_AppendRecordUnderLockTo100k(benchmark::State &state)
{
    setUp();
    gClassNum = 99;
    gStudentNum = 7;
    std::string record = "Q59907011524010100500400";
    record += "1";
    for (auto _ : state)
        AppendRecord(record);
}
BENCHMARK(BM_AppendRecordUnderLockTo100k)->Unit(benchmark::kMicrosecond);

} // namespace
