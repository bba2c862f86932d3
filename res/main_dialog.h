#pragma once

#include "dialog_template.h"

// The main window: its controls, places and caption.
extern const DialogTemplate kMainDialogTemplate;
