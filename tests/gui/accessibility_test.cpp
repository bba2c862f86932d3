// What a screen reader finds in the window: every control it can reach has a name.
#include "main_window.h"
#include "resource.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QCalendarWidget>
#include <QLabel>

#include <set>
#include <vector>

namespace {

// The controls a user reaches by keys or mouse, with the names a screen reader would say.
void CollectNameless(QAccessibleInterface* node, const QString& path, QStringList& nameless)
{
    static const QList<QAccessible::Role> controls
        = { QAccessible::PushButton, QAccessible::CheckBox, QAccessible::RadioButton,
              QAccessible::EditableText, QAccessible::SpinBox, QAccessible::Table,
              QAccessible::ComboBox, QAccessible::ProgressBar, QAccessible::StaticText,
              QAccessible::Grouping, QAccessible::ButtonMenu, QAccessible::ButtonDropDown };
    if (!node || node->state().invisible)
        return;
    const QString name = node->text(QAccessible::Name).trimmed();
    const QString here = path + "/" + QString::number(node->role(), 16) + ":" + name;
    // An empty label shows nothing and is passed over; its text is its name once it has one.
    const auto* label = qobject_cast<const QLabel*>(node->object());
    const bool blank = label && label->text().isEmpty();
    if (controls.contains(node->role()) && name.isEmpty() && !blank) {
        const QObject* object = node->object();
        nameless << path + " > " + (object ? object->metaObject()->className() : "?") + " "
                + (object ? object->objectName() : QString());
    }
    for (int child = 0; child < node->childCount(); ++child)
        CollectNameless(node->child(child), here, nameless);
}

QString SpokenName(QObject* object)
{
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(object);
    return node ? node->text(QAccessible::Name) : QString();
}

TEST_F(MainWindow, EveryControlHasANameForScreenReaders)
{
    QStringList nameless;
    CollectNameless(QAccessible::queryAccessibleInterface(&dlg), QString(), nameless);
    EXPECT_TRUE(nameless.isEmpty()) << nameless.join('\n').toStdString();

    EXPECT_EQ(SpokenName(Item(IDC_PICK2)), "2nd date");
    EXPECT_EQ(SpokenName(Item(IDC_WEEK_DAYS)), "In Weeks, Day") << "by its row and column";
    EXPECT_EQ(SpokenName(Item(IDC_SUBSTITUTE)), "Swap the dates");
    static_cast<QLabel*>(Item(IDC_CALCULATING))->setText(QStringLiteral("Calculating..."));
    EXPECT_EQ(SpokenName(Item(IDC_CALCULATING)), "Calculating...") << "a label says its text";
    EXPECT_EQ(Item(IDC_SUBSTITUTE)->toolTip(), "Swap the dates");
    EXPECT_EQ(static_cast<QLabel*>(Item(IDC_IN_DAYS_LABEL))->buddy(), Item(IDC_DAYS));
    // What has the focus in a calendar is its view of the days: it says which date it is.
    Item(IDC_MONTH_CAL1)->setFocus();
    EXPECT_EQ(SpokenName(QApplication::focusWidget()), "1st date calendar");
}

// The unit and the calendar choices are radio buttons to a screen reader, checked as shown.
TEST_F(MainWindow, TheChoicesAreRadioButtonsToScreenReaders)
{
    const int radios[] = { IDC_UNIT_DAYS, IDC_UNIT_WEEKS, IDC_UNIT_MONTHS, IDC_UNIT_YEARS,
        IDC_CALENDAR1, IDC_CALENDAR2, IDC_BOTH_CALENDARS };
    const auto checked = [&] {
        std::vector<int> ids;
        for (const int id : radios) {
            QAccessibleInterface* node = QAccessible::queryAccessibleInterface(Item(id));
            EXPECT_EQ(node->role(), QAccessible::RadioButton) << id;
            EXPECT_TRUE(node->state().checkable) << id;
            if (node->state().checked)
                ids.push_back(id);
        }
        return ids;
    };
    EXPECT_EQ(checked(), (std::vector<int> { IDC_UNIT_DAYS, IDC_CALENDAR1 }));
    Press(Qt::Key_M, Qt::ControlModifier);
    Press(Qt::Key_3, Qt::ControlModifier);
    EXPECT_EQ(checked(), (std::vector<int> { IDC_UNIT_MONTHS, IDC_BOTH_CALENDARS }));
    Click(IDC_CALENDAR2);
    EXPECT_EQ(checked(), (std::vector<int> { IDC_UNIT_MONTHS, IDC_CALENDAR2 }));
}

} // namespace

namespace {

// Every control that Tab reaches looks different while it has the focus than while a control
// far from it has it. The calendars' days and the default button, which the style draws the same
// either way, carry a frame in the highlight colour.
TEST_F(MainWindow, EveryControlReachedByTabShowsTheFocus)
{
    const auto areaOf = [this](QWidget* widget) {
        return QRect(widget->mapTo(&dlg, QPoint(0, 0)), widget->size());
    };
    const auto farFrom = [&](const QRect& area) {
        QWidget* left = Item(IDC_CROSS_OPERATION);
        QWidget* right = Item(IDC_ALL_DAYS);
        const auto distance = [&](QWidget* widget) {
            return (areaOf(widget).center() - area.center()).manhattanLength();
        };
        return distance(left) > distance(right) ? left : right;
    };
    const QColor highlight = dlg.palette().color(QPalette::Highlight);
    const std::set<int> framed = { IDC_MONTH_CAL1, IDC_MONTH_CAL2, IDC_TODAY };
    Item(IDC_PICK1)->setFocus(Qt::TabFocusReason);
    QStringList unmarked;
    std::set<int> seen;
    while (seen.insert(dlg.GetDlgCtrlID(QApplication::focusWidget())).second) {
        QWidget* focus = QApplication::focusWidget();
        const int id = dlg.GetDlgCtrlID(focus);
        const QRect area = areaOf(Item(id)).adjusted(-3, -3, 3, 3);
        const QPoint edge = areaOf(focus).topLeft() + QPoint(1, focus->height() / 2);
        const QImage focused = dlg.grab(area).toImage();
        const QColor edgeFocused = dlg.grab(QRect(edge, QSize(1, 1))).toImage().pixelColor(0, 0);
        farFrom(area)->setFocus(Qt::TabFocusReason);
        const QColor edgeUnfocused = dlg.grab(QRect(edge, QSize(1, 1))).toImage().pixelColor(0, 0);
        if (dlg.grab(area).toImage() == focused)
            unmarked << QString::number(id);
        if (framed.count(id) && (edgeFocused != highlight || edgeUnfocused == highlight))
            unmarked << QStringLiteral("%1 frame").arg(id);
        focus->setFocus(Qt::TabFocusReason);
        Press(Qt::Key_Tab);
    }
    EXPECT_EQ(unmarked, QStringList());
    EXPECT_EQ(seen.size(), 22U) << "the tab stops that are shown, both calendars among them";
}

} // namespace
