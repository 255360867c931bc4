// ShowProgressCodes draws into the course menu's two progress pictures; it lives apart from the
// rest of the progress codes so that code which only keeps the codes does not need the menu.

#include "records/progress_codes.h"
#include "shell/frmmenu.h"

#include "platform/basic.h"

void ShowProgressCodes(double unit)
{
    FrmMenu &menu = frmMenu();
    DrawProgressCodes(menu.picProgress1, menu.picProgress2, platform::CInt(unit));
}
