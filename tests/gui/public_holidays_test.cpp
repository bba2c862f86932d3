// The public holidays of a country or region, chosen in the Holidays box by keys: searched by
// typing, counted and marked on the calendars with their names in the user's language, turned
// off again, kept for the next start; the country's weekend in the presets; a count past the
// years the data knows says so.
#include "main_window.h"
#include "resource.h"

#include <QAbstractItemModel>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QListView>

namespace {

class PublicHolidays : public MainWindow
{
protected:
    // Places and days named in English unless a test asks for another language.
    void SetUp() override
    {
        m_language = qgetenv("LANGUAGE");
        qputenv("LANGUAGE", "en");
        MainWindow::SetUp();
    }
    void TearDown() override
    {
        MainWindow::TearDown();
        if (m_language.isNull())
            qunsetenv("LANGUAGE");
        else
            qputenv("LANGUAGE", m_language);
    }

    // Opens the box from the Edit menu and runs the steps in it; Escape closes it after them.
    void InHolidaysBox(const std::function<void(QWidget*)>& steps)
    {
        const WhenWindowOpens box([&](QWidget* dialog) {
            QApplication::setActiveWindow(dialog);
            ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
            steps(dialog);
            QTest::keyClick(dialog->focusWidget() ? dialog->focusWidget() : dialog, Qt::Key_Escape);
        });
        ChooseMenuItem({ "Edit", "&Holidays..." });
        ASSERT_TRUE(box.Ran());
    }

    // A key to the widget that has the focus, as the keyboard sends it.
    static void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key), modifiers);
    }

    // Types the text key by key, letters beyond ASCII as a keyboard that has them sends them.
    static void Type(QWidget* widget, const QString& text)
    {
        for (const QChar c : text) {
            if (c.unicode() < 0x80)
                QTest::keyClick(widget, c.toLatin1());
            else
                QTest::sendKeyEvent(QTest::Click, widget,
                    static_cast<Qt::Key>(c.toUpper().unicode()), QString(c), Qt::NoModifier);
        }
    }

    // Alt+P, the text typed to search, and Enter: the first place found is chosen.
    static void Search(const QString& text)
    {
        Key(Qt::Key_P, Qt::AltModifier);
        Key(Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), text);
        Key(Qt::Key_Return);
    }

    // The field that the label names, as a screen reader finds it.
    static QLineEdit* SearchField(QWidget* dialog)
    {
        for (auto* label : dialog->findChildren<QLabel*>()) {
            if (label->text() == "&Public holidays of:")
                return qobject_cast<QLineEdit*>(label->buddy());
        }
        return nullptr;
    }

    static QListView* Places(QWidget* dialog)
    {
        for (auto* list : dialog->findChildren<QListView*>()) {
            if (list->model()->rowCount() > 0
                && list->model()->index(0, 0).data().toString() == "None")
                return list;
        }
        return nullptr;
    }

    // The rows of the list that the search leaves.
    static QStringList Shown(QWidget* dialog)
    {
        QStringList rows;
        const QListView* list = Places(dialog);
        for (int row = 0; row < list->model()->rowCount(); ++row) {
            if (!list->isRowHidden(row))
                rows << list->model()->index(row, 0).data().toString();
        }
        return rows;
    }

    static QString Chosen(QWidget* dialog)
    {
        const QModelIndexList rows = Places(dialog)->selectionModel()->selectedRows();
        return rows.size() == 1 ? rows.front().data().toString() : QString();
    }

    static void LeaveHolidaysOut(QWidget* dialog)
    {
        for (auto* box : dialog->findChildren<QCheckBox*>()) {
            if (box->text() == "&Leave holidays out of the day counts")
                QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
        }
    }

    QString Marked(COrvendalDlg& window, QDate day) const
    {
        auto* calendar = static_cast<QCalendarWidget*>(window.GetDlgItem(IDC_MONTH_CAL1));
        calendar->setCurrentPage(day.year(), day.month());
        return calendar->dateTextFormat(day).toolTip();
    }

    QString Settings() const
    {
        QFile file(QStringLiteral("velmora.conf"));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    QString ResultsTitle() const
    {
        return static_cast<QGroupBox*>(Item(IDC_DIFFERENCE_GROUP))->title();
    }

private:
    QByteArray m_language;

protected:
    // Monday 4 to Monday 11 January 2027, Saturday and Sunday skipped: five days, four where
    // Epiphany (Wednesday 6 January) is a holiday, as in Bavaria but not in all of Germany.
    void CountTheWeekOfEpiphany()
    {
        SetDates(COleDateTime(2027, 1, 4, 0, 0, 0), COleDateTime(2027, 1, 11, 0, 0, 0));
        Click(IDC_WEEKDAYS);
        ASSERT_EQ(Text(IDC_DAYS), "5");
    }
};

