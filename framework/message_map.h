#pragma once

#include "afx_types.h"
#include "message_box.h"
#include "program_text.h"

#include <QString>

#include <exception>
#include <span>
#include <variant>

// One entry of a dialog's message map: a notification (0 for a command) from a control or
// command id, and the member function that handles it.
template<class T> struct MessageMapEntry
{
    using Command = void (T::*)();
    using Query = BOOL (T::*)();
    using Notify = void (T::*)(NMHDR*, LRESULT*);

    int code;
    int id;
    std::variant<Command, Query, Notify> handler;
};

// A notification handler gets the header and a result slot.
template<class T> void RunHandler(const MessageMapEntry<T>& entry, T& target, int code, int id)
{
    using Entry = MessageMapEntry<T>;
    if (const auto* command = std::get_if<typename Entry::Command>(&entry.handler)) {
        (target.**command)();
    } else if (const auto* query = std::get_if<typename Entry::Query>(&entry.handler)) {
        (target.**query)();
    } else {
        NMHDR header { id, code };
        LRESULT result = 0;
        (target.*std::get<typename Entry::Notify>(entry.handler))(&header, &result);
    }
}

// Runs the first entry that matches; false when none does. An error that leaves a handler is
// reported in a message box with a stop icon, and the program goes on.
template<class T>
bool DispatchMessageMap(std::span<const MessageMapEntry<T>> map, T& target, int code, int id)
{
    for (const MessageMapEntry<T>& entry : map) {
        if (entry.code != code || entry.id != id)
            continue;
        try {
            RunHandler(entry, target, code, id);
        } catch (const std::exception& error) {
            AfxMessageBox(ProgramText(error.what()), MB_ICONSTOP);
        }
        return true;
    }
    return false;
}
