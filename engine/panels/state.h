#pragma once

// Globals of the text panels: the wiper boxes, the comment-box print-state table and the
// reasons window. One set for the whole program; resetPanelsState() puts them back to their
// start values.

#include "platform/color.h"

#include <array>
#include <optional>
#include <string>

// ---- wiper box ------------------------------------------------------------------------------

inline int gwbCols = 0;     // text columns of the prepared box (wrap width)
inline int gwbRows = 0;     // prepared height in whole rows (used by the wipe)
inline int gwbCurX = 0;     // pixel cursor: left edge of the next character cell
inline int gwbCurY = 0;     // pixel cursor: top of the current text row
inline int gwbOriginX = 0;  // pixel x of column 1 (16 once the lesson window has loaded)
inline int gwbOriginY = 0;  // pixel y of row 1 (5 once the lesson window has loaded)
inline float gwbCol = 0.0f; // cursor column as wbGetCurPos computes it
inline float gwbRow = 0.0f; // cursor row as wbGetCurPos computes it
inline platform::Color gwbForeColor = 0;
inline platform::Color gwbBackColor = 0;
inline int gwbDontEraseBackground = 0;
inline int gwbExtraLineSpacing = 0;

// ---- second wiper box -----------------------------------------------------------------------

inline int gwb2OriginX = 0;
inline int gwb2OriginY = 0;
inline int gwb2DontEraseBackground = 0;
inline platform::Color gwb2ForeColor = 0;

// ---- comment-box print-state table ----------------------------------------------------------

// The print state of one print target of the comment-box routines. Distances are pixels of the
// target's own drawing surface. A record that was never prepared reads as all zeros.
struct picCommentBoxPrintInfo {
    int FontSize = 0;
    int CharWidth = 0;
    int RowHeight = 0;        // table row height plus the spacing given when preparing
    double TextCols = 0;      // whole-numbered: text columns per line
    double CurX = 0;          // cursor, may be fractional
    double CurY = 0;
    platform::Color ForeColor = 0;
    int MaxX = 0;             // largest right edge of text written since the last reset
    int MaxY = 0;             // largest bottom edge
    int ExponentFontSize = 0;
    int LeftMargin = 0;       // x of text column 1
};

// Rows -1 (wiper box), 0 (lesson panel) and 1 to 5 (comment boxes); any other row is a
// programming error and ends the program.
class PrintInfoTable {
public:
    picCommentBoxPrintInfo &operator[](int indx);
    void clear() { m_rows.fill(picCommentBoxPrintInfo{}); }

private:
    std::array<picCommentBoxPrintInfo, 7> m_rows{};
};

inline PrintInfoTable gpicCommentBoxPrintInfo;

// ---- reasons window -------------------------------------------------------------------------

inline int gpicUtilityCurX = 0;
inline int gpicUtilityCurY = 0;
inline int gpicUtilityCols = 0;
inline int gpicUtilityOriginX = 0;
inline int gpicUtilityOriginY = 0;
inline float gpicUtilityCol = 0.0f;
inline float gpicUtilityRow = 0.0f;
inline int gpicUtilityDontEraseBackground = 0;
inline platform::Color gpicUtilityForeColor = 0;
inline platform::Color gpicUtilityBackColor = 0;
inline int gpicUtilityExtraLineSpacing = 0;
// The proof statement whose reason the window shows; empty until a lesson sets it.
inline std::optional<double> gGeoProofStatementNum;
inline std::string gGeoProofReason;

// ---- picture routines -----------------------------------------------------------------------

constexpr int SHOWBORDER = 1;
constexpr int NOBORDER = 0;

// Puts every global above back to its start value.
void resetPanelsState();
