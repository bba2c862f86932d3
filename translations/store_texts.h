#pragma once

#include "message.h"
#include "store_result.h"

// What the user reads of a failure of the store, chosen here, where the window and the command
// line show it: a whole sentence for a short saved record, else a clause that their own
// sentences take in ("The holidays could not be saved to %1: %2.").
Message StoreMessage(const StoreError& error);
