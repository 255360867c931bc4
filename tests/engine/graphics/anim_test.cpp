// Animations: every move goes one pixel per step with a wait after each step, erases or keeps
// as its erase flag says, and runs with the busy flag set and the speed frame disabled.

#include "graphics_fixture.h"

#include <numeric>

using namespace graphicstest;

namespace {

// Every step records one pause, so the recorded pauses count the steps and give the wait after
// each one.
class AnimTest : public GraphicsTest {
protected:
    // Row 10, columns 5 to 7 of the standard grid: x 80, y 209 (4 pixels into the row), 48 x 25.
    static constexpr int X = 80, Y = 209, W = 48, H = 25;

    int steps() const { return int(recorder.pauses.size()); }
    // Pauses are compared to within 1e-12, so waits built from products such as 2 × 0.005 still
    // match.
    bool allPausesAre(double seconds) const
    {
        for (double p : recorder.pauses)
            if (std::abs(p - seconds) > 1e-12)
                return false;
        return true;
    }
};

TEST_F(AnimTest, KeepDownLeavesTheStartAndSlidesACopy)
{
    paintPattern(X, Y, W, H);
    // Row 10, column 5, three columns by one row, moved down (direction 2) by two rows at speed
    // 50, keeping the start (erase flag 0). Two rows of 25 pixels make 50 steps.
    Anim(10, 5, 3, 1, 2, 2, 50, 0);
    EXPECT_TRUE(holdsPattern(X, Y, W, H, X, Y)) << "the starting picture stays";
    EXPECT_TRUE(holdsPattern(X, Y + 50, W, H, X, Y)) << "the copy ends with its top at row 12";
    EXPECT_TRUE(allOf(X, Y + 25, W, 25, Blue)) << "the 25 pixel rows between them are blue";
    EXPECT_EQ(steps(), 50);
    EXPECT_TRUE(allPausesAre(0.01)) << "sp 50 waits two gAnimDelay (Slower) per step";
}

TEST_F(AnimTest, EraseDownMovesTheContent)
{
    paintPattern(X, Y, W, H);
    // Erase flag 1: the whole 50-pixel stretch the block left behind turns blue.
    Anim(10, 5, 3, 1, 2, 2, 0, 1);
    EXPECT_TRUE(allOf(X, Y, W, 50, Blue));
    EXPECT_TRUE(holdsPattern(X, Y + 50, W, H, X, Y));
    EXPECT_TRUE(allOf(X - 1, Y, 1, 75, Blue) && allOf(X + W, Y, 1, 75, Blue)) << "nothing beside the block moves";
    EXPECT_EQ(steps(), 50);
    EXPECT_TRUE(allPausesAre(0.005));
}

TEST_F(AnimTest, ModesByEraseFlagAndDirection)
{
    struct Case {
        double dr, er;
        bool moves, keepsStart;
    };
    // Up and down keep with 0; left and right keep only with -1; -1 up, other flags and other
    // directions move nothing.
    const Case cases[] = {
        {1, 0, true, true},   {1, 1, true, false},  {1, -1, false, true}, {2, 2, false, true},
        {3, 0, true, false},  {3, -1, true, true},  {4, 1, true, false},  {4, -1, true, true},
        {5, 1, false, true},  {0, 1, false, true},
    };
    // One column wide, so that a copy two columns away never overlaps its start.
    for (const Case &c : cases) {
        panel().cls();
        recorder.pauses.clear();
        paintPattern(X, Y, 16, H);
        // Columns are 16 pixels wide and rows 25 high, so two cells make 32 steps sideways and 50
        // steps up or down, as the step check below expects.
        Anim(10, 5, 1, 1, c.dr, 2, 0, c.er);
        SCOPED_TRACE("dr " + std::to_string(c.dr) + " er " + std::to_string(c.er));
        EXPECT_EQ(steps() > 0, c.moves);
        EXPECT_EQ(holdsPattern(X, Y, 16, H, X, Y), c.keepsStart);
        if (c.moves) {
            const int dx = c.dr == 3 ? -32 : c.dr == 4 ? 32 : 0;
            const int dy = c.dr == 1 ? -50 : c.dr == 2 ? 50 : 0;
            EXPECT_TRUE(holdsPattern(X + dx, Y + dy, 16, H, X, Y)) << "the block arrives";
            EXPECT_EQ(steps(), c.dr <= 2 ? 50 : 32);
        }
    }
}

TEST_F(AnimTest, KeepWithinTheBlockRestoresTheUncoveredLines)
{
    // Two rows high, moved one row down: the copy overlaps its start, and the start's upper row
    // is rebuilt line by line from the moving copy, so nothing turns blue.
    paintPattern(X, Y, W, 2 * H);
    // Two rows high, moved down one row (25 steps), keeping its start.
    Anim(10, 5, 3, 2, 2, 1, 0, 0);
    EXPECT_TRUE(holdsPattern(X, Y, W, H, X, Y));
    EXPECT_TRUE(holdsPattern(X, Y + H, W, 2 * H, X, Y));
    EXPECT_EQ(countOf(X, Y, W, 3 * H, Blue), 0);
}

TEST_F(AnimTest, BusyFlagAndSpeedFrameSurroundTheMove)
{
    int busyDuring = -1;
    bool frameEnabledDuring = true;
    // The callback runs during the move and records the busy flag and the state of the speed
    // frame.
    student.add([&] {
        busyDuring = gAnimBusy;
        frameEnabledDuring = frmPR().fraAnimSpeed.enabled();
        return true;
    }, "look at the window during the move");
    Anim(10, 5, 3, 1, 4, 1, 0, 1);
    EXPECT_EQ(busyDuring, 1);
    EXPECT_FALSE(frameEnabledDuring);
    EXPECT_EQ(gAnimBusy, 0);
    EXPECT_TRUE(frmPR().fraAnimSpeed.enabled());

    // Also when nothing moves.
    Anim(10, 5, 3, 1, 1, 2, 0, -1);
    EXPECT_EQ(gAnimBusy, 0);
    EXPECT_TRUE(frmPR().fraAnimSpeed.enabled());
}

TEST_F(AnimTest, WaitPerStepBySpeedNumberAndSetting)
{
    struct Case {
        double delay, sp, wait;
    };
    // Speed 49 keeps one gAnimDelay per step, 49.6 and 50 double it, and 100 triples it. Any wait
    // that comes out below 0.002, with a delay of 0 or a speed of -50, is raised to 0.002.
    const Case cases[] = {
        {0.005, 0, 0.005}, {0.005, 49, 0.005}, {0.005, 49.6, 0.01}, {0.005, 100, 0.015},
        {0.002, 50, 0.004}, {0, 0, 0.002},     {0, 50, 0.002},      {0.005, -50, 0.002},
    };
    for (const Case &c : cases) {
        recorder.pauses.clear();
        gAnimDelay = c.delay;
        Anim(10, 5, 1, 1, 4, 1, c.sp, 1);
        SCOPED_TRACE("gAnimDelay " + std::to_string(c.delay) + " sp " + std::to_string(c.sp));
        // One column to the right is 16 pixels, so 16 steps.
        EXPECT_EQ(steps(), 16);
        EXPECT_TRUE(allPausesAre(c.wait));
    }
}

TEST_F(AnimTest, DirectionIsRoundedWithoutAMessage)
{
    paintPattern(X, Y, W, H);
    Anim(10, 5, 3, 1, 1.5, 1, 0, 1); // 1.5 rounds to 2: down
    EXPECT_TRUE(holdsPattern(X, Y + 25, W, H, X, Y));
}

TEST_F(AnimTest, ZeroDistanceMakesNoStep)
{
    paintPattern(X, Y, W, H);
    // A distance of 0 makes no step and leaves the picture in place.
    Anim(10, 5, 3, 1, 2, 0, 0, 1);
    EXPECT_EQ(steps(), 0);
    EXPECT_TRUE(holdsPattern(X, Y, W, H, X, Y));
}

TEST_F(AnimTest, FractionalCellsEndTheProgramWithAMessage)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // A fractional distance, or a fractional row, exits with code 1 and this message.
    EXPECT_EXIT(Anim(10, 5, 3, 1, 2, 2.5, 50, 0), testing::ExitedWithCode(1),
                "A Call to SUB Anim used non-integer values");
    EXPECT_EXIT(Anim(10.5, 5, 3, 1, 2, 2, 50, 0), testing::ExitedWithCode(1),
                "A Call to SUB Anim used non-integer values");
}

