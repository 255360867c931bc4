#pragma once

// Hands the routines that only the upper layers know to the layers below them (the hooks of
// engine/flow/layer_hooks.h and records/layer_hooks.h): the records' to the engine, the shell's
// to the engine and the records. Called once when the program starts, and by the tests' main.
void ConnectCourseLayers();
