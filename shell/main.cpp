#include "shell/course_info.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QLabel window(QString::fromStdString(CourseTitle()));
    window.setWindowTitle(QString::fromStdString(CourseTitle()));
    window.setAlignment(Qt::AlignCenter);
    window.resize(867, 693);
    window.show();
    return app.exec();
}
