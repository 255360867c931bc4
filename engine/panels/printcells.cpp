// Print-cell tables: the mixture chart and the distance-rate-time chart that word-problem
// lessons lay over the lesson panel. After a preparation the box measures 0 to 100 across and
// down, so cells and labels are laid out in hundredths of the box.

#include "engine/panels/panels.h"
#include "engine/panels/panels_internal.h"
#include "engine/flow/random.h"
#include "engine/text/frmpr.h"
#include "engine/text/state.h"
#include "platform/basic.h"
#include "platform/runtime.h"

#include <cmath>

using platform::rgb;

namespace {

// The box and all its labels share this grey, so the labels' opaque backs blend into the box.
constexpr platform::Color kBoxGrey = rgb(224, 224, 224);
constexpr platform::Color kCellCyan = rgb(192, 255, 255);

// A cell's left, top, width and height in hundredths of the table box, matching the 0-to-100 scale
// prepareTable sets.
struct CellPlace {
    double left, top, width, height;
};

// A heading or row label: its place in the same hundredths, its caption, its fore colour and the
// size of its bold sans-serif font.
struct LabelPlace {
    double left, top, width, height;
    const char *caption;
    platform::Color color;
    double fontSize;
};

platform::Font sansBold(double size)
{
    return platform::makeFont("MS Sans Serif", size, true);
}

// The table's fixed look: a grey box with red text, pale cyan cells, labels on the grey.
void applyTableLook(FrmPR &f)
{
    platform::Surface &box = f.picPrintCellBox.surface();
    // Border style 0 is applied to the box and to every cell.
    f.picPrintCellBox.setBorderStyle(0);
    box.setBackColor(kBoxGrey);
    box.setForeColor(rgb(255, 0, 0));
    box.setFont(sansBold(13.5));
    box.setFontTransparent(true);
    // Every cell control gets the same look, whether or not the chart being prepared uses it.
    f.picPrintCell.forEach([](int, platform::PictureBox &cell) {
        cell.setBorderStyle(0);
        cell.surface().setBackColor(kCellCyan);
        cell.surface().setFont(platform::makeFont("Arial", 14.25, true));
        cell.surface().setFontTransparent(true);
    });
    f.lblPrintCell.forEach([](int, platform::Label &l) {
        // Labels get an opaque grey back, centred text, word wrap and a fixed size, so the caption
        // wraps inside the place given.
        l.setBackTransparent(false);
        l.setBackColor(kBoxGrey);
        l.setAlignment(platform::Align::Center);
        l.setWordWrap(true);
        l.setAutoSize(false);
    });
}

// The box is sized, placed and restyled. Then every cell and label is hidden and each cell
// cleared, and only as many cells and labels as the lists hold are moved and shown, numbered from
// 1 in list order. `rows` is the box height in lesson rows and `rp` the lesson row used to place
// its top.
void prepareTable(float rp, int rows, const std::vector<CellPlace> &cells,
                  const std::vector<LabelPlace> &labels)
{
    FrmPR &f = frmPR();
    const platform::PictureBox &panel = f.pnlLesson;
    platform::PictureBox &box = f.picPrintCellBox;

    // This is how many lesson columns fit across the panel, so panel.width() * 2 / columns is two
    // column widths. The box starts two columns in from the panel's left edge and is 38 columns
    // wide.
    const double columns = panel.width() / (double(gColWidth) * panels::twipsX());
    // The top is computed as for the wiper box: rp less two rows, plus the grid origin. For
    // example, rp 3 puts the top one row height below the origin.
    box.move(panel.left() + panel.width() * 2 / columns,
             panels::lessonRowTopTwips((double(rp) - 2) * gRowHeight + gOriginY),
             double(gColWidth) * 38 * panels::twipsX(),
             double(gRowHeight) * rows * panels::twipsY());
    applyTableLook(f);
    // The pixel scale is reset before the clear so cls works on the whole box. The 0-100 scale
    // comes after it.
    box.surface().setPixelScale();
    box.surface().cls();
    f.picPrintCell.forEach([](int, platform::PictureBox &cell) {
        cell.setVisible(false);
        cell.surface().cls();
        cell.refresh();
    });
    f.lblPrintCell.forEach([](int, platform::Label &l) { l.setVisible(false); });

    // This scale must be in force before the cells and labels are moved below, because their
    // places are given in hundredths of the box.
    box.surface().setScale(0, 0, 100, 100);

    for (std::size_t i = 0; i < cells.size(); ++i) {
        // List entry i goes to control index i+1. Controls beyond the list stay hidden from the
        // loops above.
        platform::PictureBox &cell = f.picPrintCell(int(i) + 1);
        cell.move(cells[i].left, cells[i].top, cells[i].width, cells[i].height);
        cell.setVisible(true);
    }
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const LabelPlace &p = labels[i];
        platform::Label &l = f.lblPrintCell(int(i) + 1);
        l.move(p.left, p.top, p.width, p.height);
        l.setForeColor(p.color);
        l.setCaption(p.caption);
        l.setFont(sansBold(p.fontSize));
        l.setVisible(true);
    }
}

} // namespace

