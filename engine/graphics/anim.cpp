/*
 * Moves a rectangle of pixels on one of the lesson window's picture boxes one pixel per step,
 * refreshing and waiting after each step. The public entry points turn their arguments into whole
 * numbers or singles, then run a worker inside framed, which holds gAnimBusy at 1 and the speed
 * frame disabled for the whole move. Workers turn rows and columns into pixels from gRowHeight,
 * gColWidth and the box's origin. They then either call moveBlock or step with Anim3Step; both
 * pick a mode with animMode and call animStepPixels. MultiAnim, WipeAndErase and AnimHorizLine are
 * built on Anim2 and AnimGenlCase.
 */
#include "engine/graphics/anim.h"

#include "engine/graphics/lines.h"
#include "engine/graphics/pixels.h"
#include "engine/graphics/state.h"
#include "engine/flow/random.h"
#include "engine/panels/state.h"
#include "engine/text/frmpr.h"
#include "engine/text/state.h"
#include "platform/basic.h"
#include "platform/runtime.h"

#include <cmath>

using graphics::AnimMode;
using graphics::nearest16;

namespace graphics {

AnimMode animMode(int er, int dr)
{
    // A direction outside 1 to 4 gives Nothing, so the caller makes no steps and x and y stay put.
    if (dr < 1 || dr > 4)
        return AnimMode::Nothing;
    const bool vertical = dr <= 2;
    // er 1 erases on every axis; er 0 keeps the picture only on up and down moves; er -1 keeps it
    // only on left and right moves and does nothing at all on up or down. Any other er does
    // nothing, so er -1 with dr 1 skips the move.
    switch (er) {
    case 1:
        return AnimMode::Erase;
    case 0:
        return vertical ? AnimMode::Keep : AnimMode::Erase;
    case -1:
        return vertical ? AnimMode::Nothing : AnimMode::Keep;
    default:
        return AnimMode::Nothing;
    }
}

double animStepDelay(int sp)
{
    // sp from 0 to 49 waits one gAnimDelay, and each further 50 adds one, so sp 120 gives Int(2.4)
    // + 1 = 3 delays. sp from -50 to -1 gives Int of a negative fraction = -1, so the wait is 0.
    return gAnimDelay * (std::floor(sp / 50.0) + 1);
}

void animStepPixels(platform::Surface &s, int &x, int &y, int W, int H, int dr, AnimMode mode,
                    long i, platform::Color eraseColor)
{
    if (mode == AnimMode::Nothing)
        return;
    // The platform's block copy reads the whole source first, so the overlap is safe.
    switch (dr) {
    case 1:
        s.bitBlt(x, y - 1, W, H, s, x, y);
        // Keep mode rebuilds the starting picture behind the block. At step i the vacated row
        // takes block row H - i of the moved copy, which is where that row was at the start. With
        // H 3 and the block starting at Y, step 1 restores row Y+2, step 2 restores Y+1 and step 3
        // restores Y. From step 4 the vacated rows lie outside the start, so they get eraseColor.
        if (mode == AnimMode::Keep && i <= H)
            s.bitBlt(x, y + H - 1, W, 1, s, x, int(y + H - 1 - i));
        else
            s.fillRect(x, y + H - 1, x + W, y + H, eraseColor);
        --y;
        break;
    case 2:
        s.bitBlt(x, y + 1, W, H, s, x, y);
        if (mode == AnimMode::Keep && i <= H)
            s.bitBlt(x, y, W, 1, s, x, int(y + i));
        else
            s.fillRect(x, y, x + W, y + 1, eraseColor);
        ++y;
        break;
    case 3:
        s.bitBlt(x - 1, y, W, H, s, x, y);
        if (mode == AnimMode::Keep && i <= W)
            s.bitBlt(x + W - 1, y, 1, H, s, int(x + W - 1 - i), y);
        else
            s.fillRect(x + W - 1, y, x + W, y + H, eraseColor);
        --x;
        break;
    case 4:
        s.bitBlt(x + 1, y, W, H, s, x, y);
        if (mode == AnimMode::Keep && i <= W)
            s.bitBlt(x, y, 1, H, s, int(x + i), y);
        else
            s.fillRect(x, y, x + 1, y + H, eraseColor);
        ++x;
        break;
    default:
        break;
    }
}

} // namespace graphics