TEST_F(PublicHolidays, ChosenByTypingCountedTurnedOffAndKept)
{
    CountTheWeekOfEpiphany();
    InHolidaysBox([&](QWidget* dialog) {
        EXPECT_EQ(Chosen(dialog), "None") << "nothing chosen at first";
        LeaveHolidaysOut(dialog);
        Key(Qt::Key_P, Qt::AltModifier);
        EXPECT_EQ(QApplication::focusWidget(), SearchField(dialog)) << "the access key";
        QTest::keyClicks(QApplication::focusWidget(), "bAYern");
        EXPECT_EQ(Shown(dialog),
            QStringList({ "None", "Germany – Bayern",
                "Germany – Bayern – Predominantly catholic communities",
                "Germany – Bayern – Predominantly protestant communities",
                "Germany – Bayern – Stadt Augsburg" }))
            << "in any case, the state with its regions";
        Key(Qt::Key_Return);
        EXPECT_EQ(Chosen(dialog), "Germany – Bayern");
        EXPECT_TRUE(dialog->isVisible()) << "Enter chose; it added nothing and closed nothing";
    });
    EXPECT_EQ(Text(IDC_DAYS), "4") << "Epiphany left out";
    EXPECT_TRUE(Settings().contains("publicHolidays=DE-BY\n"));

    InHolidaysBox([&](QWidget* dialog) {
        EXPECT_EQ(Chosen(dialog), "Germany – Bayern") << "shown as chosen";
        Search("germ");
        EXPECT_EQ(Chosen(dialog), "Germany");
    });
    EXPECT_EQ(Text(IDC_DAYS), "5") << "not a holiday in all of Germany";

    InHolidaysBox([&](QWidget* dialog) {
        Search("bay");
        // Down from the search goes to the list, Home to its first row.
        Key(Qt::Key_P, Qt::AltModifier);
        Key(Qt::Key_Down);
        EXPECT_EQ(QApplication::focusWidget(), Places(dialog));
        Key(Qt::Key_Home);
        EXPECT_EQ(Chosen(dialog), "None");
    });
    EXPECT_EQ(Text(IDC_DAYS), "5") << "turned off";
    EXPECT_TRUE(Settings().contains("publicHolidays=none\n"));

    InHolidaysBox([&](QWidget* dialog) {
        Search("Bayern");
        Search("none");
        EXPECT_EQ(Chosen(dialog), "None") << "typed and taken by Enter as a place is";
    });
    EXPECT_TRUE(Settings().contains("publicHolidays=none\n"));

    InHolidaysBox([&](QWidget*) { Search("Bayern"); });
    RecordingDialog restarted;
    app.m_pMainWnd = &restarted;
    restarted.Create();
    app.m_pMainWnd = &dlg;
    EXPECT_EQ(Marked(restarted, QDate(2027, 1, 6)), "Epiphany") << "kept across a restart";
    EXPECT_EQ(Marked(restarted, QDate(2027, 1, 7)), "");
}

// The search finds a place by any of its names' letters, with or without accents, and by its
// code; the list names it in the user's language and says what it is to a screen reader.
TEST_F(PublicHolidays, TheSearchFindsPlacesAsTheUserWritesThem)
{
    InHolidaysBox([&](QWidget* dialog) {
        QLineEdit* search = SearchField(dialog);
        ASSERT_NE(search, nullptr);
        const struct
        {
            const char* typed;
            QStringList shown;
        } cases[] = {
            { "baden-wü", { "None", "Germany – Baden-Württemberg" } },
            { "baden-wu", { "None", "Germany – Baden-Württemberg" } },
            { "us-ca",
                { "None", "United States – California",
                    "United States – California – Los Angeles" } },
            { "lazio", { "None", "Italy – Lazio", "Italy – Lazio – Rome" } },
            { "gambia", { "None", "Gambia" } },
            { "nowhere at all", { "None" } },
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.typed);
            search->clear();
            Type(search, QString::fromUtf8(c.typed));
            EXPECT_EQ(Shown(dialog), c.shown);
        }
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(Places(dialog));
        EXPECT_EQ(list->text(QAccessible::Name), "Countries and regions");
        QAccessibleInterface* field = QAccessible::queryAccessibleInterface(search);
        EXPECT_EQ(field->text(QAccessible::Name), "Public holidays of:");
    });
}

