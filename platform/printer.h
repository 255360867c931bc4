#pragma once

// The printer: a letter-size sheet addressed in inches (or a user scale over it), text lines
// printed at a current position, new page, end of document, page number and orientation.
//
// Printer keeps the state every backend shares (font, scale, position, page count) and turns the
// calls into a few primitive steps for its backend. Pages reach the backend only when something
// is printed on them, so a new page straight before the end of a document makes no empty page.
// Errors are values: a failed step changes nothing, so the caller can try the same step again
// (device time-out 25, out of paper 27), or give up with killDocument.
//
// QtPrinter prints on the default printer through Qt PrintSupport, or, where no printer is set
// up, writes the document as a PDF into the output folder; lastOutputFile() names it so that the
// user can be told where it went.

#include "platform/fonts.h"

#include <memory>
#include <string>

namespace platform {

enum class Orientation { Portrait = 1, Landscape = 2 };

// Error numbers of the printer, as the program's handlers know them.
namespace printerror {
constexpr int DeviceTimeout = 25; // "Device timeout": printer off or not answering
constexpr int OutOfPaper = 27;    // "Printer out of paper"
constexpr int Cancelled = 18;     // the job was cancelled
constexpr int FileAccess = 75;    // the PDF could not be written
constexpr int PrinterError = 482; // any other failure of the printer
} // namespace printerror

struct PrintStatus {
    int number = 0; // 0: no error
    std::string description;

    bool ok() const { return number == 0; }
    explicit operator bool() const { return ok(); }

    static PrintStatus success() { return {}; }
    // An error with its usual description when none is given.
    static PrintStatus error(int number, std::string description = {});
};

// One piece of text as it lands on a page: position of its top-left corner in inches from the
// sheet's top-left corner, in the font it was printed in.
struct PrintedText {
    std::string text; // Windows-1252
    double x = 0.0;
    double y = 0.0;
    Font font;
};

class Printer {
public:
    enum class Step { Line, NewPage, EndDocument };

    Printer();
    virtual ~Printer();
    Printer(const Printer &) = delete;
    Printer &operator=(const Printer &) = delete;

    // ---- document ------------------------------------------------------------------------
    // Names the next document (the PDF's file name, the print job's title). Output also begins
    // a document without it; a document already holding output is ended first.
    PrintStatus beginDocument(const std::string &name = "Printout");
    // Prints text at the current position. With newLine the position moves to the left edge of
    // the scale and down by one line of the current font (Print "text"); without, it moves
    // right by the text's width (Print "text";). An empty text only moves the position. A line
    // that would run past the bottom of the page goes to the top of a new page.
    PrintStatus print(const std::string &text, bool newLine = true);
    // Starts a new page: page number + 1, position at the top left of the scale.
    PrintStatus newPage();
    // Ends the document and sends it to the printer (or closes the PDF). Pages with nothing on
    // them at the end are not made; a document without output makes nothing at all.
    PrintStatus endDocument();
    // Abandons the document: nothing of it is printed (a PDF begun is removed).
    void killDocument();
    bool documentOpen() const { return m_documentOpen; }
    int page() const { return m_page; } // number of the current page, 1 when no document is open

    // ---- font ----------------------------------------------------------------------------
    void setFont(const Font &font) { m_font = font; }
    const Font &font() const { return m_font; }
    void setFontName(const std::string &name) { m_font.name = name; }
    void setFontSize(double points) { m_font.size = points; }
    void setFontBold(bool bold) { m_font.bold = bold; }
    const std::string &fontName() const { return m_font.name; }
    double fontSize() const { return m_font.size; }
    bool fontBold() const { return m_font.bold; }

    // ---- page geometry -------------------------------------------------------------------
    // Takes effect on the next page begun (set it before printing a page).
    void setOrientation(Orientation orientation);
    Orientation orientation() const { return m_orientation; }
    double pageWidthInches() const;  // 8.5 portrait, 11 landscape
    double pageHeightInches() const; // 11 portrait, 8.5 landscape

