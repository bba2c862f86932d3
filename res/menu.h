#pragma once

#include "win_app.h"

#include <span>

// Menu 128: File, Edit and Help. An item with id 0 and no caption is a separator; an item with
// children is a submenu.
struct MenuItem
{
    const char* caption;
    const char* keyText; // shown at the right, after a tab, as Qt names keys in the user's language
    int id;
    std::span<const MenuItem> children;
    bool checkable = false; // an option, ticked while it is on
};

extern const std::span<const MenuItem> kMainMenu;

// Accelerator table 161.
extern const std::span<const ACCEL> kAcceleratorTable;

// String 101: the system menu's About item.
extern const char* const kAboutMenuText;

// The application's title, the caption of its message boxes.
extern const char* const kApplicationTitle;
