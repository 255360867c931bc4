#include <QGuiApplication>
#include <QScreen>

#include <gtest/gtest.h>

// Every test sees the same screen, whatever machine runs it.
TEST(TestScreen, IsOffscreen1280x1024At96Dpi)
{
    QScreen *screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(QGuiApplication::platformName(), QStringLiteral("offscreen"));
    EXPECT_EQ(screen->geometry().width(), 1280);
    EXPECT_EQ(screen->geometry().height(), 1024);
    EXPECT_DOUBLE_EQ(screen->logicalDotsPerInch(), 96.0);
    EXPECT_DOUBLE_EQ(screen->devicePixelRatio(), 1.0);
}