    // User scale: (x1, y1) is the sheet's top-left corner, (x2, y2) its bottom-right corner.
    // Without one (resetScale) the units are inches from the top-left corner, following the
    // orientation.
    void setScale(double x1, double y1, double x2, double y2);
    void resetScale();
    double scaleLeft() const;
    double scaleTop() const;
    double scaleWidth() const;
    double scaleHeight() const;

    double currentX() const { return m_currentX; }
    double currentY() const { return m_currentY; }
    void setCurrentX(double x) { m_currentX = x; }
    void setCurrentY(double y) { m_currentY = y; }

    // Size of a text in the current font and scale; the height is one line.
    double textWidth(const std::string &text) const;
    double textHeight(const std::string &text = {}) const;

    // ---- output --------------------------------------------------------------------------
    // Folder for documents written as files (the records folder).
    void setOutputFolder(const std::string &folder) { m_outputFolder = folder; }
    const std::string &outputFolder() const { return m_outputFolder; }
    // The file the last ended document was written to; empty when it went to a printer.
    const std::string &lastOutputFile() const { return m_lastOutputFile; }

    // Metrics in inches, independent of any device (the same for every backend).
    static double textWidthInches(const Font &font, const std::string &text);
    static double lineHeightInches(const Font &font);

protected:
    // Before every step: a backend reports a device that is not ready. `occurrence` counts the
    // steps of that kind in the current document, this one included.
    virtual PrintStatus checkStep(Step step, int occurrence);
    // Begins page `number` (1 begins the document) in `orientation`. Called again after a
    // failure.
    virtual PrintStatus openPage(int number, Orientation orientation) = 0;
    virtual PrintStatus drawText(const PrintedText &text) = 0;
    // Ends a document that has at least one page.
    virtual PrintStatus closeDocument() = 0;
    // Throws away a document that has at least one page.
    virtual void abandonDocument() = 0;

    const std::string &documentName() const { return m_documentName; }
    void setLastOutputFile(const std::string &file) { m_lastOutputFile = file; }

private:
    PrintStatus ensurePage();
    void resetDocument();
    double toInchesX(double x) const;
    double toInchesY(double y) const;

    Font m_font;
    Orientation m_orientation = Orientation::Portrait;
    bool m_userScale = false;
    double m_scaleLeft = 0.0;
    double m_scaleTop = 0.0;
    double m_scaleWidth = 0.0;
    double m_scaleHeight = 0.0;
    double m_currentX = 0.0;
    double m_currentY = 0.0;

    bool m_documentOpen = false;
    std::string m_documentName = "Printout";
    int m_page = 1;        // the page the next output goes on
    int m_pagesOpened = 0; // pages the backend has begun
    bool m_pageHasOutput = false;
    int m_linesPrinted = 0;
    int m_newPages = 0;
    int m_endAttempts = 0;

    std::string m_outputFolder;
    std::string m_lastOutputFile;
};

// Prints through Qt PrintSupport: the default printer when one is set up (or asked for), else a
// PDF in the output folder named after the document ("Student Records.pdf", then
// "Student Records (2).pdf", ... so that earlier printouts are kept).
class QtPrinter : public Printer {
public:
    enum class Target { Auto, Pdf, DefaultPrinter };
    explicit QtPrinter(Target target = Target::Auto);
    ~QtPrinter() override;

    static bool hasDefaultPrinter();

protected:
    PrintStatus checkStep(Step step, int occurrence) override;
    PrintStatus openPage(int number, Orientation orientation) override;
    PrintStatus drawText(const PrintedText &text) override;
    PrintStatus closeDocument() override;
    void abandonDocument() override;

private:
    struct Job;
    Target m_target;
    std::unique_ptr<Job> m_job;
};

// The program's printer: a QtPrinter unless another one is installed.
Printer &printer();
// Installs `p` (which must outlive its use) as the program's printer; nullptr puts the
// QtPrinter back.
void setPrinter(Printer *p);
// The printer installed by setPrinter, or nullptr when the QtPrinter is in use.
Printer *installedPrinter();

} // namespace platform
