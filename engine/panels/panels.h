#pragma once

// The text panels that lesson screens lay over the lesson panel: the wiper boxes, the comment
// boxes (with the print-state table shared by every print target), the print-cell tables, the
// notes labels, the gallery images, the drawing-routines list, the rules-and-hints picture and
// the reasons window. Each panel has its own cursor, colours and text routines.

#include "engine/panels/state.h"
#include "platform/color.h"
#include "platform/surface.h"

#include <optional>
#include <string>

// ---- wiper box: placement and wipe ----------------------------------------------------------

void wbPrepare(float rp, int cols, float ht, platform::Color backcolor, platform::Color forecolor);
void wbPrepareAt(float rp, float cp, int cols, float ht, platform::Color backcolor,
                 platform::Color forecolor);
void wbShow();
void wbHide();
void wbSetColor(platform::Color colr);
void wbSetBackColor(platform::Color colr);
void wbWipe();
void wbWipe(double speed);
void wbAnim(float rp, float cp, float wd, float ht, int dr, float ds, int er, int sp);

// ---- wiper box: text output -----------------------------------------------------------------

void wbLocate(double rp, double cp);
void wbovTextOut(const std::string &s);
void wbovPrint();
void wbovPrint(const std::string &s);
void wbovPrints(const std::string &s);
void wbSkipLines();
void wbSkipLines(double n);
void wbovPrintExponent1(const std::string &s, int size);
void wbovPrintExponentExpression(const std::string &s, int size);
void wbSetFontSize(int size);
void wbRestoreFontSize();
void wbRestoreZemboFont();
void wbSetEraseBackground();

// ---- wiper box: fractions -------------------------------------------------------------------

void wbDrawFractionBar(float rp, float c1, float c2, int thickness);
void wbPrintFraction(const std::string &numerator, const std::string &denominator,
                     std::optional<double> width = std::nullopt,
                     std::optional<double> barShift = std::nullopt,
                     std::optional<double> closeness = std::nullopt);

// ---- second wiper box -----------------------------------------------------------------------

void wb2Hide();
void wb2SetEraseBackground();
void wb2RestoreZemboFont();

// ---- wiper box: word wrap -------------------------------------------------------------------

void wbWordWrap(const std::string &s);
void wbWordWraps(const std::string &s);
void wbWordWrapIndent(const std::string &s, float indent);
void wbWordWrapNarrow(const std::string &s, int wid);

// ---- comment boxes --------------------------------------------------------------------------

// indx: 1 to 5 a comment box, 0 the lesson panel, negative the wiper box.
void picCommentBoxPrepare2(int indx, float rp, float cp, float wd, float ht,
                           platform::Color backcolor, platform::Color forecolor, int size,
                           int spacing);
// The font name is trimmed, and handed back trimmed to a caller's variable.
void picCommentBoxPrepare1(int indx, float rp, float cp, float wd, float ht,
                           platform::Color backcolor, platform::Color forecolor,
                           std::string &fontName, int bold, int italic, int size);
void picCommentBoxPrepare1(int indx, float rp, float cp, float wd, float ht,
                           platform::Color backcolor, platform::Color forecolor,
                           const std::string &fontName, int bold, int italic, int size);
void picCommentBoxWithNiceHeadingPrepare(int indx, platform::Color backcolor,
                                         const std::string &text, float rp, float cp,
                                         const std::string &fontName, int bold, int italic,
                                         int size, platform::Color frontColor,
                                         platform::Color shadowColor, int shadowThickness,
                                         int horizontalMargin, int verticalMargin,
                                         double extraVerticalOffset = 0);
void picCommentBoxShow(int indx);
void picCommentBoxWithNiceHeadingShow(int indx);
void picCommentBoxHide(int indx);
void picCommentBoxSetColor(int indx, platform::Color colr);
void picCommentBoxLocate(int indx, double rp, double cp);
// first is "H" or "V"; when both distances are non-zero it is handed back upper-cased.
void picCommentBoxMove(int indx, float rows, float cols, std::string &first, double speed);
void picCommentBoxMove(int indx, float rows, float cols, const std::string &first, double speed);
void SetFontSizeByIndx(int indx, int size);
void RestoreFontSizeByIndx(int indx);

// ---- comment-box text output ----------------------------------------------------------------

