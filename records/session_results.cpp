/*
 * Builds and shows the session results window. LoadSessionList turns each session record into a
 * 43-character list line in gRecordListLines, and FormatSessionLine turns each of those lines into
 * the text the list shows. The constructor lays out headings over the list's fixed-pitch columns,
 * widening them with TopicColumnWidth. Form_Activate reruns LoadSessionList, so each activation
 * lists the records saved up to then. The list line keeps the record's unit, entry, attempted and
 * correct counts at fixed places and adds a one-letter kind, which is all FormatSessionLine reads.
 */
#include "records/session_results.h"

#include "engine/text/frmpr.h"
#include "records/records_list.h"
#include "records/state.h"
#include "engine/flow/course_info.h"

#include "platform/basic.h"

#include <cmath>

using platform::Align;
using platform::makeFont;

namespace {

// Right-justifies text in width characters; text as long as width or longer is returned whole,
// never cut.
std::string padLeft(const std::string &text, std::size_t width)
{
    return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

// Reads the number in the field of length characters starting at 1-based position start; Mid
// counts from 1, so position 13 is substr index 12.
int value(const std::string &line, int start, int length)
{
    return static_cast<int>(platform::Val(platform::Mid(line, start, length)));
}

} // namespace

FrmDisplaySession::FrmDisplaySession()
    : platform::Form("frmDisplaySession"),
      lblTitle(this, "lblTitle"),
      lblHeadLesson(this, "lblHeadLesson"),
      lblHeadActivity(this, "lblHeadActivity"),
      lblHeadAttempted(this, "lblHeadAttempted"),
      lblHeadCorrect(this, "lblHeadCorrect"),
      lblHeadPercent(this, "lblHeadPercent"),
      lstRecords(this, "lstRecords"),
      cmdOK(this, "cmdOK")
{
    // The columns right of the topic, and the window, grow with its width (the layout was
    // drawn for 27).
    const int shift = TopicColumnWidth - 27;
    // Each character the topic column gains beyond 27 adds 120 twips to the window, the title, the
    // list and each heading's position. The Close button moves by half of that, 60 twips, so it
    // keeps its place relative to the window's centre.
    setWidth(8880 + shift * 120);
    setHeight(7200);
    setBackColor(platform::rgb(255, 255, 224));

    lblTitle.setCaption("Session Results");
    lblTitle.setFont(makeFont("Arial", 15.75, true));
    lblTitle.setForeColor(platform::rgb(0, 0, 192));
    lblTitle.setAlignment(Align::Center);
    lblTitle.setBackTransparent(true);
    lblTitle.move(240, 120, 8280 + shift * 120, 450);

    // The headings stand over the list's fixed-pitch columns: 10 pt Courier New is 8 pixels,
    // 120 twips, a character.
    struct Head {
        platform::Label *label;
        const char *text;
        int column, width; // in list characters
        Align align;
    };
    const Head heads[] = {
        {&lblHeadLesson, "Lesson", 0, TopicColumnWidth, Align::Left},
        {&lblHeadActivity, "Activity", 29 + shift, 11, Align::Left},
        {&lblHeadAttempted, "# of Probs Attempted", 35 + shift, 10, Align::Center},
        {&lblHeadCorrect, "# of Correct Answers", 45 + shift, 10, Align::Center},
        {&lblHeadPercent, " Percent Correct", 55 + shift, 10, Align::Center}};
    const int listLeft = 360;
    for (const Head &h : heads) {
        h.label->setCaption(h.text);
        h.label->setFont(makeFont("Arial", 8.25, true));
        h.label->setAlignment(h.align);
        h.label->setWordWrap(true);
        h.label->setBackTransparent(true);
        h.label->move(listLeft + 60 + h.column * 120, 780, h.width * 120, 450);
    }

    lstRecords.setFont(makeFont("Courier New", 10, false));
    lstRecords.move(listLeft, 1260, 8040 + shift * 120, 4800);
    cmdOK.setCaption("Close");
    cmdOK.setFont(makeFont("Arial", 9.75, true));
    cmdOK.move(3630 + shift * 60, 6240, 1500, 450);
    cmdOK.onClick = [this] { cmdOK_Click(); };
}

void FrmDisplaySession::Form_Load()
{
    setCaption(CourseTitle());
    CenterForm(*this);
}

void FrmDisplaySession::Form_Activate()
{
    LoadSessionList();
}

void FrmDisplaySession::cmdOK_Click()
{
    unload();
}

FrmDisplaySession &frmDisplaySession()
{
    return platform::DefaultInstance<FrmDisplaySession>::get();
}

bool frmDisplaySessionLoaded()
{
    return platform::DefaultInstance<FrmDisplaySession>::exists();
}

void LoadSessionList()
{
    int n = 0;
    for (int i = 1; i <= gSessionRecordCount; ++i) {
        // Session records are cut or blank-padded to 25 characters, so a short record still yields
        // a 43-character line.
        std::string record = gSessionRecords(i).substr(0, 25);
        record.resize(25, ' ');
        ++n;
        const std::string course = record.substr(0, 2);
        char kind = ' ';
        const int lesson = value(record, 15, 2);
        const int unit = value(record, 13, 2);
        // A lesson field above 50 marks a lesson test; otherwise a unit field above 50 marks a
        // unit test. In either case 50 is taken off before the field is put back: unit "03" with
        // lesson "57" becomes kind T, lesson "07".
        if (lesson > 50) {
            kind = 'T';
            record.replace(14, 2, platform::Format(lesson - 50, "00"));
        } else if (unit > 50) {
            kind = 'U';
            record.replace(12, 2, platform::Format(unit - 50, "00"));
        }
        if (n > gRecordListLines.ubound())
            gRecordListLines.redimPreserve(1, n);
        // Line layout (1-based): 27 blanks, the course in 28-29, then the record's characters 13
        // to 25 in 30-42 (unit 30-31, entry 32-33, attempted 34-36, correct 37-39), and the kind
        // in 43.
        gRecordListLines(n) = std::string(27, ' ') + course + record.substr(12, 13) + kind;
    }
    gRecordListCount = n;

    platform::ListBox &list = frmDisplaySession().lstRecords;
    list.clear();
    if (n == 0) {
        list.addItem("No records found");
        return;
    }
    for (int k = 1; k <= n; ++k)
        list.addItem(FormatSessionLine(gRecordListLines(k)));
}

std::string FormatSessionLine(const std::string &line)
{
    // These fields sit where LoadSessionList put them; kind is "T", "U" or blank.
    const int unit = value(line, 30, 2);
    const int entry = value(line, 32, 2);
    const int attempted = value(line, 34, 3);
    const int correct = value(line, 37, 3);
    const std::string kind = platform::Mid(line, 43, 1);

    // The writers only store units and entries of the catalogue; anything else shows no title.
    const bool knownUnit = unit >= 1 && unit <= 20;
    std::string topic;
    if (kind == "U")
        topic = "Unit " + std::to_string(unit) + ": " + (knownUnit ? gChapterTitle(unit) : "");
    else if (knownUnit && entry >= 1 && entry <= 20)
        topic = gLessonShortTitle(unit, entry);

    // Halves round up: 2 of 3 is 67, 1 of 8 is 13.
    const int percent =
        attempted == 0 ? 100 : static_cast<int>(std::floor(correct * 100.0 / attempted + 0.5));
    // Any kind but T or U reads as Practice, and a line with no attempts shows 100 percent.
    const char *activity = kind == "T" ? "Lesson Test" : kind == "U" ? "Unit Test" : "Practice";

    // Attempted is right-justified in 3 characters, and correct and percent in 4 each, each after
    // five blanks.
    return PadWhole(topic, TopicColumnWidth) + "  " + PadWhole(activity, 11) + "  " +
        padLeft(std::to_string(attempted), 3) + "     " + padLeft(std::to_string(correct), 4) +
        "     " + padLeft(std::to_string(percent), 4);
}
