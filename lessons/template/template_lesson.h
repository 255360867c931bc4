#pragma once

// "Adding Two Numbers", the template lesson that scripts/new-lesson copies: two concept screens
// (counting on, the order of the numbers), examples worked by counting on, and problems "What is
// a + b?" answered in four boxes and "None of the above". It shows the shape every lesson has;
// it is in no unit of the course.
//
// A lesson made from it (scripts/new-lesson UNIT "Title" [Main_Procedure]) keeps this shape:
// - <lesson>_model.{h,cpp}: a namespace of its own with a Problem value that holds every draw and
//   the choices, generateProblem() drawing in the documented order, makeChoices(Problem &), and
//   the texts; no drawing, no process-wide instance.
// - <lesson>.cpp: includes engine/flow/lesson_kit.h; a class derived from LessonScript whose
//   constructor lists the concept screens (ListConceptScreens), and whose overrides generate,
//   show, explain and ask; colours from colors::, special characters from chars::.
// - tests/lessons/<unit>/: the model test over many seeds, and the play-through test on
//   lessonplay::LessonPlayTest (tests/support/lesson_play.h).

// The lesson module's main procedure: plays one item, as the dispatcher calls it.
void Template_Lesson();