// With nothing chosen yet, the list starts at the country of the user's locale: Enter in the
// list takes it.
TEST_F(PublicHolidays, TheListStartsAtTheLocalesCountry)
{
    const QLocale previous;
    QLocale::setDefault(QLocale(QStringLiteral("fr_CA")));
    InHolidaysBox([&](QWidget* dialog) {
        QListView* list = Places(dialog);
        EXPECT_EQ(list->currentIndex().data().toString(), "Canada");
        EXPECT_EQ(Chosen(dialog), "None") << "one key away, not chosen behind the user's back";
        list->setFocus(Qt::TabFocusReason);
        Key(Qt::Key_Return);
        EXPECT_EQ(Chosen(dialog), "Canada");
    });
    QLocale::setDefault(previous);
    EXPECT_TRUE(Settings().contains("publicHolidays=CA\n"));
}

// Where the weekend is Friday and Saturday, the presets count Sunday to Thursday, or Friday and
// Saturday alone; with no country, Monday to Friday and Saturday and Sunday again.
TEST_F(PublicHolidays, ThePresetsTakeTheCountrysWeekend)
{
    const auto ticked = [this] {
        QString days;
        for (const int id : { IDC_SKIP_MONDAY, IDC_SKIP_TUESDAY, IDC_SKIP_WEDNESDAY,
                 IDC_SKIP_THURSDAY, IDC_SKIP_FRIDAY, IDC_SKIP_SATURDAY, IDC_SKIP_SUNDAY })
            days += IsChecked(id) ? "x" : "-";
        return days;
    };
    InHolidaysBox([&](QWidget*) { Search("israel"); });
    Click(IDC_WEEKDAYS);
    EXPECT_EQ(ticked(), "----xx-") << "Friday and Saturday skipped";
    Click(IDC_WEEKEND);
    EXPECT_EQ(ticked(), "xxxx--x") << "Friday and Saturday counted";
    InHolidaysBox([&](QWidget* dialog) {
        Key(Qt::Key_P, Qt::AltModifier);
        Key(Qt::Key_Down);
        Key(Qt::Key_Home);
        EXPECT_EQ(Chosen(dialog), "None");
    });
    Click(IDC_WEEKEND);
    EXPECT_EQ(ticked(), "xxxxx--");
    Click(IDC_WEEKDAYS);
    EXPECT_EQ(ticked(), "-----xx");
}

// A count that reaches past the years whose public holidays are known says so in the results'
// title, while the holidays are left out of it.
TEST_F(PublicHolidays, ACountPastTheKnownYearsSaysSo)
{
    const QString note = " – public holidays known 1900–2100 only";
    SetDates(COleDateTime(2027, 1, 4, 0, 0, 0), COleDateTime(2027, 1, 11, 0, 0, 0));
    InHolidaysBox([&](QWidget*) { Search("bayern"); });
    SetDates(COleDateTime(1890, 1, 1, 0, 0, 0), COleDateTime(1950, 1, 1, 0, 0, 0));
    EXPECT_EQ(ResultsTitle(), "Date Difference") << "the holidays are not left out";
    InHolidaysBox([&](QWidget* dialog) { LeaveHolidaysOut(dialog); });
    EXPECT_EQ(ResultsTitle(), "Date Difference" + note);
    ChooseMenuItem({ "Edit", "Include End Date" });
    EXPECT_EQ(ResultsTitle(), "Date Difference (end date included)" + note);
    SetDates(COleDateTime(2050, 1, 1, 0, 0, 0), COleDateTime(2101, 1, 1, 0, 0, 0));
    EXPECT_EQ(ResultsTitle(), "Date Difference (end date included)" + note) << "past the end";
    SetDates(COleDateTime(1900, 1, 1, 0, 0, 0), COleDateTime(2100, 12, 31, 0, 0, 0));
    EXPECT_EQ(ResultsTitle(), "Date Difference (end date included)");
}

// The calendars name a public holiday in the program's language where the data has the name,
// else as the data's own.
TEST_F(PublicHolidays, TheCalendarsNameTheDaysInTheUsersLanguage)
{
    const struct
    {
        const char* language;
        QString epiphany;
    } cases[] = {
        { "en", "Epiphany" }, { "de", "Heilige Drei Könige" }, { "fr", "l’Épiphanie" },
        { "ja", "Heilige Drei Könige" }, // none in Japanese: the data's own
    };
    InHolidaysBox([&](QWidget*) { Search("bayern"); });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        qputenv("LANGUAGE", c.language);
        RecordingDialog restarted;
        app.m_pMainWnd = &restarted;
        restarted.Create();
        app.m_pMainWnd = &dlg;
        EXPECT_EQ(Marked(restarted, QDate(2027, 1, 6)), c.epiphany);
    }
}

} // namespace
