#pragma once

// The installation's settings are read by the records (the network logins) as well as by the
// shell, so they live in the records' layer.
#include "records/settings.h"