namespace {

// One step on a control's surface with the refresh and the wait every move makes.
void stepAndWait(platform::PictureBox &box, int &x, int &y, int W, int H, int dr, AnimMode mode,
                 long i, platform::Color eraseColor, double &d)
{
    // d goes to Delay by reference, so any change Delay makes to it carries over to the later
    // steps of the same move.
    graphics::animStepPixels(box.surface(), x, y, W, H, dr, mode, i, eraseColor);
    box.refresh();
    Delay(d);
}

bool hasFraction(double v)
{
    return v != std::floor(v);
}

// The busy flag and the speed frame surround every move, in this order.
template <class Fn>
void framed(Fn worker)
{
    // The busy flag and the disabled frame are undone only after worker returns.
    gAnimBusy = 1;
    DisableAnimSpeed();
    worker();
    gAnimBusy = 0;
    EnableAnimSpeed();
}

void moveBlock(platform::PictureBox &box, int x, int y, int W, int H, int dr, int er, int sp,
               double pixelDistance, platform::Color eraseColor)
{
    double d = graphics::animStepDelay(sp);
    const AnimMode mode = graphics::animMode(er, dr);
    // A distance of 0 or less makes no steps, and neither does Nothing mode.
    if (mode == AnimMode::Nothing)
        return;
    // Steps run while i <= the distance, so a fractional distance drops its fraction.
    for (long i = 1; i <= pixelDistance; ++i)
        stepAndWait(box, x, y, W, H, dr, mode, i, eraseColor, d);
}

int toInt16(double v)
{
    return platform::CInt(v);
}

} // namespace

// ---- whole cells ------------------------------------------------------------------------------

void DisableAnimSpeed()
{
    frmPR().fraAnimSpeed.setEnabled(false);
}

void EnableAnimSpeed()
{
    frmPR().fraAnimSpeed.setEnabled(true);
}

void Anim(double rp, double cp, double wd, double ht, double dr, double ds, double sp, double er)
{
    // Only the position, size and distance are checked; dr, sp and er are converted with CInt
    // without a check.
    if (hasFraction(rp) || hasFraction(cp) || hasFraction(wd) || hasFraction(ht) || hasFraction(ds))
        platform::endProgram("A Call to SUB Anim used non-integer values", 1);
    const int irp = toInt16(rp), icp = toInt16(cp), iwd = toInt16(wd), iht = toInt16(ht);
    const int idr = toInt16(dr), ids = toInt16(ds), isp = toInt16(sp), ier = toInt16(er);
    framed([&] { AnimWorker(irp, icp, iwd, iht, idr, ids, ier, isp); });
}

void AnimWorker(int rp, int cp, int wd, int ht, int dr, int ds, int er, int sp)
{
    using graphics::checked16;
    platform::setWaitCursor(true);
    // Row 2 sits at gOriginY, and the block starts 4 pixels below its row's top. With gRowHeight
    // 25 and gOriginY 10, rp 3 gives y = 25 + 10 + 4 = 39.
    const int y = checked16((long long)(rp - 2) * gRowHeight + gOriginY + 4);
    const int x = checked16((long long)(cp - 1) * gColWidth + gOriginX);
    const int W = checked16((long long)gColWidth * wd);
    const int H = checked16((long long)gRowHeight * ht);
    // Up and down moves count pixels in rows and left and right moves in columns. So ds 2 downward
    // with gRowHeight 25 is 50 steps.
    const int n = checked16((long long)(dr == 1 || dr == 2 ? gRowHeight : gColWidth) * ds);
    moveBlock(frmPR().pnlLesson, x, y, W, H, dr, er, sp, n, gAnimEraseColor);
    platform::setWaitCursor(false);
}

// ---- fractional cells ---------------------------------------------------------------------------

void Anim2(double rp, double cp, double wd, double ht, double dr, double ds, double sp, double er)
{
    const float frp = float(rp), fcp = float(cp), fwd = float(wd), fht = float(ht), fds = float(ds);
    const int idr = toInt16(dr), isp = toInt16(sp), ier = toInt16(er);
    framed([&] { Anim2Worker(frp, fcp, fwd, fht, idr, fds, ier, isp); });
}

