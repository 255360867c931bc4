// The diagnostic test as a student takes it and a teacher reads it, headless: the student logs in,
// chooses Diagnostics > Diagnostic Test, answers every item whose lesson is part of the program
// (each with its fixed seed, in order), and is told the test is complete; the answers stand in
// Diag.dat, and the diagnostics manager shows the report made from them.

#include "engine/flow/state.h"
#include "engine/graphics/state.h"
#include "engine/panels/state.h"
#include "engine/text/frmpr.h"
#include "engine/text/state.h"
#include "lessons/lessons.h"
#include "platform/basic.h"
#include "platform/recordfile.h"
#include "records/diagnostics_manager.h"
#include "records/login.h"
#include "records/roster.h"
#include "records/state.h"
#include "shell/catalogue.h"
#include "shell/frmmenu.h"
#include "shell/info_windows.h"
#include "shell/settings.h"
#include "shell/state.h"

#include "tests/support/installed_course.h"
#include "tests/support/services.h"
#include "tests/support/ui.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <map>
#include <vector>

namespace {

std::string surfaceText(const platform::Surface &s)
{
    std::string all;
    for (const platform::TextRecord &r : s.transcript())
        all += r.text;
    return all;
}

std::string panelLines()
{
    std::string all;
    for (const platform::TextRecord &r : frmPR().pnlLesson.surface().transcript())
        all += r.text + "\n";
    return all;
}

bool atDiagnosticAnswer()
{
    return frmPRLoaded() && frmPR().visible() && gScreenType == 13 && frmPR().lblSelect.visible() &&
        frmPR().picAnswer(1).visible() && gAnswerChosen == 0 && gRestartLesson == 0 &&
        gReturnToMenu == 0;
}

// What the student saw and did at one item.
struct Asked {
    int item = 0;
    std::string seed;
    std::string panel;
    std::vector<std::string> boxes; // the texts of the shown boxes, A first
    int clicked = 0;
};

class DiagnosticEndToEnd : public testsupport::InstalledCourseTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(InstalledCourseTest::SetUp());
        lessons_testing::clearLessonOverrides();
        clock.setTime(9, 0, 0);
    }

    // The course menu as main() shows it, once the student is past the splash and logged in.
    FrmMenu &startLoggedIn()
    {
        FrmMenu &menu = testsupport::startCourseProgram();
        EXPECT_TRUE(student.finished());
        return menu;
    }

    std::string diagFile() const
    {
        const auto path = platform::findFile(program + "/", "Diag.dat");
        if (!path)
            return {};
        QFile f(QString::fromStdString(*path));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return f.readAll().toStdString();
    }
};

// The items the program can ask: those whose lesson fills its row of the dispatch table.
std::vector<int> askableItems()
{
    LoadDiagnosticTestItems();
    std::vector<int> items;
    for (int i = 1; i <= 30; ++i)
        if (FindLessonMain(platform::UCase(gDiagnosticItems(i, 1))))
            items.push_back(i);
    return items;
}

