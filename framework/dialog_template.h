#pragma once

#include <span>

// A dialog described as data: its controls in creation and Tab order, places in dialog units.
enum class ControlKind {
    DatePicker,
    MonthCalendar,
    PushButton,
    DefaultPushButton,
    OwnerDrawButton,
    RadioButton,
    CheckBox,
    Edit,
    Static,
    GroupBox,
    ProgressBar,
    ListBox,
    Icon, // a static showing the dialog's icon
};

enum ControlStyle : unsigned {
    WS_TABSTOP = 1U << 0,
    WS_GROUP = 1U << 1,    // starts a group: radio buttons group up to the next such control
    BS_LEFTTEXT = 1U << 2, // check box with its text before the box
    SS_CENTER = 1U << 3,   // centred text (statics, edits, check boxes)
    ES_READONLY = 1U << 4,
    MCS_WEEKNUMBERS = 1U << 5,
    DTS_LONGDATEFORMAT = 1U << 6,
    DTS_RIGHTALIGN = 1U << 7, // a date picker's drop-down calendar lines up with its right edge
};

// Styles of the dialog's own window.
enum DialogStyle : unsigned {
    WS_MINIMIZEBOX = 1U << 0,
};

struct ControlTemplate
{
    int id;
    ControlKind kind;
    const char* text;
    int x, y, cx, cy; // dialog units
    unsigned style;
};

struct DialogTemplate
{
    const char* caption;
    int cx, cy; // dialog units
    const char* fontFamily;
    int fontPointSize;
    std::span<const ControlTemplate> controls;
    unsigned style = 0;
};
