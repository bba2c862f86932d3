#pragma once

#include "dialog_template.h"

// Dialog 102, the main window.
extern const DialogTemplate kMainDialogTemplate;
