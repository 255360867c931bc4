#pragma once

// A printer for tests: keeps every page and line instead of printing, measures text exactly as
// the real printer does, and can be told to fail a step with a printer error (25 device
// time-out, 27 out of paper, ...) so that the program's retry and cancel paths can be played.
//
//   testsupport::RecordingPrinter printer;   // installs itself as the program's printer
//   printer.failAtLine(12, platform::printerror::OutOfPaper);
//   PrintStudentRecords(-1);
//   EXPECT_EQ(printer.lastDocument().pages.size(), 2u);
//   EXPECT_EQ(printer.lastDocument().pages[0].texts()[0], "...");

#include "platform/printer.h"

#include <string>
#include <vector>

namespace testsupport {

struct RecordedPage {
    int number = 0;
    platform::Orientation orientation = platform::Orientation::Portrait;
    std::vector<platform::PrintedText> lines; // in the order printed; positions in inches

    std::vector<std::string> texts() const;
};

struct RecordedDocument {
    std::string name;
    std::vector<RecordedPage> pages;
    bool ended = false;  // endDocument made it
    bool killed = false; // killDocument threw it away
};

class RecordingPrinter : public platform::Printer {
public:
    using Step = platform::Printer::Step;

    // Installs itself as the program's printer for its lifetime (install = false: it does not).
    explicit RecordingPrinter(bool install = true);
    ~RecordingPrinter() override;

    // The `occurrence`-th step of that kind in a document (lines and new pages counted from the
    // document's start, 1-based; for EndDocument use 1) fails with `errorNumber`, `times` times
    // in a row; each retry of the same step counts against `times`.
    void failAt(Step step, int occurrence, int errorNumber, int times = 1);
    void failAtLine(int line, int errorNumber, int times = 1) { failAt(Step::Line, line, errorNumber, times); }
    void clearFailures() { m_failures.clear(); }

    // Documents that have been ended or killed, oldest first; documents without output leave
    // nothing here, as they leave nothing on paper.
    const std::vector<RecordedDocument> &documents() const { return m_documents; }
    // The document in progress (empty when none has output yet).
    const RecordedDocument &current() const { return m_current; }
    // The last ended or killed document; fails the test when there is none.
    const RecordedDocument &lastDocument() const;
    // Every error raised so far, in order.
    const std::vector<platform::PrintStatus> &errorsRaised() const { return m_errors; }
    // Steps attempted, of each kind, since construction (failed ones included).
    int attempts(Step step) const { return m_attempts[static_cast<int>(step)]; }
    void clear(); // forgets documents, errors and failures

protected:
    platform::PrintStatus checkStep(Step step, int occurrence) override;
    platform::PrintStatus openPage(int number, platform::Orientation orientation) override;
    platform::PrintStatus drawText(const platform::PrintedText &text) override;
    platform::PrintStatus closeDocument() override;
    void abandonDocument() override;

private:
    struct Failure {
        Step step;
        int occurrence;
        int errorNumber;
        int remaining;
    };
    std::vector<Failure> m_failures;
    std::vector<RecordedDocument> m_documents;
    RecordedDocument m_current;
    std::vector<platform::PrintStatus> m_errors;
    int m_attempts[3] = {0, 0, 0};
    bool m_installed = false;
    platform::Printer *m_previous = nullptr; // put back when this printer goes
};

} // namespace testsupport
