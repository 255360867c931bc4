// Topic 11: the drawing routines of the lesson panel. A list of 26 routine names; the chosen
// one shows its signature, a description and example code in three comment boxes and draws its
// example in the blue area beside them. The topic runs until the lesson window's navigation
// leaves the lesson.

#include "lessons/docs/docs_script.h"

#include "engine/flow/lesson_kit.h"

#include <functional>

namespace {

// Runs the drawing-routines topic as a list box beside three comment boxes. Every list item comes
// from drawingEntries. On each pass, an endless loop clears rows 14 to 23, prepares box 1 for the
// signature, box 2 for the description and box 3 for example code, and shows the entry at
// gDrawingSubIndex. A single table of DrawingEntry values feeds the list box, DrawingRoutineNames
// and the content of each page, so a list position equals its vector index. codeBack is the
// background of box 3 in both places where that box is prepared.
const platform::Color codeBack = platform::rgb(255, 224, 224);
const std::string P = "\r";    // a line break
const std::string PP = "\r\r"; // an empty line between paragraphs

// One routine's page: `item` is the list text, `signature` goes to box 1, `description` to box 2,
// `lines` and then `text` to box 3, and `demo` draws the example on the panel.
struct DrawingEntry {
    const char *item;
    std::string signature;
    std::string description;
    // boxHeight is used only when the width is not 0. For example, ovDrawBoxInverse uses 23 by 5.8
    // in place of the loop's 20 by 5.5.
    float boxWidth = 0, boxHeight = 5.5f; // box 3 prepared again when the width is not 0
    // Read only when boxWidth is not 0; when true, showEntry calls picCommentBoxShow(3) after
    // preparing the box again. Only the two arrow entries set it. The other entries that have a
    // width leave it false.
    bool showAgain = false;
    std::vector<std::string> lines; // line by line, indent 3
    std::string text;               // one text (after the lines, if any)
    // Run last by showEntry, after the boxes are filled. PaintGraph's demo is empty, so nothing is
    // drawn for it.
    std::function<void()> demo;
};

// Stores three corners in gPoly, as row and then column per the ovDrawPoly description: (19, 38),
// (20, 31) and (21, 36). It then draws the yellow outline that the ovPaint and Paint2 demos fill.
void triangle()
{
    gPoly(1, 1) = 19;
    gPoly(1, 2) = 38;
    gPoly(2, 1) = 20;
    gPoly(2, 2) = 31;
    gPoly(3, 1) = 21;
    gPoly(3, 2) = 36;
    ovDrawPoly(3, colors::Yellow);
}

// Holds the same values as triangle(), so the code box shows exactly what is drawn. The
// ovDrawPoly, ovPaint and Paint2 entries reuse it.
const std::vector<std::string> triangleLines = {"gPoly(1, 1) = 19: gPoly(1, 2) = 38",
                                                "gPoly(2, 1) = 20: gPoly(2, 2) = 31",
                                                "gPoly(3, 1) = 21: gPoly(3, 2) = 36", "ovDrawPoly 3, vbYellow"};

// The pixels of the demonstration area (rows 14 to 23, columns 1 to 40) as the clearing box
// covers them.
QRect demonstrationArea()
{
    // Left is 16 and right is 16+640=656. Top is 5+300+4=309 and bottom is 5+550+4=559. The result
    // is a 640 by 250 QRect whose right() and bottom() are 655 and 558, because QRect counts them
    // inclusively.
    const int left = 16, right = 16 + 16 * 40;
    const int top = 5 + 25 * (14 - 2) + 4, bottom = 5 + 25 * (23 - 1) + 4;
    return QRect(left, top, right - left, bottom - top);
}

// ovPaint, with the fill kept inside the demonstration area: what it paints outside is put back
// as it was, so the rest of the screen stays whole.
void boundedPaint(double pixelRow, double pixelCol, platform::Color paint, platform::Color boundary)
{
    // The panel's current image is copied into a surface of the same size before painting, so
    // anything the fill spreads onto can be copied back.
    platform::Surface &panel = frmPR().pnlLesson.surface();
    platform::Surface before(panel.width(), panel.height());
    before.setPixelScale();
    before.setPicture(panel.image());
    ovPaint(pixelRow, pixelCol, paint, boundary);
    const QRect a = demonstrationArea();
    const int w = panel.width(), h = panel.height();
    // Four copies restore the strips above, below, left and right of the area; only pixels inside
    // it keep the new paint. For example, the top strip is rows 0 to 308, and the bottom strip
    // starts at row 559 and is h-559 rows high.
    panel.bitBlt(0, 0, w, a.top(), before, 0, 0);
    panel.bitBlt(0, a.bottom() + 1, w, h - a.bottom() - 1, before, 0, a.bottom() + 1);
    panel.bitBlt(0, a.top(), a.left(), a.height(), before, 0, a.top());
    panel.bitBlt(a.right() + 1, a.top(), w - a.right() - 1, a.height(), before, a.right() + 1, a.top());
    frmPR().pnlLesson.refresh();
}

const std::vector<DrawingEntry> &drawingEntries()
{
    // A function-local static builds the table on the first call only, and every caller shares it.
    // The order here is the list-box order that gDrawingSubIndex indexes.
    static const std::vector<DrawingEntry> entries = {
        {"Bracket", "Sub Bracket(rp, cp, wd, th, Optional dir)",
         "This SUB prints a horizontal bracket." + PP + "If dir=2 or is omitted, the arrow points down.  If dir=1 " +
             "the arrow points up." + PP + "The height of " + "the vertical lines at each end is always 3 pixels.",
         0, 5.5f, false, {}, "Bracket 19, 28, 5, 2, 2" + PP + "Bracket 21, 28, 6, 2, 1",
         [] {
             // Both calls appear in the `text` field, separated by an empty line. dir is passed as
             // 2.0 and 1.0 for the optional parameter; by the description, 2 points down and 1
             // points up.
             Bracket(19, 28, 5, 2, 2.0);
             Bracket(21, 28, 6, 2, 1.0);
         }},
        {"Bracket2", "Sub Bracket2(rp, cp, ht, wd, direc$)",
         "This SUB prints a vertical bracket." + PP + "rp,cp refer to the midpoint of the bracket." + PP +
             "Typical ht=3." + PP + "wd refers to the width of the " +
             "horizontal lines at top and bottom.  Typical wd=.4.",
         0, 5.5f, false, {},
         "Bracket2 21, 28, 3, .4, " + Quoted("L") + PP + "Bracket2 21, 34, 4, .8, " + Quoted("R"),
         [] {
             // By the description, rp,cp is the midpoint of the bracket. Both brackets are centred
             // on row 21: the first is 3 rows tall with 0.4 arms, and the second is 4 rows tall
             // with 0.8 arms at column 34.
             Bracket2(21, 28, 3, 0.4f, "L");
             Bracket2(21, 34, 4, 0.8f, "R");
         }},
        {"ovDrawArcLabel", "Sub ovDrawArcLabel(rp, cp, wd)",
         "This SUB prints an arc symbol." + PP + "We use it in Geometry." + PP +
             "The arc begins above the letter in rp,cp, and has width wd.",
         0, 5.5f, false, {},
         "Locate 20, 25: ovPrint " + Quoted("ab") + P + "ovDrawArcLabel 20, 25, 2" + PP + "Locate 20, 32: ovPrint " +
             Quoted("abc") + P + "ovDrawArcLabel 20, 32, 3",
         [] {
             // The letters are printed first so the arc, which begins above the letter at rp,cp,
             // has text under it. Widths 2 and 3 match "ab" and "abc".
             Locate(20, 25);
             ovPrint("ab");
             ovDrawArcLabel(20, 25, 2);
             Locate(20, 32);
             ovPrint("abc");
             ovDrawArcLabel(20, 32, 3);
         }},
        {"ovDrawArrow1Segment",
         "Sub ovDrawArrow1Segment(rp1, cp1, rp2, cp2, colr&, startPointArrow$, endPointArrow$)",
         "This SUB draws a one-segment line.  Arrowheads " + std::string("are possible at each end.") + PP + "Start " +
             "point is (rp1,cp1), end point is (rp2,cp2)." + PP +
             "We can only have \\rHORIZONTAL\\z and \\rVERTICAL\\z segments." + PP +
             "startPointArrow$ and endPointArrow$ can have the value " + Quoted("a") + " or " + Quoted("na") + ".",
         0, 5.5f, false, {},
         "ovDrawArrow1Segment 18, 25, 23, 25, vbYellow, " + Quoted("na") + ", " + Quoted("a") + PP +
             "ovDrawArrow1Segment 18, 29, 23, 29, vbYellow, " + Quoted("a") + ", " + Quoted("na") + PP +
             "(the first two examples)",
         [] {
             // Four vertical lines from row 18 to row 23, one for each combination of arrowheads.
             // The code box lists only the first two and says so.
             ovDrawArrow1Segment(18, 25, 23, 25, colors::Yellow, "na", "a");
             ovDrawArrow1Segment(18, 29, 23, 29, colors::Yellow, "a", "na");
             ovDrawArrow1Segment(18, 33, 23, 33, colors::Yellow, "a", "a");
             ovDrawArrow1Segment(18, 37, 23, 37, colors::Yellow, "na", "na");
         }},
        {"ovDrawArrow2Segment",
         "Sub ovDrawArrow2Segment(rp1, cp1, rp2, cp2, colr&, startPointArrow$, endPointArrow$, direction$)",
         "This SUB draws a line with two segments. Arrowheads " + std::string("are possible at each end.") + PP +
             "There is one horizontal and one vertical segment." + PP + "Segment goes from (rp1,cp1) to (?,?) to " +
             "(rp2,cp2)." + PP + "direction$ is " + Quoted("H") + " or " + Quoted("V") + ", and specifies the " +
             "direction of the first segment.",
         0, 5.5f, false, {},
         "ovDrawArrow2Segment 22.5, 24, 18.5, 34, vbYellow, " + Quoted("NA") + ", " + Quoted("A") + ", " + Quoted("V") +
             PP + "ovDrawArrow2Segment 22.5, 28, 18.5, 38, vbCyan, " + Quoted("NA") + ", " + Quoted("NA") + ", " +
             Quoted("H"),
         [] {
             // The first line goes vertical first from (22.5, 24) and then horizontal to (18.5,
             // 34), with an arrowhead at the end. The second goes horizontal first and has no
             // arrowheads.
             ovDrawArrow2Segment(22.5, 24, 18.5, 34, colors::Yellow, "NA", "A", "V");
             ovDrawArrow2Segment(22.5, 28, 18.5, 38, colors::Cyan, "NA", "NA", "H");
         }},
        {"ovDrawArrow3Segment",
         "Sub ovDrawArrow3Segment(rp1, cp1, rp2, cp2, rp3, cp3, rp4, cp4, colr&, startPointArrow$, endPointArrow$)",
         "This SUB draws a line with three segments." + PP +
             "It draws from (rp1,cp1) to (rp2,cp2) to (rp3,cp3) to (rp4,cp4).",
         0, 5.5f, false,
         {"ovDrawArrow3Segment 22, 23, 22, 26, 18, 26, 18, 32, vbYellow, " + Quoted("NA") + ", " + Quoted("A") + P,
          "ovDrawArrow3Segment 19, 34, 23, 34, 23, 37, 19, 37, vbCyan, " + Quoted("A") + ", " + Quoted("A")},
         "",
         [] {
             // Yellow: right along row 22 from column 23 to 26, up to row 18, then right to column
             // 32, with an arrowhead at the end only. Cyan: down column 34, right along row 23 to
             // column 37, then up to row 19, with arrowheads at both ends.
             ovDrawArrow3Segment(22, 23, 22, 26, 18, 26, 18, 32, colors::Yellow, "NA", "A");
             ovDrawArrow3Segment(19, 34, 23, 34, 23, 37, 19, 37, colors::Cyan, "A", "A");
         }},
        {"ovDrawArrowPointingLeftWithColor", "Sub ovDrawArrowPointingLeftWithColor(rp, col, colr&, Optional length)",
         "This SUB draws a left pointing arrow." + PP + "If the \\rlength\\z parameter is missing, the default " +
             "arrow length is 2 columns." + PP + "The head is in cell rp,col.  The tail extends " +
             "into cell rp,col+(arrowlength-1).",
         27, 5.5f, true,
         {"ovDrawArrowPointingLeftWithColor 19, 31, vbYellow, 5" + P, "ovDrawArrowPointingLeftWithColor 21, 31, vbCyan"},
         "",
         [] {
             // With length 5, the yellow head at column 31 has its tail reaching 31+4=35. The cyan
             // arrow omits the length, so the 2-column default takes its tail to column 32.
             ovDrawArrowPointingLeftWithColor(19, 31, colors::Yellow, 5.0);
             ovDrawArrowPointingLeftWithColor(21, 31, colors::Cyan);
         }},
        {"ovDrawArrowPointingRightWithColor", "Sub ovDrawArrowPointingRightWithColor(rp, col, colr&, Optional length)",
         "This SUB draws a right pointing arrow." + PP + "If the \\rlength\\z parameter is missing, the default " +
             "arrow length is 2 columns." + PP + "The head is in cell rp,col.  The tail extends " +
             "into cell rp,col-(arrowlength-1).",
         27, 5.5f, true,
         {"ovDrawArrowPointingRightWithColor 19, 36, vbYellow, 5" + P,
          "ovDrawArrowPointingRightWithColor 21, 36, vbCyan"},
         "",
         [] {
             // Right-pointing arrows: the yellow tail reaches back to 36-4=32, and the cyan
             // default to 35.
             ovDrawArrowPointingRightWithColor(19, 36, colors::Yellow, 5.0);
             ovDrawArrowPointingRightWithColor(21, 36, colors::Cyan);
         }},
        {"ovDrawBox", "Sub ovDrawBox(rp1, cp1, rp2, cp2, colr, thickness)",
         "This SUB draws a rectangle." + PP + "You specify the upper left and lower right corners, " +
             "the color, and the thickness in pixels.",
         0, 5.5f, false, {"ovDrawBox 19.5, 22, 21.5, 28, vbCyan, 1" + P, "ovDrawBox 18.5, 32, 22.5, 36, vbYellow, 5"},
         "",
         [] {
             ovDrawBox(19.5f, 22, 21.5f, 28, colors::Cyan, 1);
             ovDrawBox(18.5f, 32, 22.5f, 36, colors::Yellow, 5);
         }},
        {"ovDrawBoxFilled", "Sub ovDrawBoxFilled(rp1, cp1, rp2, cp2, colr)",
         "This SUB draws a rectangle filled with " + std::string("the color specified.") + PP +
             "You specify the upper left and lower right corners." + PP +
             "To clear a rectangular area, specify \\bvbBlue\\z as the color.",
         0, 5.5f, false, {"ovDrawBoxFilled 19.5, 22, 21.5, 28, vbCyan" + P, "ovDrawBoxFilled 18.5, 32, 22.5, 36, vbYellow"},
         "",
         [] {
             ovDrawBoxFilled(19.5f, 22, 21.5f, 28, colors::Cyan);
             ovDrawBoxFilled(18.5f, 32, 22.5f, 36, colors::Yellow);
         }},
        {"ovDrawBoxInverse", "Sub ovDrawBoxInverse(rp1, cp1, rp2, cp2)",
         "This SUB draws the inverse for a rectangular area.  " +
             std::string("When you call it again, over the same area, the text is ") + "returned to normal." + PP +
             "\\rIMPORTANT:\\z This only works over an area " + "having white printed on blue.  Other colors " +
             "are changed in an unpredictable way.",
         23, 5.8f, false, {"ovDrawBoxInverse 18, 25, 19, 38" + P, "ovDrawBoxInverse 20.4, 24.9, 21.6, 38.1" + P},
         "\\rThe second example draws a box a little bigger than the " + std::string("text, to look less cramped."),
         [] {
             // Text is printed first because the description limits the inverse to white on blue.
             // The second pair sits half a row lower, and its box reaches 0.1 beyond each edge of
             // the 14-character text, which runs from column 25 to column 38.
             Locate(18, 25);
             ovPrint("hello there...");
             Locate(19, 25);
             ovPrint("goodbye there.");
             ovDrawBoxInverse(18, 25, 19, 38);
             Locate(20.5, 25);
             ovPrint("hello there...");
             Locate(21.5, 25);
             ovPrint("goodbye there.");
             ovDrawBoxInverse(20.4, 24.9, 21.6, 38.1);
         }},
        {"ovDrawBullet", "Sub ovDrawBullet(rp, cp, colr, Optional radius)",
         "This SUB draws a bullet like you might use " + std::string("in itemizing things.") + PP +
             "If \\rradius\\z is omitted, the radius will be 4 pixels." + PP +
             "For some values of radius, the bullet isn't perfectly circular.",
         25, 5.5f, false,
         {"ovDrawBullet 20, 30, vbCyan" + P, "ovDrawBullet 20, 33, vbYellow, 6" + P, "ovDrawBullet 20, 36, vbRed, 7"}, "",
         [] {
             // The first bullet omits the radius and so gets the 4-pixel default. The others pass
             // 6 and 7 as doubles for the optional parameter.
             ovDrawBullet(20, 30, colors::Cyan);
             ovDrawBullet(20, 33, colors::Yellow, 6.0);
             ovDrawBullet(20, 36, colors::Red, 7.0);
         }},
        {"ovDrawDiagonalLineWithColor", "Sub ovDrawDiagonalLineWithColor(rp1, col1, rp2, col2, thickness, colr&)",
         "This SUB draws a diagonal line from rp1,cp1 to rp2,cp2." + PP +
             "You specify the color of the line, and the thickness in pixels.",
         25, 5.8f, false,
         {"ovDrawDiagonalLineWithColor 19, 28, 23, 31, 1, vbRed" + P,
          "ovDrawDiagonalLineWithColor 19, 31, 23, 34, 2, vbCyan" + P,
          "ovDrawDiagonalLineWithColor 19, 34, 23, 37, 3, vbYellow"},
         "",
         [] {
             // Three parallel diagonals, each going 4 rows down and 3 columns right, with
             // thicknesses 1, 2 and 3.
             ovDrawDiagonalLineWithColor(19, 28, 23, 31, 1, colors::Red);
             ovDrawDiagonalLineWithColor(19, 31, 23, 34, 2, colors::Cyan);
             ovDrawDiagonalLineWithColor(19, 34, 23, 37, 3, colors::Yellow);
         }},
        {"ovDrawHorizLine", "Sub ovDrawHorizLine(rp, col1, col2, thickness)",
         "This SUB draws a horizontal line from rp,col1 to rp,col2." + PP + "You specify the thickness in pixels." + PP +
             "The line is \\rwhite\\z.",
         22, 5.5f, false, {"ovDrawHorizLine 19, 27, 37, 1" + P, "ovDrawHorizLine 21, 27, 37, 2"}, "",
         [] {
             // No colour argument is passed; the description states these lines are white.
             ovDrawHorizLine(19, 27, 37, 1);
             ovDrawHorizLine(21, 27, 37, 2);
         }},
        {"ovDrawHorizLineWithColor", "Sub ovDrawHorizLineWithColor(rp, col1, col2, thickness, colr&)",
         "This SUB draws a horizontal line from rp,col1 to rp,col2, " + std::string("in the color specified.") + PP +
             "You specify the thickness in pixels.",
         0, 5.5f, false,
         {"ovDrawHorizLineWithColor 19, 27, 37, 1, vbCyan" + P, "ovDrawHorizLineWithColor 21, 27, 37, 2, vbYellow"}, "",
         [] {
             ovDrawHorizLineWithColor(19, 27, 37, 1, colors::Cyan);
             ovDrawHorizLineWithColor(21, 27, 37, 2, colors::Yellow);
         }},
        {"ovDrawPoly", "Sub ovDrawPoly(np, colr&)",
         "This SUB draws a polygon of \\bnp\\z sides in the " + std::string("color specified.") + PP +
             "Before calling this SUB, you put the (rp,cp) coordinates of each " + "corner in global array gPoly(-,-)." +
             PP + "The thickness of the sides is always 1 pixel.  " + "Perhaps i should add a \\rthickness\\z parameter.",
         25, 5.5f, false, triangleLines, "", [] { triangle(); }},
        {"ovDrawRay", "Sub ovDrawRay(RayDir, rp1, cp1, rp2, cp2, endpt)",
         "This SUB draws a ray from (rp1,cp1) to (rp2,cp2), " + std::string("with an arrowhead at (rp2,cp2).") + PP +
             "\\rRayDir\\z specifies direction." + PP + "This is not a very good SUB.  i can't specify the " +
             "thickness of the line, or the color.  The arrowheads " + "don't look very good." + PP +
             "Not used in this course.",
         23, 5.5f, false, {"ovDrawRay 5, 19, 32, 21, 35, 2"}, "", [] { ovDrawRay(5, 19, 32, 21, 35, 2); }},
        {"ovDrawRayLabel", "Sub ovDrawRayLabel(rp, cp, wd)",
         "This SUB draws a ray symbol starting above the " + std::string("character in (rp,cp).") + PP +
             "Not used in this course.",
         0, 5.5f, false, {"Locate 21, 25: ovPrint " + Quoted("ab") + P, "ovDrawRayLabel 21, 25, 2"}, "",
         [] {
             Locate(21, 25);
             ovPrint("ab");
             ovDrawRayLabel(21, 25, 2);
         }},
        {"ovDrawRoundRect", "Sub ovDrawRoundRect(rp1, cp1, rp2, cp2, drawwid%, colr1&)",
         "This SUB uses a WIN32 API to draw a rectangle " + std::string("with rounded corners.") + PP +
             "You specify the upper left and lower right corners, " + "the line thickness, and the color." + PP +
             "i've hardcoded the parameters that define " + "how rounded the corners are.",
         0, 5.5f, false, {"ovDrawRoundRect 19, 23, 22, 35, 3, vbYellow"}, "",
         [] { ovDrawRoundRect(19, 23, 22, 35, 3, colors::Yellow); }},
        {"ovDrawRoundRectFilled", "Sub ovDrawRoundRectFilled(rp1, cp1, rp2, cp2, drawwid%, colr1&, colr2&)",
         "This SUB uses a WIN32 API to draw a rectangle " + std::string("with rounded corners.") + PP +
             "Then i use \\rSUB Paint2\\z to fill the inside.",
         0, 5.5f, false, {"ovDrawRoundRectFilled 19, 23, 22, 35, 3, vbRed, vbYellow"}, "",
         [] { ovDrawRoundRectFilled(19, 23, 22, 35, 3, colors::Red, colors::Yellow); }},
        {"ovDrawVertLine", "Sub ovDrawVertLine(col, rp1, rp2, thickness)",
         "This SUB draws a vertical line from rp1,col to rp2,col." + PP + "You specify the thickness in pixels." + PP +
             "The line is \\rwhite\\z.",
         0, 5.5f, false, {"ovDrawVertLine 28, 18, 22, 2" + P, "ovDrawVertLine 33, 19, 22, 3"}, "",
         [] {
             ovDrawVertLine(28, 18, 22, 2);
             ovDrawVertLine(33, 19, 22, 3);
         }},
        {"ovDrawVertLineWithColor", "Sub ovDrawVertLineWithColor(col, rp1, rp2, thickness, colr&)",
         "This SUB draws a vertical line from rp1,col to rp2,col " + std::string("in the color specified.") + PP +
             "You specify the thickness in pixels.",
         0, 5.5f, false,
         {"ovDrawVertLineWithColor 28, 18, 22, 2, vbCyan" + P, "ovDrawVertLineWithColor 33, 19, 22, 3, vbYellow"}, "",
         [] {
             ovDrawVertLineWithColor(28, 18, 22, 2, colors::Cyan);
             ovDrawVertLineWithColor(33, 19, 22, 3, colors::Yellow);
         }},
        {"ovIntegralSign", "Sub ovIntegralSign(rp, col, ht)",
         "This SUB draws an integral sign." + PP + "(rp,col) specifies the location of the " +
             "middle of the integral sign.",
         0, 5.5f, false,
         {"Locate 20, 26: ovPrint " + Quoted("xdx"), "ovIntegralSign 20, 25, 1" + P,
          "Locate 20, 33: ovPrint " + Quoted("x") + " + Chr$(145) + " + Quoted("dx"), "ovIntegralSign 20, 32, 3"},
         "",
         [] {
             // Each integral sign is drawn one column left of its text, centred on row 20, with
             // heights 1 and 3. The printed string uses the same Chr(145) as the listing.
             Locate(20, 26);
             ovPrint("xdx");
             ovIntegralSign(20, 25, 1);
             Locate(20, 33);
             ovPrint("x" + platform::Chr(145) + "dx");
             ovIntegralSign(20, 32, 3);
         }},
        {"ovPaint", "Sub ovPaint(pixelRow, pixelCol, paintColor&, boundaryColor&)",
         "This SUB paints a region that includes the " + std::string("point at (pixelRow,PixelCol).  ") +
             "The region is painted in color \\rpaintColor&\\z." + PP + "Painting goes outward until it hits " +
             "a boundary with color \\rboundaryColor&\\z." + PP + "This SUB is inconvenient because you have to " +
             "specify pixel coordinates.",
         27, 5.5f, false,
         [] {
             // An immediately invoked lambda copies triangleLines and appends the paint call. The
             // listing therefore shows the triangle setup followed by the fill.
             std::vector<std::string> v = triangleLines;
             v.push_back("ovPaint 335, 430, vbRed, vbYellow");
             return v;
         }(),
         "",
         [] {
             triangle();
             // boundedPaint is used here so the fill cannot change pixels outside rows 309 to 558
             // and columns 16 to 655. Pixel (335, 430) lies inside that area. The listing shows
             // the plain ovPaint call.
             boundedPaint(335, 430, colors::Red, colors::Yellow);
         }},
        {"Paint2", "Sub Paint2(rp, cp, paintColor&, boundaryColor&)",
         "This SUB paints a region that includes the " + std::string("point at the center of the cell at (rp,cp).  ") +
             "The region is painted in \\rpaintColor&\\z." + PP + "Painting goes outward until it hits " +
             "a boundary with color \\rboundaryColor&\\z." + PP + "Just like \\rSUB ovPaint\\z except you specify the point in " +
             "(rp,cp) format.",
         27, 5.5f, false,
         [] {
             std::vector<std::string> v = triangleLines;
             v.push_back("Paint2 20, 35, vbRed, vbYellow");
             return v;
         }(),
         "",
         [] {
             triangle();
             // Paint2 takes the cell (20, 35); by the description, painting starts from the centre
             // of that cell.
             Paint2(20, 35, colors::Red, colors::Yellow);
         }},
        {"PaintGraph", "Sub PaintGraph(ByVal indx, X, Y, color, boundary)",
         "This SUB is a variation of SUB ovPaint.  " + std::string("It paints a region in picGraph2D().  ") + PP +
             "It isn't used in this course.",
         0, 5.5f, false, {}, "", [] {}},
    };
    return entries;
}

// Fills the three boxes the loop has just prepared, then runs the demo. Box 3 may be prepared
// again with the entry's size, and that happens before anything is written to it.
void showEntry(const DrawingEntry &e)
{
    picCommentBoxWordWrapIndent(1, e.signature, 3);
    picCommentBoxWordWrap(2, e.description);
    // A width of 0 keeps the loop's 20 by 5.5 box. Any other width prepares box 3 again at the
    // same row 18 and column 0.5.
    if (e.boxWidth != 0) {
        picCommentBoxPrepare2(3, 18, 0.5f, e.boxWidth, e.boxHeight, codeBack, colors::Black, 10, 0);
        if (e.showAgain)
            picCommentBoxShow(3);
    }
    // The code lines are written first, each indented by 3, followed by `text` if it is not empty.
    // ovDrawBoxInverse has both, so its note comes after the code.
    for (const std::string &line : e.lines)
        picCommentBoxWordWrapIndent(3, line, 3);
    if (!e.text.empty())
        picCommentBoxWordWrap(3, e.text);
    // The demo draws into the blue rows 14 to 23 that the loop cleared. The examples use rows 18
    // to 23.
    e.demo();
}

} // namespace

