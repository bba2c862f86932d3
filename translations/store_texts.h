#pragma once

#include "message.h"
#include "store_result.h"

#include <string>

// What the user reads of a failure of the store with the file, chosen here, where the window and
// the command line show it: a whole sentence that names the file ("holidays.ics is read-only."),
// which the window puts after its own ("The holidays could not be saved.").
Message StoreMessage(const StoreError& error, const std::string& file);
