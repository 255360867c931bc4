// The printer: shared page state and the Qt PrintSupport backend.

#include "platform/printer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include <cmath>
#include <optional>

namespace platform {

namespace {

// Letter-size sheet, in inches.
constexpr double kShortSide = 8.5;
constexpr double kLongSide = 11.0;

// Metrics are taken at a fixed high resolution, so that they are the same for every printer
// and for the test printer, and rounding to device pixels does not show.
constexpr double kMetricDpi = 1200.0;

// Sizes of zero or below become 1 point. Kerning is off and hinting is not wanted, so a text's
// advance does not depend on pairs of letters or on a device's pixel grid.
QFont printerFont(const Font &f)
{
    QFont q(fonts::familyFor(f.name));
    q.setPointSizeF(f.size > 0.0 ? f.size : 1.0);
    q.setBold(f.bold);
    q.setItalic(f.italic);
    q.setUnderline(f.underline);
    q.setStrikeOut(f.strikethrough);
    q.setKerning(false);
    q.setHintingPreference(QFont::PreferNoHinting);
    return q;
}

// Symbol fonts map each byte on its own through symbolToUnicode; other fonts decode the text as
// Windows-1252.
QString printerText(const Font &f, const std::string &text)
{
    if (!fonts::isSymbolFont(f.name))
        return fonts::fromCp1252(text);
    QString out;
    out.reserve(static_cast<qsizetype>(text.size()));
    for (unsigned char c : text)
        out.append(fonts::symbolToUnicode(c));
    return out;
}

// Measures against a 1x1 image set to 1200 dpi (1200 / 0.0254 = 47244 dots per metre). Only the
// last font's metrics are cached, so the returned reference stays valid only until a call with a
// different font.
const QFontMetricsF &metricsFor(const Font &f)
{
    static QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        const int dotsPerMeter = static_cast<int>(std::lround(kMetricDpi / 0.0254));
        image.setDotsPerMeterX(dotsPerMeter);
        image.setDotsPerMeterY(dotsPerMeter);
        return image;
    }();
    static std::optional<Font> lastFont;
    static std::optional<QFontMetricsF> lastMetrics;
    if (!lastFont || !(*lastFont == f)) {
        lastMetrics.emplace(printerFont(f), &device);
        lastFont = f;
    }
    return *lastMetrics;
}

// A file name made of the document's name: letters, digits, blanks and a few marks only.
QString uniquePdfPath(const std::string &folder, const std::string &documentName)
{
    // Every byte other than a letter, digit, blank, - _ ( or ) becomes an underscore, so "Marks:
    // A/B" gives "Marks_ A_B". Blanks at both ends are then cut.
    std::string base;
    for (unsigned char c : documentName) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')
                           || c == ' ' || c == '-' || c == '_' || c == '(' || c == ')';
        base.push_back(plain ? static_cast<char>(c) : '_');
    }
    while (!base.empty() && base.front() == ' ')
        base.erase(base.begin());
    while (!base.empty() && base.back() == ' ')
        base.pop_back();
    if (base.empty())
        base = "Printout";

    // An empty folder means the current one.
    const QDir dir(QString::fromStdString(folder.empty() ? std::string(".") : folder));
    QString path = dir.absoluteFilePath(QString::fromStdString(base) + QStringLiteral(".pdf"));
    // If "Report.pdf" is taken, the loop tries "Report (2).pdf", then "Report (3).pdf", until a
    // name is free.
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = dir.absoluteFilePath(QString::fromStdString(base) + QStringLiteral(" (%1).pdf").arg(n));
    return path;
}

QPageLayout::Orientation qtOrientation(Orientation o)
{
    return o == Orientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
}

// Set by setPrinter; null means the built-in QtPrinter is in use.
Printer *g_installed = nullptr;

} // namespace

// ---- PrintStatus --------------------------------------------------------------------------------