// The mixture chart has three columns (percent, quantity, amount) and three rows (original,
// additive, final), and is seven lesson rows tall. Cells are filled across and then down, so cell
// 1 is the original percent, cell 4 the additive percent and cell 9 the final amount.
void picPrintCellBoxPrepare1(float rp)
{
    constexpr platform::Color red = rgb(255, 0, 0);
    constexpr platform::Color black = rgb(0, 0, 0);
    std::vector<CellPlace> cells;
    for (double top : {25.0, 50.0, 75.0})
        for (double left : {16.0, 44.0, 72.0})
            cells.push_back({left, top, 23, 20});
    const std::vector<LabelPlace> labels = {
        {16, 2, 23, 25, "Percent\rof acid", red, 10},
        {44, 1, 23, 25, "\rQuantity", red, 10},
        {72, 2, 23, 25, "Amount\rof acid", red, 10},
        {1, 29, 14, 22, "Original", black, 10},
        {1, 54, 14, 22, "Additive", black, 10},
        {1, 79, 14, 22, "Final", black, 10},
    };
    // Heading and row-label fonts are size 10 here, against 14 in the rate chart.
    prepareTable(rp, 7, cells, labels);
}

// The distance-rate-time chart has rate, time and distance across and trains A and B down, and is
// five lesson rows tall. Cells 1 to 3 are train A and cells 4 to 6 are train B.
void picPrintCellBoxPrepare2(float rp)
{
    constexpr platform::Color red = rgb(255, 0, 0);
    constexpr platform::Color black = rgb(0, 0, 0);
    std::vector<CellPlace> cells;
    for (double top : {25.0, 60.0})
        for (double left : {16.0, 44.0, 72.0})
            cells.push_back({left, top, 25, 30});
    const std::vector<LabelPlace> labels = {
        {19, 1, 20, 20, "Rate", red, 14},
        {47, 1, 20, 20, "Time", red, 14},
        {75, 1, 20, 20, "Distance", red, 14},
        {1, 30, 13, 30, "Train A", black, 14},
        {1, 65, 13, 30, "Train B", black, 14},
    };
    prepareTable(rp, 5, cells, labels);
    // The heading row reads Rate x Time = Distance.
    platform::Surface &box = frmPR().picPrintCellBox.surface();
    // The signs are printed into the box itself, at 42 and 69 hundredths across on the top line,
    // between the headings. This must come after prepareTable, which clears the box.
    box.setCurrentX(42);
    box.setCurrentY(0);
    box.print("x");
    box.setCurrentX(69);
    box.setCurrentY(0);
    box.print("=");
}

// Only visibility and a repaint happen here; the layout and the cell texts come from the prepare
// and print routines.
void picPrintCellBoxShow()
{
    platform::PictureBox &box = frmPR().picPrintCellBox;
    box.setVisible(true);
    box.refresh();
}

void picPrintCellBoxHide()
{
    frmPR().picPrintCellBox.setVisible(false);
}

// `cell` is the 1-based control index. The text is centred in pixel units: an inner width of 100
// and a text width of 40 put CurrentX at 30. The cell is not cleared, so the text is drawn over
// whatever the cell already shows until the next prepare clears it.
void picPrintCellPrint(int cell, const std::string &text, platform::Color colr)
{
    FrmPR &f = frmPR();
    platform::PictureBox &c = f.picPrintCell(cell);
    platform::Surface &s = c.surface();
    s.setForeColor(colr);
    s.setPixelScale();
    s.setCurrentX((c.innerWidth() - s.textWidth(text)) / 2);
    s.setCurrentY((c.innerHeight() - s.textHeight(text)) / 2);
    s.print(text);
    // The whole table box is refreshed, not only the cell that changed.
    f.picPrintCellBox.refresh();
}

void picPrintCellBoxMove(float rows, float cols, std::string &first, double speed)
{
    // With both rows and columns non-zero, `first` may be upper-cased in the caller's string.
    panels::slideBox(frmPR().picPrintCellBox, rows, cols, first, speed);
}

void picPrintCellBoxMove(float rows, float cols, const std::string &first, double speed)
{
    // The copy lets a constant or temporary `first` be passed; the upper-casing then changes only
    // the copy.
    std::string f = first;
    picPrintCellBoxMove(rows, cols, f, speed);
}