// ---- Anim2 and Anim3 --------------------------------------------------------------------------

TEST_F(AnimTest, Anim2RoundsPixelsAndDropsTheFractionOfTheDistance)
{
    // y = round(221.5) = 222, H = round(12.5) = 12, 12.5 pixels make 12 steps.
    paintPattern(16, 222, 32, 12);
    // Half a row of distance is 12.5 pixels, truncated to 12 steps; the vacated 12 pixel rows turn
    // blue.
    Anim2(10.5, 1, 2, 0.5, 2, 0.5, 0, 1);
    EXPECT_EQ(steps(), 12);
    EXPECT_TRUE(allOf(16, 222, 32, 12, Blue));
    EXPECT_TRUE(holdsPattern(16, 234, 32, 12, 16, 222));
}

TEST_F(AnimTest, Anim2WithWholeValuesMovesLikeAnim)
{
    paintPattern(60, 180, 90, 80);
    Anim(10, 5, 3, 1, 2, 2, 50, 0);
    // Pixels and pauses from Anim, kept so they can be compared with Anim2 given the same whole
    // values.
    const QImage byAnim = snapshot();
    const auto pausesByAnim = recorder.pauses;
    panel().cls();
    recorder.pauses.clear();
    paintPattern(60, 180, 90, 80);
    Anim2(10, 5, 3, 1, 2, 2, 50, 0);
    EXPECT_EQ(snapshot(), byAnim);
    EXPECT_EQ(recorder.pauses, pausesByAnim);
}

