#pragma once

#include "holiday_file.h"
#include "message.h"
#include "store_result.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

// What the user reads of a failure of the store with the file, chosen here, where the window and
// the command line show it: a whole sentence that names the file ("holidays.ics is read-only."),
// which the window puts after its own ("The holidays could not be saved.").
Message StoreMessage(const StoreError& error, const std::string& file);

// A line for each kind of event that a holiday file passed over, in the order the kinds are
// declared: how many there are, and the first few named ("Passed over, repeating other than
// yearly: 3 (event 4 (Team meeting), …)"). translated gives a message in the user's language,
// count a number as the user writes it.
std::vector<std::string> PassedOverLines(const std::vector<SkippedEvent>& skipped,
    const std::function<std::string(const Message&)>& translated,
    const std::function<std::string(std::size_t)>& count);
