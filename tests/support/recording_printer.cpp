/*
 * Keeps the pages and lines the printer base hands it in memory instead of printing them, and
 * raises scripted printer errors when a step matches a registered failure. openPage starts a fresh
 * document at page 1 and appends a page, drawText adds to the last page, and closeDocument or
 * abandonDocument moves the document in progress into the finished list and empties it. checkStep
 * counts every attempt of a step kind and answers with the first matching failure that still has
 * repetitions left.
 */
#include "tests/support/recording_printer.h"

#include <gtest/gtest.h>

namespace testsupport {

std::vector<std::string> RecordedPage::texts() const
{
    std::vector<std::string> out;
    out.reserve(lines.size());
    for (const platform::PrintedText &line : lines)
        out.push_back(line.text);
    return out;
}

// The printer installed before is remembered so the destructor can put it back.
RecordingPrinter::RecordingPrinter(bool install) : m_installed(install)
{
    if (install) {
        m_previous = platform::installedPrinter();
        platform::setPrinter(this);
    }
}

RecordingPrinter::~RecordingPrinter()
{
    // Restores only while this object is still the installed printer, so a printer installed after
    // it stays in place.
    if (m_installed && platform::installedPrinter() == this)
        platform::setPrinter(m_previous);
}

void RecordingPrinter::failAt(Step step, int occurrence, int errorNumber, int times)
{
    m_failures.push_back(Failure{step, occurrence, errorNumber, times});
}

const RecordedDocument &RecordingPrinter::lastDocument() const
{
    // A static empty document gives the caller a valid reference after the test has been marked
    // failed.
    static const RecordedDocument none;
    if (m_documents.empty()) {
        ADD_FAILURE() << "Nothing has been printed";
        return none;
    }
    return m_documents.back();
}

void RecordingPrinter::clear()
{
    m_failures.clear();
    m_documents.clear();
    m_errors.clear();
    m_current = RecordedDocument{};
    // The attempt counts are zeroed here as well, so attempts() counts from the last clear.
    for (int &n : m_attempts)
        n = 0;
}

platform::PrintStatus RecordingPrinter::checkStep(Step step, int occurrence)
{
    // The step's enum value indexes the three counters, and failed attempts are counted too.
    ++m_attempts[static_cast<int>(step)];
    for (Failure &f : m_failures) {
        // The first entry matching kind and occurrence with repetitions left wins; failAt(Line,
        // 12, 27, 2) fails the twelfth line twice, and the third check of it succeeds.
        if (f.step == step && f.occurrence == occurrence && f.remaining > 0) {
            --f.remaining;
            m_errors.push_back(platform::PrintStatus::error(f.errorNumber));
            return m_errors.back();
        }
    }
    return platform::PrintStatus::success();
}

platform::PrintStatus RecordingPrinter::openPage(int number, platform::Orientation orientation)
{
    // Page 1 begins a new document, dropping anything left in the unfinished one.
    if (number == 1) {
        m_current = RecordedDocument{};
        m_current.name = documentName();
    }
    RecordedPage page;
    page.number = number;
    page.orientation = orientation;
    m_current.pages.push_back(page);
    return platform::PrintStatus::success();
}

platform::PrintStatus RecordingPrinter::drawText(const platform::PrintedText &text)
{
    m_current.pages.back().lines.push_back(text);
    return platform::PrintStatus::success();
}

platform::PrintStatus RecordingPrinter::closeDocument()
{
    m_current.ended = true;
    // Reassigning after the move leaves the document in progress empty instead of in a moved-from
    // state.
    m_documents.push_back(std::move(m_current));
    m_current = RecordedDocument{};
    return platform::PrintStatus::success();
}

void RecordingPrinter::abandonDocument()
{
    m_current.killed = true;
    m_documents.push_back(std::move(m_current));
    m_current = RecordedDocument{};
}

} // namespace testsupport