PrintStatus PrintStatus::error(int number, std::string description)
{
    PrintStatus s;
    s.number = number;
    // When no description is given, known numbers get their usual text: error(27) gives "Printer
    // out of paper". Any other number gets "Printer error".
    if (description.empty()) {
        switch (number) {
        case printerror::DeviceTimeout: description = "Device timeout"; break;
        case printerror::OutOfPaper: description = "Printer out of paper"; break;
        case printerror::Cancelled: description = "Printing cancelled"; break;
        case printerror::FileAccess: description = "Path/File access error"; break;
        default: description = "Printer error"; break;
        }
    }
    s.description = std::move(description);
    return s;
}

// ---- Printer ------------------------------------------------------------------------------------

Printer::Printer()
{
    m_font.name = "Courier New";
    m_font.size = 12.0;
}

Printer::~Printer() = default;

double Printer::pageWidthInches() const
{
    return m_orientation == Orientation::Landscape ? kLongSide : kShortSide;
}

double Printer::pageHeightInches() const
{
    return m_orientation == Orientation::Landscape ? kShortSide : kLongSide;
}

void Printer::setOrientation(Orientation orientation) { m_orientation = orientation; }

void Printer::setScale(double x1, double y1, double x2, double y2)
{
    // In that case the call is ignored and any earlier scale stays in force.
    if (x1 == x2 || y1 == y2)
        return; // no scale can map the sheet onto nothing
    m_userScale = true;
    m_scaleLeft = x1;
    m_scaleTop = y1;
    // With x2 < x1 the width is negative, which turns the x axis round in toInchesX.
    m_scaleWidth = x2 - x1;
    m_scaleHeight = y2 - y1;
}

void Printer::resetScale() { m_userScale = false; }

// Without a user scale the units are inches: the origin is 0 and the size is the sheet's in the
// current orientation.
double Printer::scaleLeft() const { return m_userScale ? m_scaleLeft : 0.0; }
double Printer::scaleTop() const { return m_userScale ? m_scaleTop : 0.0; }
double Printer::scaleWidth() const { return m_userScale ? m_scaleWidth : pageWidthInches(); }
double Printer::scaleHeight() const { return m_userScale ? m_scaleHeight : pageHeightInches(); }

double Printer::toInchesX(double x) const
{
    // Example: on a 0..100 scale across a portrait sheet, x = 50 gives 50 * 8.5 / 100 = 4.25
    // inches.
    return (x - scaleLeft()) * pageWidthInches() / scaleWidth();
}

double Printer::toInchesY(double y) const
{
    return (y - scaleTop()) * pageHeightInches() / scaleHeight();
}

double Printer::textWidthInches(const Font &font, const std::string &text)
{
    // Qt's advance at 1200 dpi, divided by 1200, gives inches: 600 device units is half an inch.
    return metricsFor(font).horizontalAdvance(printerText(font, text)) / kMetricDpi;
}

double Printer::lineHeightInches(const Font &font) { return metricsFor(font).height() / kMetricDpi; }

double Printer::textWidth(const std::string &text) const
{
    // Converts inches back into scale units: 0.85 inches on a 0..100 scale across 8.5 inches is 10
    // units.
    return textWidthInches(m_font, text) * scaleWidth() / pageWidthInches();
}

double Printer::textHeight(const std::string &) const
{
    // The text is not used; the height is always one line of the current font.
    return lineHeightInches(m_font) * scaleHeight() / pageHeightInches();
}

PrintStatus Printer::checkStep(Step, int) { return PrintStatus::success(); }

PrintStatus Printer::beginDocument(const std::string &name)
{
    // Only a document whose pages have reached the backend is ended; one with no page just takes
    // the new name. If ending fails, its status is returned and the old document stays open.
    if (m_documentOpen && m_pagesOpened > 0) {
        const PrintStatus s = endDocument();
        if (!s)
            return s;
    }
    m_documentOpen = true;
    m_documentName = name.empty() ? std::string("Printout") : name;
    return PrintStatus::success();
}

PrintStatus Printer::ensurePage()
{
    // Pages left empty in between are made too; only trailing empty pages are not.
    while (m_pagesOpened < m_page) {
        // A page is counted only once the backend has opened it, so after a failure the next call
        // resumes with the failed page. For example, with m_page 3 and one page opened, it opens
        // 2, then 3.
        const PrintStatus s = openPage(m_pagesOpened + 1, m_orientation);
        if (!s)
            return s;
        ++m_pagesOpened;
    }
    return PrintStatus::success();
}