void Anim2Worker(float rp, float cp, float wd, float ht, int dr, float ds, int er, int sp)
{
    platform::setWaitCursor(true);
    // Same pixel formulas as AnimWorker, but rounded from the single-precision cell values, so
    // half rows and columns are allowed.
    const int y = nearest16((rp - 2.0) * double(gRowHeight) + double(gOriginY) + 4.0);
    const int x = nearest16((cp - 1.0) * double(gColWidth) + double(gOriginX));
    const int W = nearest16(double(gColWidth) * wd);
    const int H = nearest16(double(gRowHeight) * ht);
    // The step count is not rounded: half a row (12.5 pixels) makes 12 steps.
    const double distance = double(dr == 1 || dr == 2 ? gRowHeight : gColWidth) * ds;
    moveBlock(frmPR().pnlLesson, x, y, W, H, dr, er, sp, distance, gAnimEraseColor);
    platform::setWaitCursor(false);
}

// ---- two rectangles -----------------------------------------------------------------------------

void Anim3(double rp1, double cp1, double wd1, double ht1, double dr1, double rp2, double cp2,
           double wd2, double ht2, double dr2, double ds, double sp, double er,
           std::optional<double> dsMult)
{
    const float a[] = {float(rp1), float(cp1), float(wd1), float(ht1),
                       float(rp2), float(cp2), float(wd2), float(ht2), float(ds)};
    const int idr1 = toInt16(dr1), idr2 = toInt16(dr2), isp = toInt16(sp), ier = toInt16(er);
    framed([&] {
        Anim3Worker(a[0], a[1], a[2], a[3], idr1, a[4], a[5], a[6], a[7], idr2, a[8], ier, isp, dsMult);
    });
}

void Anim3Worker(float rp1, float cp1, float wd1, float ht1, int dr1, float rp2, float cp2,
                 float wd2, float ht2, int dr2, float ds, int er, int sp,
                 std::optional<double> dsMult)
{
    // Both rectangles must share one axis, because one step count n, taken from rows or from
    // columns, drives both.
    const bool vertical = (dr1 == 1 || dr1 == 2) && (dr2 == 1 || dr2 == 2);
    const bool horizontal = (dr1 == 3 || dr1 == 4) && (dr2 == 3 || dr2 == 4);
    if (!vertical && !horizontal)
        graphics::programmingError("Anim3", "directions " + std::to_string(dr1) + " and " +
                                                std::to_string(dr2) + " lie on different axes");
    platform::setWaitCursor(true);
    // These rectangles start 6 pixels below the row's top, not 4.
    int y1 = nearest16((rp1 - 2.0) * double(gRowHeight) + double(gOriginY) + 6.0);
    int x1 = nearest16((cp1 - 1.0) * double(gColWidth) + double(gOriginX));
    int W1 = nearest16(double(gColWidth) * wd1);
    int H1 = nearest16(double(gRowHeight) * ht1);
    int y2 = nearest16((rp2 - 2.0) * double(gRowHeight) + double(gOriginY) + 6.0);
    int x2 = nearest16((cp2 - 1.0) * double(gColWidth) + double(gOriginX));
    int W2 = nearest16(double(gColWidth) * wd2);
    int H2 = nearest16(double(gRowHeight) * ht2);
    // Here the step count is rounded, unlike Anim2.
    const int n = nearest16(double(vertical ? gRowHeight : gColWidth) * ds);
    if (!dsMult) {
        // The two rectangles alternate one pixel at a time, and each step waits its own delay, so
        // a pair of steps takes two waits. Both use i, so keep mode counts each rectangle's own
        // pixels.
        for (int i = 1; i <= n; ++i) {
            Anim3Step(i, y1, x1, W1, H1, dr1, er, sp);
            Anim3Step(i, y2, x2, W2, H2, dr2, er, sp);
        }
    } else {
        if (hasFraction(*dsMult))
            platform::endProgram("Invalid parameter: dsMult", 1);
        // k counts the second rectangle's steps across the whole move. With n 10 and dsMult 2 it
        // runs 1 to 20, so its keep-mode test i <= H uses the pixels it has really moved, not i.
        const long mult = long(*dsMult);
        int k = 0;
        for (int i = 1; i <= n; ++i) {
            Anim3Step(i, y1, x1, W1, H1, dr1, er, sp);
            for (long j = 1; j <= mult; ++j) {
                k = graphics::checked16((long long)k + 1);
                Anim3Step(k, y2, x2, W2, H2, dr2, er, sp);
            }
        }
    }
    platform::setWaitCursor(false);
}

