// The window in each language shipped, on the translations built into the program: nothing of
// its own left in English, no text cut, and a screenshot of each for a look.
#include "about_dlg.h"
#include "layout_checks.h"
#include "main_window.h"
#include "program_text.h"
#include "resource.h"
#include "weekday_rule_text.h"

#include <QAbstractButton>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QFile>
#include <QGroupBox>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTranslator>
#include <QXmlStreamReader>

#include <optional>
#include <string_view>

namespace {

// The room a line edit keeps between its frame and its text, either side.
constexpr int kLineEditMargin = 2;

constexpr const char* kLanguages[]
    = { "de", "fr", "es", "it", "pt_BR", "nl", "pl", "ru", "ja", "zh_CN" };

// The English texts that the language's translation changes: shown as they are, they were left
// untranslated. (A name or a number reads the same in every language.)
QSet<QString> ChangedTexts(const QString& language, const QTranslator& translation)
{
    QFile file(QStringLiteral(VELMORA_TRANSLATIONS_DIR "/velmora_%1.ts").arg(language));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    QSet<QString> texts;
    QXmlStreamReader xml(&file);
    while (xml.readNextStartElement() || !xml.atEnd()) {
        if (xml.isStartElement() && xml.name() == QLatin1String("source")) {
            const QString source = xml.readElementText();
            if (translation.translate(kTextContext, source.toUtf8().constData()) != source)
                texts.insert(source);
        } else {
            xml.readNext();
        }
    }
    EXPECT_FALSE(texts.isEmpty());
    return texts;
}

// The texts of a window, its menus included, each with where it was found.
QStringList TextsOf(QWidget* window)
{
    QStringList texts { window->windowTitle() };
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        texts << widget->accessibleName() << widget->toolTip();
        if (InsideQtControl(widget))
            continue;
        if (auto* label = qobject_cast<QLabel*>(widget))
            texts << label->text();
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            texts << button->text();
        if (auto* group = qobject_cast<QGroupBox*>(widget))
            texts << group->title();
    }
    QList<QAction*> items;
    if (auto* bar = window->findChild<QMenuBar*>())
        items = bar->actions();
    if (auto* menu = qobject_cast<QMenu*>(window))
        items = menu->actions();
    while (!items.isEmpty()) {
        QAction* item = items.takeFirst();
        texts << item->text().section(u'\t', 0, 0);
        if (item->menu())
            items << item->menu()->actions();
    }
    return texts;
}