TEST_F(AnimTest, Anim3MovesTwoRectanglesInOppositeSenses)
{
    // Rectangles of Anim3 start 6 pixels into their row, 2 lower than Anim's.
    paintPattern(160, 211, 16, 25);
    paintPattern(320, 211, 16, 25);
    // Rectangles at columns 10 and 20, that is x 160 and 320, move two columns left and right: 32
    // pixels each, so 64 steps with one wait after each.
    Anim3(10, 10, 1, 1, 3, 10, 20, 1, 1, 4, 2, 0, 1);
    EXPECT_TRUE(holdsPattern(128, 211, 16, 25, 160, 211)) << "the first moved 32 pixels left";
    EXPECT_TRUE(holdsPattern(352, 211, 16, 25, 320, 211)) << "the second moved 32 pixels right";
    EXPECT_EQ(steps(), 64) << "a wait after every single step of either rectangle";
}

TEST_F(AnimTest, Anim3MultiplierMovesTheSecondFurther)
{
    paintPattern(160, 311, 16, 25);
    paintPattern(320, 311, 16, 25);
    // Multiplier 3: the second rectangle goes 3 × 25 = 75 pixels while the first goes 25, so 100
    // steps in all.
    Anim3(14, 10, 1, 1, 1, 14, 20, 1, 1, 1, 1, 0, 0, 3);
    EXPECT_TRUE(holdsPattern(160, 286, 16, 25, 160, 311)) << "the first moved 25 pixels";
    EXPECT_TRUE(holdsPattern(320, 236, 16, 25, 320, 311)) << "the second moved 75 pixels";
    // Keep mode: the second's start is restored during its first 25 steps, then painted.
    EXPECT_TRUE(holdsPattern(320, 311, 16, 25, 320, 311));
    EXPECT_TRUE(allOf(320, 261, 16, 50, Blue));
    EXPECT_EQ(steps(), 25 * 4);
}

TEST_F(AnimTest, StepCountsRoundInAnim3AndTruncateInAnim2)
{
    // 0.3 of a row is 7.5 pixels.
    Anim3(10, 10, 1, 1, 2, 10, 20, 1, 1, 2, 0.3, 0, 1); // 7.5 rounds to 8
    EXPECT_EQ(steps(), 16);
    recorder.pauses.clear();
    Anim2(10, 10, 1, 1, 2, 0.3, 0, 1); // 7.5 steps: 7
    EXPECT_EQ(steps(), 7);
}

TEST_F(AnimTest, Anim3FailuresEndTheProgram)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Up for the first rectangle with left for the second exits with "Anim3"; a multiplier of 2.5
    // exits with its own message.
    EXPECT_EXIT(Anim3(10, 10, 1, 1, 1, 10, 20, 1, 1, 3, 1, 0, 1), testing::ExitedWithCode(1), "Anim3");
    EXPECT_EXIT(Anim3(10, 10, 1, 1, 1, 10, 20, 1, 1, 1, 1, 0, 1, 2.5), testing::ExitedWithCode(1),
                "Invalid parameter: dsMult");
}

// ---- AnimGenlCase and the compound moves --------------------------------------------------------