void Anim3Step(int i, int &y, int &x, int &W, int &H, int &dr, int &er, int &sp)
{
    // The delay and mode are worked out again on every call. A Nothing mode returns without moving
    // x or y, so that rectangle stays where it is for the whole move.
    double d = graphics::animStepDelay(sp);
    const AnimMode mode = graphics::animMode(er, dr);
    if (mode == AnimMode::Nothing)
        return;
    stepAndWait(frmPR().pnlLesson, x, y, W, H, dr, mode, i, gAnimEraseColor, d);
}

// ---- other containers ---------------------------------------------------------------------------

void AnimGenlCase(double rp, double cp, double wd, double ht, double dr, double ds, double sp,
                  double er, platform::Color erasecolor, int container, int index)
{
    const float frp = float(rp), fcp = float(cp), fwd = float(wd), fht = float(ht), fds = float(ds);
    const int idr = toInt16(dr), isp = toInt16(sp), ier = toInt16(er);
    framed([&] { AnimGenlCaseWorker(frp, fcp, fwd, fht, idr, fds, ier, isp, erasecolor, container, index); });
}

void AnimGenlCaseWorker(float rp, float cp, float wd, float ht, int dr, float ds, int er, int sp,
                        platform::Color erasecolor, int container, int index)
{
    platform::setWaitCursor(true);
    if (container < 1 || container > 4)
        graphics::programmingError("AnimGenlCase", "container " + std::to_string(container));
    FrmPR &f = frmPR();
    const double colW = double(gColWidth), rowH = double(gRowHeight);
    platform::PictureBox *box = nullptr;
    double fx = 0, fy = 0;
    // The lesson panel puts row 2 at its origin, while the wiper box and comment boxes put row 1
    // there. Comment boxes use fixed 4 and 7 pixel margins instead of an origin. Gallery images
    // take rp and cp as pixels.
    switch (container) {
    case 1:
        box = &f.pnlLesson;
        fx = (cp - 1.0) * colW + double(gOriginX);
        fy = (rp - 2.0) * rowH + double(gOriginY) + 4.0;
        break;
    case 2:
        box = &f.picWiperBox;
        fx = (cp - 1.0) * colW + double(gwbOriginX);
        fy = (rp - 1.0) * rowH + double(gwbOriginY) + 4.0;
        break;
    case 3:
        box = &f.picCommentBox(index);
        fx = (cp - 1.0) * colW + 4.0;
        fy = (rp - 1.0) * rowH + 7.0;
        break;
    default:
        box = &f.picGalleryImage(index);
        fx = cp;
        fy = rp;
        break;
    }
    const int x = nearest16(fx), y = nearest16(fy);
    const int W = container == 4 ? nearest16(wd) : nearest16(colW * wd);
    const int H = container == 4 ? nearest16(ht) : nearest16(rowH * ht);
    // dr below 3 means up or down, so the distance is in rows; container 4 moves ds pixels
    // directly.
    const double distance = container == 4 ? ds : (dr < 3 ? rowH : colW) * ds;
    moveBlock(*box, x, y, W, H, dr, er, sp, distance, erasecolor);
    platform::setWaitCursor(false);
}

// ---- compound moves -----------------------------------------------------------------------------

void MultiAnim(double rp, double cp, double wd, double ht, const std::string &moves, double sp,
               double er, double &pause)
{
    if (moves.size() % 3 != 0)
        graphics::programmingError("MultiAnim", "move string \"" + moves + "\"");
    double row = rp, col = cp, erase = er;
    for (std::size_t k = 0; k < moves.size() / 3; ++k) {
        // Each move is a letter and two digits, read case-insensitively; "u05" moves 5 rows up.
        const std::string move = platform::UCase(moves.substr(3 * k, 3));
        int dir = 0;
        switch (move[0]) {
        case 'U': dir = 1; break;
        case 'D': dir = 2; break;
        case 'L': dir = 3; break;
        case 'R': dir = 4; break;
        default:
            graphics::programmingError("MultiAnim", "move \"" + move + "\"");
        }
        // Val reads the two characters as a number. The row and column kept below let the next
        // move start where this one ended.
        const double distance = platform::Val(move.substr(1, 2));
        Anim2(row, col, wd, ht, dir, distance, sp, erase);
        erase = 1; // only the first move can leave its starting picture in place
        switch (dir) {
        case 1: row -= distance; break;
        case 2: row += distance; break;
        case 3: col -= distance; break;
        default: col += distance; break;
        }
        if (pause != 0)
            Delay(pause);
    }
}

