// The course program: the course menu is the start window; its loading does the whole start-up
// (logins included) before it is first shown.

#include "platform/runtime.h"
#include "shell/connect.h"
#include "engine/flow/course_info.h"
#include "shell/frmmenu.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    ConnectCourseLayers();
    platform::setProgramTitle(CourseTitle());
    LoadInstallationSetting();
    frmMenu().show();
    // The program ends through Exit or by closing the menu, each of which ends the process.
    return app.exec();
}
