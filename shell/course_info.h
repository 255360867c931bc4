#pragma once

// The course's name is shown by the records' lists and reports as well as by the shell, so it
// lives in the records' layer.
#include "records/course_info.h"