TEST_F(AnimTest, GeneralCaseInAGalleryImageCountsPixels)
{
    platform::PictureBox &image = frmPR().picGalleryImage(2);
    QImage picture(60, 80, QImage::Format_RGB32);
    picture.fill(QColor(0, 128, 0));
    image.setPicture(picture);
    platform::Surface &s = image.surface();
    s.fillRect(10, 5, 20, 15, Red);
    // In gallery image 2 the red block moves 30 pixels down in 30 steps. The strip it leaves is
    // painted yellow, and the green picture beside it stays.
    AnimGenlCase(5, 10, 10, 10, 2, 30, 0, 1, Yellow, 4, 2);
    EXPECT_EQ(steps(), 30);
    EXPECT_EQ(s.pixel(10, 35), Red);
    EXPECT_EQ(s.pixel(19, 44), Red);
    EXPECT_EQ(s.pixel(10, 34), Yellow) << "the vacated strip takes the given colour";
    EXPECT_EQ(s.pixel(10, 5), Yellow);
    EXPECT_EQ(s.pixel(20, 40), platform::rgb(0, 128, 0));
}

TEST_F(AnimTest, GeneralCaseInTheWiperBoxStartsAtItsRowOne)
{
    platform::PictureBox &box = frmPR().picWiperBox;
    box.move(0, 0, 400 * 15, 200 * 15);
    gwbOriginX = 16;
    gwbOriginY = 5;
    platform::Surface &s = box.surface();
    s.setBackColor(White);
    s.fillRect(16, 9, 32, 34, Red); // row 1, column 1: y from gwbOriginY + 4
    AnimGenlCase(1, 1, 1, 1, 4, 1, 0, 1, White, 2, 0);
    // The block moved one column, 16 pixels, to the right, and its vacated left column is now
    // white.
    EXPECT_EQ(s.pixel(32, 9), Red);
    EXPECT_EQ(s.pixel(47, 33), Red);
    EXPECT_EQ(s.pixel(31, 9), White);
}

TEST_F(AnimTest, GeneralCaseWithAnUnknownContainerEndsTheProgram)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Container 5 here exits with code 1, and the message names AnimGenlCase.
    EXPECT_EXIT(AnimGenlCase(5, 5, 1, 1, 2, 1, 0, 1, Blue, 5, 0), testing::ExitedWithCode(1), "AnimGenlCase");
}

TEST_F(AnimTest, MultiAnimRunsTheMovesInTurn)
{
    paintPattern(X, Y, 32, H);
    // Each move is a letter and a two-digit cell count. U02 is 50 pixels, R05 is 80 and D02 is 50,
    // so 180 steps, ending at column 10, which is x 160.
    MultiAnim(10, 5, 2, 1, "U02R05D02", 50, 0, 0);
    // The first move keeps its start, the later ones erase; the rectangle ends at row 10, col 10.
    EXPECT_TRUE(holdsPattern(X, Y, 32, H, X, Y));
    EXPECT_TRUE(holdsPattern(160, Y, 32, H, X, Y));
    EXPECT_TRUE(allOf(X, Y - 50, 112, 50, Blue));
    EXPECT_TRUE(allOf(X + 32, Y, 48, H, Blue));
    EXPECT_EQ(steps(), 50 + 80 + 50);
    EXPECT_TRUE(allPausesAre(0.01));
}

TEST_F(AnimTest, MultiAnimReadsLowerCaseAndComesBack)
{
    paintPattern(X, Y, 32, H);
    // Lower-case letters are read too. Down four rows and back up leaves the block where it began,
    // with the strip below it blue.
    MultiAnim(10, 5, 2, 1, "d04u04", 0, 1, 0);
    EXPECT_TRUE(holdsPattern(X, Y, 32, H, X, Y));
    EXPECT_TRUE(allOf(X, Y + H, 32, 100, Blue));
    // An empty move string adds no steps: the count stays at the 200 of the first call.
    MultiAnim(10, 5, 2, 1, "", 0, 1, 0);
    EXPECT_EQ(steps(), 200);
}

TEST_F(AnimTest, MultiAnimPausesAfterEveryMoveAndRaisesTheCallersPause)
{
    double pause = 0.3;
    MultiAnim(10, 5, 1, 1, "R01L01", 0, 1, pause);
    const std::vector<double> &p = recorder.pauses;
    // Each 16-step move is followed by one pause of the caller's length.
    ASSERT_EQ(p.size(), 16u + 1 + 16 + 1);
    EXPECT_DOUBLE_EQ(p[16], 0.3);
    EXPECT_DOUBLE_EQ(p.back(), 0.3);
    double tiny = 0.001;
    MultiAnim(10, 5, 1, 1, "R01", 0, 1, tiny);
    // A pause below 0.002 is raised to 0.002 and written back through the reference.
    EXPECT_DOUBLE_EQ(tiny, 0.002);
}

