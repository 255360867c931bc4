/*
 * Hides graph box 1, clears its surface and sets its fill style back to solid.
 */
#include "lessons/unit08/graph_box_blocks.h"

#include "engine/text/frmpr.h"

#include "platform/surface.h"

namespace unit08_lines {

void HideGraph()
{
    platform::PictureBox &box = frmPR().picGraph2D(1);
    box.setVisible(false);
    box.surface().cls();
    box.surface().setFillStyle(platform::FillStyle::Solid);
}

} // namespace unit08_lines