void MultiAnim(double rp, double cp, double wd, double ht, const std::string &moves, double sp,
               double er, double &&pause)
{
    // A copy lets a literal or temporary pause be passed; any change Delay makes to it is dropped.
    double p = pause;
    MultiAnim(rp, cp, wd, ht, moves, sp, er, p);
}

void MultiAnim(double rp, double cp, double wd, double ht, const std::string &moves, double sp,
               double er)
{
    // No pause: the moves follow each other without a wait in between.
    double p = 0;
    MultiAnim(rp, cp, wd, ht, moves, sp, er, p);
}

namespace {

int wipeDirection(const std::string &routine, const std::string &dir)
{
    // Only "U" and "D" (either case) are accepted, giving directions 1 and 2.
    const std::string d = platform::UCase(dir);
    if (d == "U")
        return 1;
    if (d == "D")
        return 2;
    graphics::programmingError(routine, "direction \"" + dir + "\"");
}

} // namespace

void WipeAndErase(const std::string &dir, float rp, float ds, double sp, std::optional<double> er)
{
    const int direction = wipeDirection("WipeAndErase", dir);
    // From half a column left of column 1 over 41 columns: the panel's whole text width.
    Anim2(rp, 0.5, 41, 1, direction, ds, sp, er.value_or(1));
}

void WipeAndEraseLine(const std::string &dir, float rp, float ds, double sp)
{
    const int direction = wipeDirection("WipeAndEraseLine", dir);
    // The line is drawn on row rp before the sweep, so the strip carries it along as it moves.
    ovDrawHorizLine(rp, 1, 40, 2);
    Anim2(rp, 0.5, 41, 1, direction, ds, sp, 1);
    // r is the row the strip has reached; painting that row as a filled blue box from column 0.5
    // to 40.5 covers the line that was carried there.
    const float r = direction == 1 ? rp - ds : rp + ds;
    ovDrawBoxFilled(r, 0.5, r, 40.5, platform::rgb(0, 0, 255));
}

void AnimHorizLine(float rp, float col1, float col2, float ds, int thickness,
                   platform::Color linecolr, platform::Color backcolr)
{
    // The flags are set here because the first line is drawn before the sweep starts.
    // AnimGenlCase's framed call then clears them while this function still paints the final band.
    gAnimBusy = 1;
    DisableAnimSpeed();
    // y is the middle of row rp. x1 is the left edge of col1, and x2 is the last pixel of col2.
    const int y = nearest16(double((rp - 2.0) * double(gRowHeight) + double(gOriginY)) + gRowHeight / 2.0);
    const int x1 = nearest16((col1 - 1.0) * double(gColWidth) + double(gOriginX));
    const int x2 = nearest16((col2 - 1.0) * double(gColWidth) + double(gOriginX) + double(gColWidth) - 1.0);
    platform::Surface &s = frmPR().pnlLesson.surface();
    // The line is a filled box thickness pixels tall, starting at y.
    s.line(x1, y, x2, y + thickness - 1, linecolr, platform::LineBox::BoxFilled);
    // The band rides 0.1 row above the line and half a column beyond each end; AnimGenlCase
    // clears the busy flag and enables the speed frame again at its end.
    AnimGenlCase(double(rp) - 0.1, double(col1) - 0.5, double(col2) - double(col1) + 2, 0.6, 2, ds, 50, 1,
                 backcolr, 1, 0);
    // After the sweep the line has moved ds rows. A filled band 7 pixels tall (y + travel - 3 to y
    // + travel + 3) in backcolr covers it; with ds 2 and gRowHeight 25 that band is centred 50
    // pixels below y.
    const double travel = double(double(gRowHeight) * ds);
    s.line(x1, nearest16(y + travel - 3), x2, nearest16(y + travel + 3), backcolr,
           platform::LineBox::BoxFilled);
}
