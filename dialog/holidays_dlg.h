#pragma once

#include "dialog.h"
#include "holiday_book.h"
#include "message_map.h"

#include <QDate>

#include <functional>
#include <memory>
#include <vector>

class HolidayRows;
class PlaceList;
class PublicHolidayChoice;

// The lines of a report that count the events a holiday file passes over by kind and name a few
// of each, each line beginning with a line break.
QString PassedOverReport(const std::vector<SkippedEvent>& skipped);

// The Holidays box: the holiday list by date with names; a day or a span of days added with a
// name, once or every year; one removed, and brought back with Ctrl+Z while the box is open; a
// calendar file imported; the country or region whose public holidays count too; and whether the
// counts leave the holidays out. Every change is saved at once.
class CHolidaysDlg : public CDialog
{
public:
    // The import starts in importFolder, the user's home when it is empty, and keeps the folder
    // of the file chosen there for the next time. changed runs after every change saved, so
    // that the window behind follows at once.
    CHolidaysDlg(HolidayBook& book, QString& importFolder, PublicHolidayChoice& publicHolidays,
        std::function<void()> changed, QWidget* parent = nullptr);
    ~CHolidaysDlg() override;

    void OnCommand(int id) override;
    BOOL PreTranslateMessage(MSG* msg) override;
    // Shows the list and the leave-out choice as the book holds them now, read again after
    // another window changed them; the holiday chosen stays chosen.
    void ShowBook();

    void OnAdd();
    void OnRemove();
    void OnUndoRemove();
    void OnImport();
    void OnLeaveOut();

protected:
    BOOL OnInitDialog() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Shows the list with the holiday of the UID chosen, if any.
    void ShowList(const std::string& chosenUid = {});
    void ShowRow(int row);
    // The places to choose from, the one chosen shown; with none chosen yet, the list starts at
    // the country of the user's locale.
    void ShowPlaces();
    bool ChoosePlace(const std::string& code);
    // Moves the last day with the first, so that a span keeps its length.
    void FollowFirstDay(QDate first);
    // Says what went wrong when a change could not be saved; false then.
    bool Saved(const StoreResult<>& saved);

    HolidayBook& m_book;
    QString& m_importFolder;
    PublicHolidayChoice& m_publicHolidays;
    std::function<void()> m_changed;
    HolidayRows* m_rows = nullptr; // the list's lines, owned by the box
    std::unique_ptr<PlaceList> m_places;
    QDate m_firstDay;                    // the first day as the last day last followed it
    std::vector<HolidayEvent> m_removed; // removed while the box is open, the last at the back
    std::string m_chosenUid;             // of the holiday the list last showed chosen
    static const MessageMapEntry<CHolidaysDlg> kMessageMap[];
};
