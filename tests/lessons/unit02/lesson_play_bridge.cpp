// The unit 1 lesson player, built into this folder's test program too until the shared lesson
// player of tests/support takes its place.
#include "tests/lessons/unit01/lesson_play.cpp"