// The five unit-1 items with their fixed seeds, worked by hand from the screens: the number line
// of item 15 marks T between 20 and 24; item 19 asks (-9)^2; item 20 (5-4)x6+2, which no box
// but "None of the above" shows; item 21 5^2; item 25 9xm + 8xm + 5x with m = -2 and x = 7;
// item 30 (Multiplying with Exponents, seed 1) 6^3 times 6^5, whose box shows 6 with a raised 8;
// item 13 (Prime Factorization, seed 1) factors 280, its boxes writing the dot as the middle dot.
// The whole-number items with seed 1: item 1 adds 976 + 855, item 2 subtracts 999 - 676, item 3
// multiplies 976 x 85, item 4 divides 24969 by 87, item 16 adds 11 and -10 (the box shows 1 with
// a raised plus); item 17 (seed 32329) multiplies 7 by 11.
// The decimal and percent items: item 10 (seed 32258) asks the place of the 2 in 526.19; item 11
// adds 8.55 + 5.4 (answered 12.95, wrong); item 12 multiplies 7.68 by 5.4, whose product 41.472
// no box shows; item 14 finds the square root of 4624; item 22 (seed 24029) writes .74 as a
// percent; item 23 asks 50% of 70, whose 35 a decoy has replaced (answered 71, wrong); item 24
// asks the percent saved on a $128.00 camera sold for $83.20.
// The fraction items write a built-up fraction's numerator, then its denominator, into a box:
// item 5 (Fractions and Mixed Numbers, seed 1) asks what fraction of the pizza Cindy ate, 6 of 7
// pieces, and the student picks 7 over 6, the reciprocal; item 6 (Reducing Fractions to Lowest
// Terms, seed 1) reduces 42/490 to 3/35; item 7 (Adding Fractions, seed 1) adds 11/12 and 2/7,
// whose box shows the mixed number 1 17/84; item 8 (Subtracting Fractions, seed 1) asks 2/3 - 1/2,
// whose difference 1/6 stands in no box A to D, so box E ("None of" / "the above") is right;
// item 9 (Multiplying Fractions, seed 1) multiplies 14/15 by 14/23 to 196/345; item 18 (Finding
// the GCF and LCM, seed 1) asks the GCF of 294 and 276, which is 6.
struct KnownItem {
    int item;
    const char *right; // the right answer as its box shows it
    const char *click; // what the student clicks
};
const KnownItem kKnown[] = {
    {15, "22", "22"},
    {19, "81", "-729"},
    {20, "None of the above", "None of the above"},
    {21, "25", "5"},
    {25, "-203", "-203"},
    {30, "68", "68"},
    {13, "2 \xB7 2 \xB7 2 \xB7 5 \xB7 7", "2 \xB7 2 \xB7 2 \xB7 5 \xB7 7"},
    {1, "1831", "1831"},
    {2, "323", "323"},
    {3, "82960", "82960"},
    {4, "287", "287"},
    {16, "+1", "+1"},
    {17, "+77", "+77"},
    {10, "tens", "tens"},
    {11, "13.95", "12.95"},
    {12, "None of the above", "None of the above"},
    {14, "68", "68"},
    {22, "74 %", "74 %"},
    {23, "None of the above", "71"},
    {24, "35%", "35%"},
    {5, "67", "76"},
    {6, "335", "335"},
    {7, "11784", "11784"},
    {8, "None ofthe above", "None ofthe above"},
    {9, "196345", "196345"},
    {18, "6", "6"},
};

const KnownItem *known(int item)
{
    for (const KnownItem &k : kKnown)
        if (k.item == item)
            return &k;
    return nullptr;
}

// The box (1 to 5) whose text is `text`, blanks aside; 0 when none.
int boxWith(const std::vector<std::string> &boxes, const std::string &text)
{
    for (std::size_t b = 0; b < boxes.size(); ++b)
        if (platform::Trim(boxes[b]) == text)
            return int(b) + 1;
    return 0;
}

