#pragma once

#include "holiday_file.h"
#include "message.h"
#include "store_result.h"

// What the user reads of a failure of the store, chosen here, where the window and the command
// line show it: a whole sentence for a short saved record, else a clause that their own
// sentences take in ("The holidays could not be saved to %1: %2.").
Message StoreMessage(const StoreError& error);

// The words for the events of a holiday file passed over for a reason, one line of a report:
// %1 how many, %2 which (a few of them named, as SkippedEventText names each).
const char* PassedOverText(PassedOver reason);
// An event passed over, by its place in the file and its name: "event 3 (Staff party)".
Message SkippedEventText(const SkippedEvent& event);