// Returns the names in table order, the same strings and order that Topic11 puts into the list
// box. A name's position therefore equals the gDrawingSubIndex value that selects it.
std::vector<std::string> DrawingRoutineNames()
{
    std::vector<std::string> names;
    for (const DrawingEntry &e : drawingEntries())
        names.push_back(e.item);
    return names;
}

void DocsScript::Topic11()
{
    TitleBar("Drawing in the lesson window");
    lstDrawingSubsPrepare(5, 0.5f, 19.5f, 9);
    // Emptied first, so that a second run of the topic lists every routine once.
    platform::ListBox &list = frmPR().lstDrawingSubs;
    // The list is cleared before the items are added.
    list.clear();
    for (const DrawingEntry &e : drawingEntries())
        list.addItem(e.item);
    // The selection and gDrawingSubIndex both start at 0, so the first pass shows the Bracket
    // entry.
    list.setListIndex(0);
    lstDrawingSubsShow();
    gDrawingSubIndex = 0;
    for (;;) {
        // The filled blue box clears rows 14 to 23 across all 40 columns, which also removes the
        // previous demo.
        ovDrawBoxFilled(14, 1, 23, 40, colors::Blue);
        picCommentBoxPrepare2(1, 14.7f, 0.5f, 40.2f, 3, colors::Cyan, colors::Black, 10, 0);
        picCommentBoxShow(1);
        picCommentBoxPrepare2(2, 5, 20.7f, 20, 9.2f, platform::rgb(255, 255, 224), colors::Black, 10, 0);
        picCommentBoxShow(2);
        // Box 3 is prepared at the default 20 by 5.5 on every pass, so an entry that widened it
        // does not leave it wide for the next entry.
        picCommentBoxPrepare2(3, 18, 0.5f, 20, 5.5f, codeBack, colors::Black, 10, 0);
        picCommentBoxShow(3);
        const auto &entries = drawingEntries();
        // The table has 26 entries, so any index outside 0 to 25, such as -1, skips showEntry and
        // leaves only the cleared area and the prepared boxes.
        if (gDrawingSubIndex >= 0 && gDrawingSubIndex < static_cast<int>(entries.size()))
            showEntry(entries[static_cast<std::size_t>(gDrawingSubIndex)]);
        // The loop itself never changes gDrawingSubIndex; the next pass shows whatever value it
        // holds after Pause returns.
        Pause();
    }
}