// The program's translation and Qt's for one language, with its locale, installed before the
// window is built, as the program does at its start.
class InLanguage
{
public:
    explicit InLanguage(const QString& language)
    {
        EXPECT_TRUE(m_program.load(QStringLiteral(":/i18n/velmora_") + language));
        EXPECT_TRUE(m_qt.load(QStringLiteral("qtbase_") + language,
            QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
        QCoreApplication::installTranslator(&m_program);
        QCoreApplication::installTranslator(&m_qt);
        QLocale::setDefault(QLocale(language));
    }
    ~InLanguage()
    {
        QCoreApplication::removeTranslator(&m_qt);
        QCoreApplication::removeTranslator(&m_program);
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    InLanguage(const InLanguage&) = delete;
    InLanguage& operator=(const InLanguage&) = delete;

protected:
    QTranslator m_program;

private:
    QTranslator m_qt;
};

class Language : public ::testing::WithParamInterface<const char*>,
                 protected InLanguage,
                 public MainWindow
{
protected:
    Language() : InLanguage(QString::fromLatin1(GetParam())) { }

    QString language() const { return QString::fromLatin1(GetParam()); }

    // The texts among these that are still English.
    QStringList English(const QStringList& texts) const
    {
        const QSet<QString> changed = ChangedTexts(language(), m_program);
        QStringList english;
        for (const QString& text : texts) {
            if (changed.contains(text))
                english << text;
        }
        return english;
    }

    // The window that a menu item opens, checked by the step while it is open.
    void InWindowOf(const QStringList& path, const std::function<void(QWidget*)>& step)
    {
        const WhenWindowOpens box([&](QWidget* window) {
            step(window);
            window->close();
        });
        QStringList translated;
        for (const QString& caption : path)
            translated << ProgramText(caption.toUtf8().constData());
        ChooseMenuItem(translated);
        ASSERT_TRUE(box.Ran()) << path.join(u'/').toStdString();
    }
};

TEST_P(Language, ShowsTheWindowTranslatedAndWhole)
{
    EXPECT_EQ(English(TextsOf(&dlg)), QStringList());
    ExpectTextsWhole(dlg);
    ExpectControlsApart(dlg);
    ExpectAccessKeysApart(dlg);
    EXPECT_TRUE(dlg.grab().save(ScreenshotPath(QStringLiteral("main_window_") + language())));

    InWindowOf({ "Edit", "&Holidays..." }, [&](QWidget* window) {
        EXPECT_EQ(English(TextsOf(window)), QStringList()) << "the Holidays box";
        ExpectTextsWhole(*static_cast<CDialog*>(window));
        ExpectControlsApart(*static_cast<CDialog*>(window));
        ExpectAccessKeysApart(*static_cast<CDialog*>(window));
        EXPECT_TRUE(
            window->grab().save(ScreenshotPath(QStringLiteral("holidays_box_") + language())));
    });
    InWindowOf({ "Help", "About Velmora" }, [&](QWidget* window) {
        EXPECT_EQ(English(TextsOf(window)), QStringList()) << "the About box";
        ExpectTextsWhole(*static_cast<CDialog*>(window));
        ExpectControlsApart(*static_cast<CDialog*>(window));
    });

    QStringList windowMenu;
    const WhenWindowOpens menu([&](QWidget* popup) {
        windowMenu = English(TextsOf(popup));
        popup->close();
    });
    RightClickBackground();
    ASSERT_TRUE(menu.Ran());
    EXPECT_EQ(windowMenu, QStringList()) << "the window menu";
}

// What the window writes as it runs stays whole too: a date picker's widest date (every weekday
// with every month's name, years of four digits), the unit over the interval box, and the titles
// with the holidays left out and the end date included.
TEST_P(Language, KeepsWholeTheTextsItWritesAsItRuns)
{
    for (const int id : { IDC_PICK1, IDC_PICK2 }) {
        auto* picker = static_cast<QDateTimeEdit*>(Item(id));
        const int room
            = picker->findChild<QLineEdit*>()->contentsRect().width() - 2 * kLineEditMargin;
        for (int month = 1; month <= 12; ++month) {
            for (int day = 22; day <= 28; ++day) { // a week of two-digit days
                picker->setDate(QDate(2026, month, day));
                EXPECT_LE(picker->fontMetrics().horizontalAdvance(picker->text()), room)
                    << id << " \"" << picker->text().toStdString() << "\"";
            }
        }
    }
    for (const Qt::Key unit : { Qt::Key_D, Qt::Key_W, Qt::Key_M, Qt::Key_Y }) {
        Press(unit, Qt::ControlModifier);
        ExpectTextsWhole(dlg);
        ExpectControlsApart(dlg);
    }
    Press(Qt::Key_E, Qt::ControlModifier);
    InWindowOf({ "Edit", "&Holidays..." }, [&](QWidget* window) {
        for (auto* button : window->findChildren<QPushButton*>()) {
            if (button->text() == ProgramText("&Add"))
                QTest::mouseClick(button, Qt::LeftButton); // today's date, no name
        }
        QTest::mouseClick(window->findChild<QCheckBox*>(), Qt::LeftButton);
    });
    ExpectTextsWhole(dlg);
    ExpectControlsApart(dlg);
    EXPECT_TRUE(dlg.grab().save(ScreenshotPath(QStringLiteral("main_window_grown_") + language())));
}

TEST_P(Language, ShowsItsMessagesTranslated)
{
    TypeInterval(QStringLiteral("x"));
    Press(Qt::Key_Tab);
    SetDates(COleDateTime(9999, 12, 31, 0, 0, 0), COleDateTime(9999, 12, 31, 0, 0, 0));
    TypeInterval(QStringLiteral("1"));
    Press(Qt::Key_F7);
    ASSERT_EQ(messages.size(), 2U);
    EXPECT_EQ(messages[0], ProgramText("Please enter an integer."));
    EXPECT_EQ(messages[1], ProgramText(RangeMessage()));
    EXPECT_EQ(English({ messages[0], messages[1] }), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Shipped, Language, ::testing::ValuesIn(kLanguages),
    [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

// A yearly rule on a weekday as a grammar of each language has it: the word for the place agrees
// with the weekday (primo lunedì, prima domenica), the month takes its case (мая, listopada) or
// an elision (d'avril), and the weekday stays the weekday of the month, not of its first week.
struct RuleCase
{
    const char* language;
    const char* thanksgiving; // the fourth Thursday of November
    const char* firstWednesdayOfMay;
    const char* lastSundayOfApril;
};

void PrintTo(const RuleCase& rule, std::ostream* out)
{
    *out << rule.language;
}

class WeekdayRule : public ::testing::TestWithParam<RuleCase>
{ };

TEST_P(WeekdayRule, SaysThePlaceAndTheMonthAsTheLanguageDoes)
{
    const RuleCase& rule = GetParam();
    std::optional<InLanguage> language; // English: the texts as written
    if (std::string_view(rule.language) != "en")
        language.emplace(QString::fromLatin1(rule.language));
    EXPECT_EQ(WeekdayRuleText(4, 5, 11).toStdString(), rule.thanksgiving);
    EXPECT_EQ(WeekdayRuleText(1, 4, 5).toStdString(), rule.firstWednesdayOfMay);
    EXPECT_EQ(WeekdayRuleText(-1, 1, 4).toStdString(), rule.lastSundayOfApril);
}

const RuleCase kRuleCases[] = {
    { "en", "every year: fourth Thursday of November", "every year: first Wednesday of May",
        "every year: last Sunday of April" },
    { "de", "jedes Jahr: vierter Donnerstag im November", "jedes Jahr: erster Mittwoch im Mai",
        "jedes Jahr: letzter Sonntag im April" },
    { "fr", "chaque année\u00a0: quatrième jeudi de novembre",
        "chaque année\u00a0: premier mercredi de mai",
        "chaque année\u00a0: dernier dimanche d'avril" },
    { "es", "cada año: cuarto jueves de noviembre", "cada año: primer miércoles de mayo",
        "cada año: último domingo de abril" },
    { "it", "ogni anno: quarto giovedì di novembre", "ogni anno: primo mercoledì di maggio",
        "ogni anno: ultima domenica di aprile" },
    { "pt_BR", "todo ano: quarta quinta-feira de novembro",
        "todo ano: primeira quarta-feira de maio", "todo ano: último domingo de abril" },
    { "nl", "elk jaar: vierde donderdag van november", "elk jaar: eerste woensdag van mei",
        "elk jaar: laatste zondag van april" },
    { "pl", "co roku: czwarty czwartek listopada", "co roku: pierwsza środa maja",
        "co roku: ostatnia niedziela kwietnia" },
    { "ru", "каждый год: четвёртый четверг ноября", "каждый год: первая среда мая",
        "каждый год: последнее воскресенье апреля" },
    { "ja", "毎年: 11月の第4木曜日", "毎年: 5月の第1水曜日", "毎年: 4月の最終日曜日" },
    { "zh_CN", "每年：11月的第四个星期四", "每年：5月的第一个星期三", "每年：4月的最后一个星期日" },
};

INSTANTIATE_TEST_SUITE_P(Shipped, WeekdayRule, ::testing::ValuesIn(kRuleCases),
    [](const ::testing::TestParamInfo<RuleCase>& info) {
        return std::string(info.param.language);
    });

} // namespace
