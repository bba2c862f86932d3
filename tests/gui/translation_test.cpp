// Every text the program shows can be translated: with a translation that knows every text,
// nothing of the program's own reaches the screen untranslated.
#include "about_dlg.h"
#include "main_window.h"
#include "resource.h"
#include "version.h"

#include <QAbstractButton>
#include <QCalendarWidget>
#include <QDateTimeEdit>
#include <QFile>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QTranslator>

namespace {

// A translation of every text: the text in guillemets.
class EveryTextTranslator : public QTranslator
{
public:
    // Qt asks an installed translator for each text looked up, with the source text as it stands
    // in the code. An answer here wraps it, so "Day(s)" comes back as "«Day(s)»"; a null string
    // says there is no translation, and the lookup ends with the source text unchanged.
    QString translate(const char*, const char* source, const char*, int) const override
    {
        const QString text = QString::fromUtf8(source);
        // Without this test a text looked up a second time would gain a second pair of marks:
        // "«Day(s)»" would become "««Day(s)»»".
        if (text.isEmpty() || text.startsWith(u'«')) // already shown translated, read back
            return QString();
        return u'«' + text + u'»';
    }
    // Nothing is loaded into the translator, so the base class would call itself empty, and
    // installTranslator would then report failure and send no language change event.
    bool isEmpty() const override { return false; }
};

bool Translated(const QString& text)
{
    // An empty text gives false, which is why the check in Untranslated drops empty texts before
    // it asks.
    return text.startsWith(u'«') && text.endsWith(u'»');
}

// A menu item's caption is the program's; the key after the tab is named by Qt.
bool TranslatedItem(const QString& text)
{
    // A text without a tab comes through section() whole, so this serves for titles and labels as
    // well as for menu items. "«Save»\tCtrl+S" is judged by "«Save»" alone.
    return Translated(text.section(u'\t', 0, 0));
}

bool IsNumber(const QString& text)
{
    // toInt() reports through the flag whether the whole text was a number: "60" gives true, ""
    // and "60 days" give false.
    bool number = false;
    text.toInt(&number);
    return number;
}

// The texts a window shows that are not translated: captions, labels other than numbers,
// group titles, tooltips, names for screen readers and menu items.
QStringList Untranslated(QWidget* window)
{
    QStringList found;
    // Each finding carries the place it came from, a widget's class or a word such as "menu", so
    // that a failing test tells where to look.
    const auto check = [&](const QString& text, const QString& where) {
        if (!text.isEmpty() && !TranslatedItem(text))
            found << where + ": " + text;
    };
    check(window->windowTitle(), QStringLiteral("title"));
    // The search goes down through all descendants but leaves out the window itself, hence the
    // separate check of its title above.
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        const QString where = QString::fromLatin1(widget->metaObject()->className());
        check(widget->accessibleName(), where + " name");
        check(widget->toolTip(), where + " tooltip");
        // The order matters: the name and tooltip of a widget inside a Qt control have been
        // checked by now, and just its displayed text is left out.
        if (InsideQtControl(widget))
            continue; // Qt's own day and month names, from the locale
        if (auto* label = qobject_cast<QLabel*>(widget); label && !IsNumber(label->text()))
            check(label->text(), where);
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            check(button->text(), where);
        if (auto* group = qobject_cast<QGroupBox*>(widget))
            check(group->title(), where);
    }
    // A window without a menu bar, such as a plain dialog, gives null here and has no menu items
    // to check.
    if (auto* bar = window->findChild<QMenuBar*>()) {
        QList<QAction*> items = bar->actions();
        // The list serves as a queue: an item with a submenu puts that submenu's items at the end,
        // so menus of any depth are gone through without recursion.
        while (!items.isEmpty()) {
            QAction* item = items.takeFirst();
            if (!item->isSeparator())
                check(item->text(), QStringLiteral("menu"));
            if (item->menu())
                items << item->menu()->actions();
        }
    }
    return found;
}

// Installed before the window is built, as the program installs its translation at start.
class EveryTextTranslated
{
public:
    // The application keeps a pointer to the member and does not own it. The destructor takes it
    // out again before the member is destroyed, so no later lookup reaches a dead translator.
    EveryTextTranslated() { QCoreApplication::installTranslator(&m_translator); }
    ~EveryTextTranslated() { QCoreApplication::removeTranslator(&m_translator); }
    // A copy would remove its own translator, which was never installed, so copying is ruled out.
    EveryTextTranslated(const EveryTextTranslated&) = delete;
    EveryTextTranslated& operator=(const EveryTextTranslated&) = delete;

private:
    EveryTextTranslator m_translator;
};

