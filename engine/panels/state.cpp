/*
 * Bounds-checked row lookup for the comment-box print-state table, and the reset that returns
 * every panel global to its start value.
 */
#include "engine/panels/state.h"

#include "platform/runtime.h"

picCommentBoxPrintInfo &PrintInfoTable::operator[](int indx)
{
    // Only the seven print targets have a row; anything else is a programming error.
    if (indx < -1 || indx > 5)
        platform::endProgram();
    // Index -1 maps to row 0, so the wiper box's record comes first and comment box 5 is row 6.
    return m_rows[std::size_t(indx + 1)];
}

void resetPanelsState()
{
    gwbCols = 0;
    gwbRows = 0;
    gwbCurX = 0;
    gwbCurY = 0;
    gwbOriginX = 0;
    gwbOriginY = 0;
    gwbCol = 0.0f;
    gwbRow = 0.0f;
    gwbForeColor = 0;
    gwbBackColor = 0;
    gwbDontEraseBackground = 0;
    gwbExtraLineSpacing = 0;

    gwb2OriginX = 0;
    gwb2OriginY = 0;
    gwb2DontEraseBackground = 0;
    gwb2ForeColor = 0;

    // All seven records are refilled with zeros, which is how a target that was never prepared
    // reads.
    gpicCommentBoxPrintInfo.clear();

    gpicUtilityCurX = 0;
    gpicUtilityCurY = 0;
    gpicUtilityCols = 0;
    gpicUtilityOriginX = 0;
    gpicUtilityOriginY = 0;
    gpicUtilityCol = 0.0f;
    gpicUtilityRow = 0.0f;
    gpicUtilityDontEraseBackground = 0;
    gpicUtilityForeColor = 0;
    gpicUtilityBackColor = 0;
    gpicUtilityExtraLineSpacing = 0;
    // The statement number becomes empty again, not zero.
    gGeoProofStatementNum.reset();
    gGeoProofReason.clear();
}
