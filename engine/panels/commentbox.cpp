// The comment boxes: preparation, showing and hiding, colour, cursor, moves and the font size
// of any print target of the comment-box routines.

#include "engine/panels/panels.h"
#include "engine/panels/panels_internal.h"
#include "engine/text/frmpr.h"

void picCommentBoxShow(int indx)
{
    frmPR().picCommentBox(indx).setVisible(true);
}

void picCommentBoxWithNiceHeadingShow(int indx)
{
    frmPR().picCommentBox(indx).setVisible(true);
}

void picCommentBoxHide(int indx)
{
    frmPR().picCommentBox(indx).setVisible(false);
}
