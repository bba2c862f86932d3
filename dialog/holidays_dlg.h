#pragma once

#include "dialog.h"
#include "holiday_book.h"
#include "message_map.h"

#include <functional>

// The Holidays box: the holiday list by date with names; a day added with a name, one removed,
// a calendar file imported; and whether the counts leave the holidays out. Every change is saved
// at once.
class CHolidaysDlg : public CDialog
{
public:
    // The import starts in importFolder, the user's home when it is empty, and keeps the folder
    // of the file chosen there for the next time. changed runs after every change saved, so
    // that the window behind follows at once.
    CHolidaysDlg(HolidayBook& book, QString& importFolder, std::function<void()> changed,
        QWidget* parent = nullptr);

    void OnCommand(int id) override;

    void OnAdd();
    void OnRemove();
    void OnImport();
    void OnLeaveOut();

protected:
    BOOL OnInitDialog() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowList();
    // Says what went wrong when a change could not be saved; false then.
    bool Saved(const StoreResult<>& saved);

    HolidayBook& m_book;
    QString& m_importFolder;
    std::function<void()> m_changed;
    static const MessageMapEntry<CHolidaysDlg> kMessageMap[];
};