PrintStatus Printer::print(const std::string &text, bool newLine)
{
    m_documentOpen = true;
    // The occurrence includes this line. On failure the line counter and position are left as they
    // were, so the same print can be tried again.
    const PrintStatus check = checkStep(Step::Line, m_linesPrinted + 1);
    if (!check)
        return check;

    if (!text.empty()) {
        // A line that does not fit goes to a new page rather than off the sheet.
        if (m_pageHasOutput && toInchesY(m_currentY) + lineHeightInches(m_font) > pageHeightInches() + 1e-9) {
            // The break moves the position to the top of the scale but keeps currentX.
            ++m_page;
            m_pageHasOutput = false;
            m_currentY = scaleTop();
        }
        PrintStatus s = ensurePage();
        if (!s)
            return s;
        // The position is turned into inches only now, so a scale set between lines applies to the
        // next line.
        s = drawText(PrintedText{text, toInchesX(m_currentX), toInchesY(m_currentY), m_font});
        if (!s)
            return s;
        m_pageHasOutput = true;
    }

    ++m_linesPrinted;
    if (newLine) {
        m_currentX = scaleLeft();
        m_currentY += textHeight(text);
    } else {
        m_currentX += textWidth(text);
    }
    return PrintStatus::success();
}

PrintStatus Printer::newPage()
{
    m_documentOpen = true;
    const PrintStatus check = checkStep(Step::NewPage, m_newPages + 1);
    if (!check)
        return check;
    ++m_newPages;
    // The page reaches the backend only when ensurePage opens it for printed text.
    ++m_page;
    m_pageHasOutput = false;
    m_currentX = scaleLeft();
    m_currentY = scaleTop();
    return PrintStatus::success();
}

PrintStatus Printer::endDocument()
{
    if (!m_documentOpen)
        return PrintStatus::success();
    PrintStatus s = checkStep(Step::EndDocument, 1);
    if (!s)
        return s;
    // Cleared before closing, so a document with no pages leaves it empty; closeDocument may set
    // it, as QtPrinter does for a PDF.
    m_lastOutputFile.clear();
    if (m_pagesOpened > 0) {
        s = closeDocument();
        if (!s)
            return s;
    }
    resetDocument();
    return PrintStatus::success();
}

void Printer::killDocument()
{
    // There is no step check here, and the state is reset whatever the backend did.
    if (m_pagesOpened > 0)
        abandonDocument();
    resetDocument();
}

void Printer::resetDocument()
{
    m_documentOpen = false;
    m_documentName = "Printout";
    m_page = 1;
    m_pagesOpened = 0;
    m_pageHasOutput = false;
    m_linesPrinted = 0;
    m_newPages = 0;
    m_currentX = scaleLeft();
    m_currentY = scaleTop();
}

// ---- QtPrinter ----------------------------------------------------------------------------------

struct QtPrinter::Job {
    std::unique_ptr<QPrinter> device;
    // The painter is declared after the device, so it is destroyed first; ~Job ends it while the
    // device still exists.
    QPainter painter;
    QString pdfFile; // empty when printing on a printer

    ~Job()
    {
        if (painter.isActive())
            painter.end();
    }
};

QtPrinter::QtPrinter(Target target) : m_target(target) {}

QtPrinter::~QtPrinter() = default;

bool QtPrinter::hasDefaultPrinter() { return !QPrinterInfo::defaultPrinter().isNull(); }

// With no job there is nothing to report. An aborted device gives Cancelled (18) and an error
// gives PrinterError (482).
PrintStatus QtPrinter::checkStep(Step, int)
{
    if (!m_job)
        return PrintStatus::success();
    switch (m_job->device->printerState()) {
    case QPrinter::Aborted: return PrintStatus::error(printerror::Cancelled);
    case QPrinter::Error: return PrintStatus::error(printerror::PrinterError);
    default: return PrintStatus::success();
    }
}

