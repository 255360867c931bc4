#pragma once

// Animation of screen areas: a rectangle of the lesson panel (or of another picture box of the
// lesson window) moves up, down, left or right one pixel per step, with a refresh and a Delay
// after every step, either erasing what it leaves or leaving its starting picture in place.
//
// Parameters, wherever they occur: rp top row, cp left column, wd width in columns, ht height in
// rows, dr direction (1 up, 2 down, 3 left, 4 right), ds distance in rows or columns, sp speed
// number (larger is slower: each step waits gAnimDelay * (Int(sp / 50) + 1)), er erase flag
// (1 erase; 0 keep the starting picture on up and down moves; -1 keep it on left and right
// moves).

#include "platform/color.h"
#include "platform/surface.h"

#include <optional>
#include <string>

// ---- whole cells ------------------------------------------------------------------------------

// rp, cp, wd, ht and ds must be whole: otherwise "A Call to SUB Anim used non-integer values"
// and the program ends.
void Anim(double rp, double cp, double wd, double ht, double dr, double ds, double sp, double er);
void AnimWorker(int rp, int cp, int wd, int ht, int dr, int ds, int er, int sp);
void DisableAnimSpeed();
void EnableAnimSpeed();

// ---- fractional cells and two rectangles --------------------------------------------------------

void Anim2(double rp, double cp, double wd, double ht, double dr, double ds, double sp, double er);
void Anim2Worker(float rp, float cp, float wd, float ht, int dr, float ds, int er, int sp);

// Both directions must lie on one axis, else the program ends. dsMult (whole) makes the second
// rectangle move that many pixels per pixel of the first.
void Anim3(double rp1, double cp1, double wd1, double ht1, double dr1, double rp2, double cp2,
           double wd2, double ht2, double dr2, double ds, double sp, double er,
           std::optional<double> dsMult = std::nullopt);
void Anim3Worker(float rp1, float cp1, float wd1, float ht1, int dr1, float rp2, float cp2,
                 float wd2, float ht2, int dr2, float ds, int er, int sp,
                 std::optional<double> dsMult);
void Anim3Step(int i, int &y, int &x, int &W, int &H, int &dr, int &er, int &sp);

// ---- other containers and compound moves --------------------------------------------------------

// container 1 the lesson panel, 2 the wiper box, 3 picCommentBox(index), 4 picGalleryImage(index)
// (container 4 in pixels of the image). The vacated strip is painted in erasecolor.
void AnimGenlCase(double rp, double cp, double wd, double ht, double dr, double ds, double sp,
                  double er, platform::Color erasecolor, int container, int index);
void AnimGenlCaseWorker(float rp, float cp, float wd, float ht, int dr, float ds, int er, int sp,
                        platform::Color erasecolor, int container, int index);

// A chain of 3-character moves such as "U02R05D02"; only the first move may keep its starting
// picture. A pause other than 0 waits after every move (raised to Delay's minimum in the
// caller's variable).
void MultiAnim(double rp, double cp, double wd, double ht, const std::string &moves, double sp,
               double er, double &pause);
void MultiAnim(double rp, double cp, double wd, double ht, const std::string &moves, double sp,
               double er, double &&pause);
void MultiAnim(double rp, double cp, double wd, double ht, const std::string &moves, double sp,
               double er);

// The full-width strip of row rp moves ds rows up ("U") or down ("D"), erasing behind it.
void WipeAndErase(const std::string &dir, float rp, float ds, double sp,
                  std::optional<double> er = std::nullopt);
// The same sweep carrying a line across the middle of the row, removed at the end.
void WipeAndEraseLine(const std::string &dir, float rp, float ds, double sp);
// A line between two columns swept down ds rows, wiping what it passes, then painted over.
void AnimHorizLine(float rp, float col1, float col2, float ds, int thickness,
                   platform::Color linecolr, platform::Color backcolr);

namespace graphics {

// What a move does by erase flag and direction.
enum class AnimMode { Nothing, Erase, Keep };
AnimMode animMode(int er, int dr);

// The wait after each step: gAnimDelay * (Int(sp / 50) + 1).
double animStepDelay(int sp);

// One pixel step of the W x H block at (x, y) of s in direction dr: copy the block, then fill the
// line it vacated (keep mode: from the moved copy while i <= H or W, else eraseColor), then move
// x or y with the block. No refresh, no wait.
void animStepPixels(platform::Surface &s, int &x, int &y, int W, int H, int dr, AnimMode mode,
                    long i, platform::Color eraseColor);

} // namespace graphics
