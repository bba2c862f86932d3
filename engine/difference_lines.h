#pragma once

#include "difference.h"
#include "message.h"

class CDateEngine;

// The results as lines of text, the same wherever they are shown or pasted: "In Days: 258",
// "In Weeks: 51 3", "In Months: 11 19", "In Years: 0 11 19" and "Day of Year: 74 69", each
// ended by a line feed.
Message DifferenceLines(const Difference& results);
// The results of the engine's last recalculation.
Message DifferenceLines(const CDateEngine& results);