TEST_F(DiagnosticEndToEnd, TheTestAsksEveryItemThatHasALessonAndLeavesItsRecordAndReport)
{
    const std::vector<int> askable = askableItems();
    EXPECT_EQ(askable.size(), 30u) << "every item has its lesson";
    for (const KnownItem &k : kKnown)
        EXPECT_NE(std::find(askable.begin(), askable.end(), k.item), askable.end()) << k.item;

    FrmMenu &menu = startLoggedIn();

    // ---- the test -------------------------------------------------------------------------------
    std::vector<Asked> asked;
    dialogs.answerMessage(platform::MsgResult::Yes, "Would you like to begin the test?");
    for (std::size_t k = 0; k < askable.size(); ++k)
        student.when(atDiagnosticAnswer,
                     [&asked] {
                         Asked a;
                         a.item = gDiagnosticItem;
                         a.seed = gDiagnosticItems(gDiagnosticItem, 2);
                         a.panel = panelLines();
                         for (int b = 1; b <= 5; ++b)
                             if (frmPR().picAnswer(b).visible())
                                 a.boxes.push_back(surfaceText(frmPR().picAnswer(b).surface()));
                         // An item this test does not know (a lesson added later) gets box A.
                         const KnownItem *k = known(a.item);
                         a.clicked = k ? boxWith(a.boxes, k->click) : 1;
                         EXPECT_EQ(frmPR().cmdNavigate(3).caption(), "End Diagnostic Test");
                         if (a.item == 20)
                             testsupport::savePng(frmPR(), "e2e_diagnostic_item20.png");
                         asked.push_back(a);
                         if (a.clicked == 0)
                             ADD_FAILURE() << "item " << a.item << " shows no box " << k->click << "\n" << a.panel;
                         else
                             testsupport::click(frmPR().picAnswer(a.clicked));
                     },
                     "answer diagnostic item " + std::to_string(askable[k]));
    dialogs.answerMessage(platform::MsgResult::Ok,
                          "You have completed the First-Year Algebra Diagnostic Test.");
    testsupport::click(menu.mnuDiagnosticsTest);
    ASSERT_TRUE(student.finished());
    EXPECT_TRUE(menu.visible());
    EXPECT_FALSE(frmPRLoaded());
    EXPECT_EQ(gDiagnosticMode, 0);

    // Every item with a lesson, in order, with its own seed and problem.
    std::vector<int> items;
    for (const Asked &a : asked)
        items.push_back(a.item);
    EXPECT_EQ(items, askable);
    for (const Asked &a : asked)
        EXPECT_EQ(a.seed, gDiagnosticItems(a.item, 2)) << a.item;
    const auto find = [&asked](int item) {
        return *std::find_if(asked.begin(), asked.end(), [item](const Asked &a) { return a.item == item; });
    };
    EXPECT_EQ(find(19).seed, "15380");
    EXPECT_EQ(find(20).seed, "2950");
    EXPECT_EQ(find(21).seed, "28024");
    EXPECT_NE(find(15).panel.find("Which number does T represent?"), std::string::npos);
    EXPECT_NE(find(20).panel.find("Diagnostic Test Problem 20"), std::string::npos);
    EXPECT_NE(find(25).panel.find("m = -2"), std::string::npos);
    EXPECT_EQ(find(30).seed, "1");
    EXPECT_EQ(find(13).seed, "1");
    EXPECT_NE(find(13).panel.find("Factor: 280"), std::string::npos);
    EXPECT_NE(find(30).panel.find("Diagnostic Test Problem 30"), std::string::npos);
    EXPECT_NE(find(1).panel.find("Add these numbers:"), std::string::npos);
    EXPECT_NE(find(2).panel.find("subtraction below?"), std::string::npos);
    EXPECT_NE(find(3).panel.find("Diagnostic Test Problem 3"), std::string::npos);
    EXPECT_NE(find(4).panel.find("24969"), std::string::npos);
    EXPECT_NE(find(16).panel.find("Add the following:"), std::string::npos);
    EXPECT_EQ(find(17).seed, "32329");
    EXPECT_NE(find(17).panel.find("Find the product:"), std::string::npos);
    EXPECT_EQ(find(10).seed, "32258");
    EXPECT_NE(find(10).panel.find("In what place is the digit '2'?"), std::string::npos);
    EXPECT_NE(find(10).panel.find("526.19"), std::string::npos);
    EXPECT_NE(find(11).panel.find("Add: 8.55 + 5.4"), std::string::npos);
    EXPECT_NE(find(14).panel.find("Find the square root of 4624."), std::string::npos);
    EXPECT_EQ(find(22).seed, "24029");
    EXPECT_NE(find(22).panel.find(".7 4"), std::string::npos);
    EXPECT_NE(find(23).panel.find("What number is 50% of 70?"), std::string::npos);
    EXPECT_NE(find(24).panel.find("$128.00"), std::string::npos);
    EXPECT_EQ(find(10).boxes.size(), 5u) << "five places and no \"None of the above\"";
    EXPECT_NE(find(5).panel.find("If Cindy ate 6"), std::string::npos);
    EXPECT_NE(find(6).panel.find("490"), std::string::npos);
    EXPECT_NE(find(18).panel.find("Find the GCF of 294 and 276."), std::string::npos);

    // ---- the record -----------------------------------------------------------------------------
    const std::string record = diagFile();
    ASSERT_EQ(record.size(), 72u) << record;
    EXPECT_EQ(record.substr(0, 12), "Q5" "99" "07" "031224");
    const std::string letters = "ABCDE";
    int score = 0;
    for (int i = 1; i <= 30; ++i) {
        const char chosen = record[std::size_t(11 + i)];
        const char right = record[std::size_t(41 + i)];
        const auto at = std::find_if(asked.begin(), asked.end(), [i](const Asked &a) { return a.item == i; });
        if (at == asked.end()) {
            // Not asked: no answer and no right letter.
            EXPECT_EQ(chosen, ' ') << "item " << i;
            EXPECT_EQ(right, ' ') << "item " << i;
            continue;
        }
        EXPECT_EQ(chosen, letters[std::size_t(at->clicked - 1)]) << "item " << i;
        if (const KnownItem *k = known(i))
            EXPECT_EQ(right, letters[std::size_t(boxWith(at->boxes, k->right) - 1)]) << "item " << i;
        else
            EXPECT_NE(letters.find(right), std::string::npos) << "item " << i;
        score += chosen == right;
    }

    // ---- the report -----------------------------------------------------------------------------
    std::vector<std::string> report;
    student.when([] { return frmDiagnosticsLoaded() && frmDiagnostics().visible(); },
                 [] {
                     FrmDiagnostics &d = frmDiagnostics();
                     ASSERT_EQ(d.lstStudents.listCount(), 1);
                     testsupport::clickListItem(d.lstStudents, 0);
                     testsupport::click(d.cmdSelected(0));
                 },
                 "display Pat's results");
    student.when([] { return frmDisplayDiagnosticsLoaded() && frmDisplayDiagnostics().visible(); },
                 [&report] {
                     FrmDisplayDiagnostics &w = frmDisplayDiagnostics();
                     for (int i = 0; i < w.lstRecords.listCount(); ++i)
                         report.push_back(w.lstRecords.list(i));
                     testsupport::savePng(w, "e2e_diagnostic_report.png");
                     testsupport::click(w.cmdOK);
                 },
                 "read the report");
    student.when([] { return frmDiagnosticsLoaded() && frmDiagnostics().visible() && !frmDisplayDiagnosticsLoaded(); },
                 [] { testsupport::click(frmDiagnostics().cmdMenu); }, "back to the menu");
    testsupport::click(menu.mnuDiagnosticsResults);
    ASSERT_TRUE(student.finished());
    ASSERT_GT(report.size(), 40u);
    EXPECT_EQ(platform::Trim(report[2]), "Student: Pat Doe");
    EXPECT_EQ(report[3], "Date:    03/12/24");
    // Each known item's row: its number, the letters and the verdict.
    for (const KnownItem &k : kKnown) {
        const std::string &line = report[std::size_t(8 + (k.item - 1) % 15 + 1)];
        const std::string half = k.item <= 15 ? line.substr(0, 30) : line.substr(33);
        const Asked &a = find(k.item);
        const std::string expected = (k.item < 10 ? "  " : " ") + std::to_string(k.item) +
            std::string(7, ' ') + letters[std::size_t(a.clicked - 1)] + std::string(7, ' ') +
            letters[std::size_t(boxWith(a.boxes, k.right) - 1)];
        EXPECT_EQ(half.substr(0, expected.size()), expected) << line;
        EXPECT_EQ(platform::Trim(half.substr(expected.size())), std::string(k.right == std::string(k.click) ? "Yes" : "No"))
            << line;
    }
    const std::string scoreLine = "# CORRECT: " + std::string(score < 10 ? " " : "") + std::to_string(score);
    EXPECT_NE(std::find_if(report.begin(), report.end(),
                           [&](const std::string &l) { return l.find(scoreLine) != std::string::npos; }),
              report.end())
        << scoreLine;
    // The plan of study names the lessons of the items answered wrong, and not those of the
    // items answered right.
    const auto planNames = [&report](const std::string &lesson) {
        return std::any_of(report.begin(), report.end(), [&](const std::string &l) {
            return l.find("LESSON - " + lesson) != std::string::npos;
        });
    };
    EXPECT_TRUE(planNames("Using Exponents"));
    EXPECT_FALSE(planNames("The Number Line"));
    EXPECT_FALSE(planNames("Order of Operations"));
    EXPECT_FALSE(planNames("Variables and Expressions"));
    EXPECT_TRUE(planNames("Adding Decimal Numbers"));
    EXPECT_TRUE(planNames("Using the Percent Equation"));
    EXPECT_FALSE(planNames("Place Value and Decimal Numbers"));
    EXPECT_FALSE(planNames("Multiplying Decimal Numbers"));
    EXPECT_FALSE(planNames("Square Roots of Perfect Squares"));
    EXPECT_FALSE(planNames("Percents and Decimal Numbers"));
    EXPECT_FALSE(planNames("Word Problems Involving Percent"));
}

} // namespace
