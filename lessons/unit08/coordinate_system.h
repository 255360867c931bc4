#pragma once

// "The Coordinate System" (unit 8, lesson 2): three concept screens from the number line to the
// coordinate plane, its axes, origin and coordinates; examples that walk from the origin to a
// point A along a red path; problems "What are the coordinates of point A?" with four coordinate
// pairs and "None of the above".

// The lesson module's main procedure: plays one item, as the dispatcher calls it.
void The_Coordinate_System();