TEST_F(AnimTest, MultiAnimWithABadMoveStringEndsTheProgram)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // A move with only one digit, and an unknown letter, both exit with code 1.
    EXPECT_EXIT(MultiAnim(10, 5, 1, 1, "U0", 0, 1, 0), testing::ExitedWithCode(1), "MultiAnim");
    EXPECT_EXIT(MultiAnim(10, 5, 1, 1, "X02", 0, 1, 0), testing::ExitedWithCode(1), "MultiAnim");
}

TEST_F(AnimTest, WipeAndEraseMovesTheFullWidthStrip)
{
    // Row 10 spans x 8 to 663 (half a column beyond each end of the text line).
    paintPattern(0, 209, 672, 25);
    // Moves the row 10 strip up three rows, 75 pixels in 75 steps, and leaves the 75 pixels below
    // it blue.
    WipeAndErase("u", 10, 3, 50);
    EXPECT_TRUE(holdsPattern(8, 134, 656, 25, 8, 209)) << "row 7 holds what row 10 held";
    EXPECT_TRUE(allOf(8, 159, 656, 75, Blue));
    EXPECT_TRUE(holdsPattern(0, 209, 8, 25, 0, 209)) << "left of x 8 stays";
    EXPECT_TRUE(holdsPattern(664, 209, 8, 25, 664, 209)) << "right of x 663 stays";
    EXPECT_EQ(steps(), 75);
}

TEST_F(AnimTest, WipeAndEraseWithKeepSlidesACopyDown)
{
    paintPattern(8, 209, 656, 25);
    // Keep flag 0: the strip stays at row 10 and a copy arrives one row lower.
    WipeAndErase("D", 10, 1, 0, 0);
    EXPECT_TRUE(holdsPattern(8, 209, 656, 25, 8, 209));
    EXPECT_TRUE(holdsPattern(8, 234, 656, 25, 8, 209));
}

TEST_F(AnimTest, WipeAndEraseLineLeavesTheArrivalStripBlue)
{
    paintPattern(8, 209, 656, 25);
    // Moving down two rows leaves the strip's start and the rows it passed through all blue.
    WipeAndEraseLine("D", 10, 2, 50);
    EXPECT_TRUE(allOf(8, 209, 656, 75, Blue));
    EXPECT_EQ(steps(), 50);
}

TEST_F(AnimTest, WipeWithAnotherDirectionEndsTheProgramBeforeDrawing)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // A left direction and an unknown letter both exit with code 1, and each message names its
    // routine.
    EXPECT_EXIT(WipeAndErase("L", 10, 1, 0), testing::ExitedWithCode(1), "WipeAndErase");
    EXPECT_EXIT(WipeAndEraseLine("X", 10, 1, 0), testing::ExitedWithCode(1), "WipeAndEraseLine");
}

TEST_F(AnimTest, AnimHorizLineSweepsInSinglePrecisionAndPaintsTheLineOver)
{
    // The band starts at row 4.3 held as a single: 66.500005 rounds to 67. A mark at y 67 rides
    // along 75 pixels to y 142; a mark at y 66 is outside the band and stays.
    panel().fillRect(100, 66, 101, 67, Red);
    panel().fillRect(200, 67, 201, 68, Red);
    // The band moves three rows, 75 pixels in 75 steps, at speed 50, which waits 0.01 per step.
    AnimHorizLine(4.4f, 1.5f, 38, 3, 3, Yellow, Blue);
    EXPECT_EQ(px(100, 66), Red);
    EXPECT_EQ(px(100, 141), Blue);
    EXPECT_EQ(px(200, 142), Red);
    EXPECT_EQ(px(200, 67), Blue);
    EXPECT_EQ(countOf(0, 0, 672, 589, Yellow), 0) << "the line is painted over where it arrived";
    EXPECT_EQ(steps(), 75);
    EXPECT_TRUE(allPausesAre(0.01)) << "speed 50";
    EXPECT_EQ(gAnimBusy, 0);
    EXPECT_TRUE(frmPR().fraAnimSpeed.enabled());
}

} // namespace
