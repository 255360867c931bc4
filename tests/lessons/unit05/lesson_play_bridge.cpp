// The scripted student of unit 1's lesson tests, shared with unit 5 until a general lesson player
// takes its place.
#include "tests/lessons/unit01/lesson_play.cpp"