// The order of the bases does the work: EveryTextTranslated is constructed before MainWindow and
// destroyed after it, so the translator is there for the window's whole life. Swapped,
// MainWindow's constructor would run without it.
class TranslatedWindow : private EveryTextTranslated, public MainWindow
{ };

TEST_F(TranslatedWindow, ShowsEveryTextOfItsOwnTranslated)
{
    const QStringList untranslated = Untranslated(&dlg);
    EXPECT_TRUE(untranslated.isEmpty()) << untranslated.join(u'\n').toStdString();
    EXPECT_EQ(Text(IDC_UNIT_LABEL), "«Day(s)»");
    // The label is given a new text while the window runs, so this covers a lookup made after the
    // window was built.
    Press(Qt::Key_W, Qt::ControlModifier);
    EXPECT_EQ(Text(IDC_UNIT_LABEL), "«Week(s)»") << "the unit shown as it changes";
    // A plain number stays without marks, which is the case IsNumber lets through in Untranslated.
    EXPECT_EQ(static_cast<QLabel*>(Item(IDC_DAY_OF_YEAR1))->text(), "60");

    QStringList about;
    // The callback has to be in place before the menu item is chosen. It fills the outer list,
    // which is read after the window has closed.
    const WhenWindowOpens box([&](QWidget* window) {
        about = Untranslated(window);
        // With the title put in front, one comparison checks two things: the title is right, and
        // nothing untranslated follows it.
        about.prepend(window->windowTitle());
        window->close();
    });
    ChooseMenuItem({ "«Help»", "«About Velmora»" });
    ASSERT_TRUE(box.Ran());
    // The marks enclose the version too, since the text is translated with its %1 and the version
    // filled in afterwards.
    EXPECT_EQ(about, QStringList { QStringLiteral("«About Velmora %1»").arg(kVersion) });

    QStringList windowMenu;
    // Untranslated looks for menu items under a menu bar, so the items of a popup are gone through
    // here.
    const WhenWindowOpens menu([&](QWidget* popup) {
        for (QAction* action : popup->actions()) {
            if (!action->isSeparator() && !TranslatedItem(action->text()))
                windowMenu << action->text();
        }
        popup->close();
    });
    RightClickBackground();
    ASSERT_TRUE(menu.Ran());
    EXPECT_TRUE(windowMenu.isEmpty()) << windowMenu.join(u'\n').toStdString();
}

TEST_F(TranslatedWindow, ShowsItsMessagesAndProgressTranslated)
{
    // Each group of steps below provokes one message, and the messages are compared as one list,
    // so the order of the steps is the order of the expected texts.
    TypeInterval(QStringLiteral("x"));
    Press(Qt::Key_Tab);
    // Both dates stand on the last day of the range, so an interval of 1 leads out of it.
    SetDates(COleDateTime(9999, 12, 31, 0, 0, 0), COleDateTime(9999, 12, 31, 0, 0, 0));
    TypeInterval(QStringLiteral("1"));
    Press(Qt::Key_F7);
    // A folder with the data file's name makes saving fail. The reason is a translated text of its
    // own inside the translated sentence, hence the nested marks in the third message.
    ASSERT_TRUE(QDir().mkdir(QStringLiteral("date.dat")));
    Press(Qt::Key_S, Qt::ControlModifier);
    // The folder has to go before a file of the same name can be created. rmdir() succeeds on an
    // empty folder, so this also shows that the failed save left nothing in it.
    ASSERT_TRUE(QDir().rmdir(QStringLiteral("date.dat")));
    QFile shortFile(QStringLiteral("date.dat"));
    ASSERT_TRUE(shortFile.open(QIODevice::WriteOnly));
    // Three bytes are fewer than loading reads, which gives the fourth message. Closing the file
    // writes them out before Ctrl+L reads it.
    shortFile.write("abc");
    shortFile.close();
    Press(Qt::Key_L, Qt::ControlModifier);

    EXPECT_EQ(messages,
        std::vector<QString>({
            "«Please enter an integer.»",
            "«The date is not within 1752 and 9999.»",
            "«The dates could not be saved. «date.dat is not a regular file.»»",
            "«An attempt was made to access an unnamed file past its end.»",
        }));

    SetDates(COleDateTime(1752, 10, 1, 0, 0, 0), COleDateTime(9999, 12, 31, 0, 0, 0));
    Click(IDC_SKIP_SUNDAY);
    // The comparison takes in the number of steps as well as the text: ten entries, each of them
    // translated.
    EXPECT_EQ(dlg.shownAtSteps, std::vector<QString>(10, QStringLiteral("«Calculating...»")));
}

} // namespace