void picCommentBoxWordWrap(int indx, const std::string &s);
void picCommentBoxWordWraps(int indx, const std::string &s);
void picCommentBoxWordWrapIndent(int indx, const std::string &s, float indent);
void picCommentBoxWordWrap0(int indx, const std::string &s);
void picCommentBoxovPrint(int indx);
void picCommentBoxovPrint(int indx, const std::string &s);
void picCommentBoxovPrint(int indx, double value);
void picCommentBoxovPrints(int indx, const std::string &s);
void picCommentBoxovPrintExponent1(int indx, const std::string &s, int size);
void picCommentBoxovPrintExponentExpression(int indx, const std::string &s, int size);
void picCommentBoxovTextOut(int indx, const std::string &s);

// ---- print-cell tables ----------------------------------------------------------------------

void picPrintCellBoxPrepare1(float rp); // the mixture chart
void picPrintCellBoxPrepare2(float rp); // the distance-rate-time chart
void picPrintCellBoxShow();
void picPrintCellBoxHide();
void picPrintCellPrint(int cell, const std::string &text, platform::Color colr);
void picPrintCellBoxMove(float rows, float cols, std::string &first, double speed);
void picPrintCellBoxMove(float rows, float cols, const std::string &first, double speed);

// ---- notes labels ---------------------------------------------------------------------------

// The font name is trimmed ("TNR" becomes "Times New Roman") and handed back to a caller's
// variable; alignment "R" right, "C" centre, anything else left.
void lblNotesPrepare(int indx, float rp, float cp, const std::string &text,
                     platform::Color backcolor, platform::Color forecolor, std::string &font,
                     int bold, int italic, int size,
                     const std::optional<std::string> &alignment = std::nullopt);
void lblNotesPrepare(int indx, float rp, float cp, const std::string &text,
                     platform::Color backcolor, platform::Color forecolor,
                     const std::string &font, int bold, int italic, int size,
                     const std::optional<std::string> &alignment = std::nullopt);
void lblNotesShow(int indx);
void lblNotesHide(int indx);

// ---- gallery images, drawing-routines list, rules-and-hints picture -------------------------

void picGalleryImagePrepare(int i, int j, float rp, float cp, int border);
// pct: the image is covered in colr below pct percent of its height.
void picGalleryImagePrepare(int i, int j, float rp, float cp, int border, double pct,
                            platform::Color colr);
void picGalleryImageShow(int i);
void picGalleryImageHide(int i);
void lstDrawingSubsPrepare(float rp, float cp, float wd, float ht);
void lstDrawingSubsShow();
void lstDrawingSubsHide();
void ShowRulesAndHintsPicture(int i, int border);

// The stored pictures of the course: element j of picGallery on frmHoldPictures (0 to 35) and
// element i of picRulesGallery on frmHoldRulesAndHintsPics (1 to 3), each the size the course
// gives it and drawn on first use. Element 19, the glyph sheet, is drawn by the text engine.
platform::Surface &galleryPicture(int j);
platform::Surface &rulesGalleryPicture(int i);
// Pixel size of a stored gallery picture (the empty elements 34 and 35 are blank 32 x 32).
int galleryPictureWidth(int j);
int galleryPictureHeight(int j);
// Lesson code registers how a stored picture is drawn; it is drawn the first time the store
// is read after the registration.
using GalleryPainter = void (*)(platform::Surface &);
void registerGalleryPainter(int j, GalleryPainter painter);
// Border style last given to a stored picture box by the picture routines.
int galleryBorderStyle(int j);
int rulesGalleryBorderStyle(int i);

// ---- reasons window -------------------------------------------------------------------------

void picUtilityLocate(double rp, double cp);
void picUtilityGetCurPos();
void picUtilitySetColor(platform::Color colr);
void picUtilitySetEraseBackground();
void picUtilitySetFontSize(int size);
void picUtilityRestoreZemboFont();
void picUtilityRestoreFontSize();
void picUtilityDrawHorizLine(float rp, float col1, float col2, int thickness);

void picUtilityWordWrap(const std::string &s);
void picUtilityWordWraps(const std::string &s);
void picUtilityovPrint();
void picUtilityovPrint(const std::string &s);
void picUtilityovPrint(double value);
void picUtilityovPrints(const std::string &s);
void picUtilityovPrintExponent1(const std::string &s, int size);
void picUtilityovTextOut(const std::string &s);
