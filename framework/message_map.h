#pragma once

#include "afx_types.h"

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

// Runs the first entry that matches; false when none does. A notification handler gets the
// header and a result slot.
template<class T>
bool DispatchMessageMap(std::span<const MessageMapEntry<T>> map, T& target, int code, int id)
{
    for (const MessageMapEntry<T>& entry : map) {
        if (entry.code != code || entry.id != id)
            continue;
        if (const auto* command
            = std::get_if<typename MessageMapEntry<T>::Command>(&entry.handler)) {
            (target.**command)();
        } else if (const auto* query
            = std::get_if<typename MessageMapEntry<T>::Query>(&entry.handler)) {
            (target.**query)();
        } else {
            NMHDR header { id, code };
            LRESULT result = 0;
            (target.*std::get<typename MessageMapEntry<T>::Notify>(entry.handler))(
                &header, &result);
        }
        return true;
    }
    return false;
}
