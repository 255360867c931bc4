// The headless lesson player of the unit 1 tests, built into this folder's test program too.
#include "tests/lessons/unit01/lesson_play.cpp"
