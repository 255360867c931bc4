#pragma once

// The script the two signed-number lessons ("Addition" and "Multiplication") share: the problem
// line centred under its heading, the answer boxes, the "Let's look at some examples." screen and
// the end of the column working (the answer's size written, carried up under the problem and
// given its sign). Each lesson gives its title, its first concept screen, its heading and the
// start of its explanation.

#include "lessons/wholenumbers/signed_working.h"

#include "engine/flow/lesson_kit.h"

#include <cstdlib>
#include <string>

template <class Problem> class SignedNumberLesson : public LessonScript {
protected:
    SignedNumberLesson(const std::string &heading, double headingRow, signed_working::Layout layout,
                       int boxMode)
        : m_heading(heading), m_headingRow(headingRow), m_layout(layout), m_boxMode(boxMode)
    {
    }

    void MakeChoices() override
    {
        makeChoices(problem);
        TakeChoices(problem.choice, problem.rightChoice);
    }
    void ShowProblem() override
    {
        Locate(m_headingRow, 1);
        ovPrint(m_heading);
        PrintAt(m_layout.problemRow, 20 - int(problem.text().size()) / 2, problem.text());
    }
    void AskProblem() override
    {
        answerMode = m_boxMode;
        rp = 10;
        picAnswerSetParameters(2, 14, 1, 21, 0, 16, 50, 27);
        AnswerCheck();
    }

    void ExamplesScreen()
    {
        PrintAt(3, 1, "Let's look at some examples.");
        Pause();
    }

    // The answer's size under the rule and its copy carried up under the problem; the number of
    // its digits.
    int CarryAnswerUp(int value)
    {
        const std::string answer = NumStr(double(std::abs(value)));
        signed_working::WriteAnswer(m_layout, answer);
        Pause();
        signed_working::MoveAnswerUp(m_layout, int(answer.size()));
        return int(answer.size());
    }

    // The sign of value before the carried-up copy of its n digits.
    void GiveSign(int value, int n)
    {
        Pause();
        signed_working::WriteSign(m_layout, n, value < 0 ? chars::RaisedMinus : chars::RaisedPlus);
        Pause();
    }

    const signed_working::Layout &layout() const { return m_layout; }

    Problem problem;

private:
    std::string m_heading;
    double m_headingRow;
    signed_working::Layout m_layout;
    int m_boxMode;
};
