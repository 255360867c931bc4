#pragma once

// The graphics and animation routines of the lesson engine, in one include.

#include "engine/graphics/angled.h"
#include "engine/graphics/anim.h"
#include "engine/graphics/arrows.h"
#include "engine/graphics/brackets.h"
#include "engine/graphics/cellpixels.h"
#include "engine/graphics/graphbox.h"
#include "engine/graphics/lines.h"
#include "engine/graphics/plotgrid.h"
#include "engine/graphics/radicals.h"
#include "engine/graphics/state.h"
#include "engine/graphics/transparent.h"