PrintStatus QtPrinter::openPage(int number, Orientation orientation)
{
    // For a later page in a running job, the orientation is set before newPage so each page can
    // have its own. A failed newPage is reported as a time-out on a printer and as a file error
    // for a PDF.
    if (number > 1 && m_job) {
        m_job->device->setPageOrientation(qtOrientation(orientation));
        if (!m_job->device->newPage())
            return PrintStatus::error(m_job->pdfFile.isEmpty() ? printerror::DeviceTimeout
                                                               : printerror::FileAccess);
        return PrintStatus::success();
    }

    // For page 1, or when there is no job, a new job starts. Auto prints on the default printer
    // only when one exists; otherwise it writes a PDF named after the document.
    auto job = std::make_unique<Job>();
    const bool usePrinter =
        m_target == Target::DefaultPrinter || (m_target == Target::Auto && hasDefaultPrinter());
    if (usePrinter) {
        job->device = std::make_unique<QPrinter>(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
    } else {
        job->device = std::make_unique<QPrinter>(QPrinter::HighResolution);
        job->device->setOutputFormat(QPrinter::PdfFormat);
        job->pdfFile = uniquePdfPath(outputFolder(), documentName());
        job->device->setOutputFileName(job->pdfFile);
    }
    job->device->setDocName(fonts::fromCp1252(documentName()));
    job->device->setFullPage(true); // positions are measured from the sheet's corner
    job->device->setPageSize(QPageSize(QPageSize::Letter));
    job->device->setPageOrientation(qtOrientation(orientation));
    // If begin fails, the new job is dropped and m_job is untouched, so the next openPage starts
    // again from scratch.
    if (!job->painter.begin(job->device.get())) {
        if (!job->pdfFile.isEmpty())
            return PrintStatus::error(printerror::FileAccess,
                                      "Path/File access error: " + job->pdfFile.toStdString());
        return PrintStatus::error(printerror::DeviceTimeout);
    }
    m_job = std::move(job);
    return PrintStatus::success();
}

PrintStatus QtPrinter::drawText(const PrintedText &text)
{
    const QFont font = printerFont(text.font);
    // Positions are in inches, and the device's resolution turns them into device units. Qt draws
    // text on its baseline, so this device's ascent is added to put the top of the text at y. For
    // example, y = 1 inch at 1200 dpi with an ascent of 40 gives a baseline at 1240.
    const double dpi = m_job->device->resolution();
    m_job->painter.setFont(font);
    m_job->painter.setPen(Qt::black);
    const QFontMetricsF metrics(font, m_job->device.get());
    m_job->painter.drawText(QPointF(text.x * dpi, text.y * dpi + metrics.ascent()),
                            printerText(text.font, text.text));
    // The device state is checked again after drawing, so a failure during drawing is reported.
    return checkStep(Step::Line, 0);
}

PrintStatus QtPrinter::closeDocument()
{
    // The job is taken out first, so it is released whatever the outcome.
    std::unique_ptr<Job> job = std::move(m_job);
    const bool ended = job->painter.end();
    const bool failed = job->device->printerState() == QPrinter::Error;
    if (!ended || failed) {
        if (!job->pdfFile.isEmpty())
            return PrintStatus::error(printerror::FileAccess,
                                      "Path/File access error: " + job->pdfFile.toStdString());
        return PrintStatus::error(printerror::PrinterError);
    }
    setLastOutputFile(job->pdfFile.toStdString());
    return PrintStatus::success();
}

void QtPrinter::abandonDocument()
{
    std::unique_ptr<Job> job = std::move(m_job);
    if (!job)
        return;
    // Only a printer job is aborted; a PDF is instead removed once the painter has closed it.
    if (job->pdfFile.isEmpty())
        job->device->abort();
    if (job->painter.isActive())
        job->painter.end();
    if (!job->pdfFile.isEmpty())
        QFile::remove(job->pdfFile);
}

// ---- the program's printer ----------------------------------------------------------------------

Printer &printer()
{
    // Otherwise the printer is a QtPrinter with Target::Auto, made on first use and kept for the
    // rest of the program.
    if (g_installed)
        return *g_installed;
    static QtPrinter qtPrinter;
    return qtPrinter;
}

void setPrinter(Printer *p) { g_installed = p; }

Printer *installedPrinter() { return g_installed; }

} // namespace platform
