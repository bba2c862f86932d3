// What a laid-out dialog must show: its controls apart and their texts whole.
#include "layout_checks.h"

#include <QAbstractButton>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>

#include <gtest/gtest.h>

#include <map>

namespace {

// The widget pointer is borrowed from the dialog, so a list of these must not outlive the dialog's
// controls.
struct Placed
{
    QWidget* widget;
    int id;
};

// Only direct children count, so the inner parts of a compound control are not held against it. Qt
// reports a child as visible only once its dialog is shown, so show the dialog first: before that
// the list is empty and the checks built on it compare nothing.
std::vector<Placed> VisibleControls(const CDialog& dlg)
{
    std::vector<Placed> controls;
    for (QWidget* child : dlg.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isVisible() && child != dlg.MenuBar())
            controls.push_back({ child, dlg.GetDlgCtrlID(child) });
    }
    return controls;
}

// Identifies a control in a failure message: id 7 on a QLabel reads "7 (QLabel)".
QString NameOf(const Placed& control)
{
    return QStringLiteral("%1 (%2)").arg(control.id).arg(control.widget->metaObject()->className());
}

// The strip at the top of a group box that its title takes.
QRect TitleOf(QGroupBox* box)
{
    const QFontMetrics metrics(box->font());
    // The strip is centred on the frame with 4 pixels to spare on either side: a title 60 pixels
    // wide gives a strip of 68, starting 34 left of the centre.
    const int width = metrics.horizontalAdvance(box->title()) + 8;
    const QRect frame = box->geometry();
    return QRect(frame.center().x() - width / 2, frame.top(), width, metrics.height());
}

// A label or a button with words on it, which a frame would cut through.
bool HasText(const QWidget* widget)
{
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return !label->text().isEmpty();
    const auto* button = qobject_cast<const QAbstractButton*>(widget);
    return button && !button->text().isEmpty();
}

} // namespace

void ExpectControlsApart(const CDialog& dlg)
{
    const std::vector<Placed> controls = VisibleControls(dlg);
    for (size_t a = 0; a < controls.size(); ++a) {
        // Geometry is relative to the parent, here the dialog for every control, so these
        // rectangles compare directly with each other and with the dialog's own.
        const QRect area = controls[a].widget->geometry();
        EXPECT_TRUE(dlg.rect().contains(area)) << NameOf(controls[a]).toStdString();
        auto* box = qobject_cast<QGroupBox*>(controls[a].widget);
        // Starts from 0, not a + 1, because a group box must meet the controls listed before it as
        // well as those after.
        for (size_t b = 0; b < controls.size(); ++b) {
            if (a == b || qobject_cast<QGroupBox*>(controls[b].widget))
                continue;
            const QRect other = controls[b].widget->geometry();
            if (box) {
                EXPECT_FALSE(TitleOf(box).intersects(other))
                    << NameOf(controls[b]).toStdString() << " on the title of "
                    << box->title().toStdString();
                // A control with text may lie wholly inside or wholly outside the box. With a
                // frame spanning x 10 to 110, a label from 20 to 60 passes, while one from 100 to
                // 130 on the same rows fails.
                EXPECT_TRUE(
                    !HasText(controls[b].widget) || !area.intersects(other) || area.contains(other))
                    << NameOf(controls[b]).toStdString() << " across the frame of "
                    << box->title().toStdString();
            } else if (b > a) {
                // Two plain controls are compared once, when b is the later one.
                EXPECT_FALSE(area.intersects(other)) << NameOf(controls[a]).toStdString() << " on "
                                                     << NameOf(controls[b]).toStdString();
            }
        }
    }
}

void ExpectTextsWhole(const CDialog& dlg)
{
    for (const Placed& control : VisibleControls(dlg)) {
        QString text;
        int room = control.widget->width();
        if (auto* label = qobject_cast<QLabel*>(control.widget); label && label->wordWrap()) {
            // Whole when its lines fit in its height.
            EXPECT_LE(label->heightForWidth(label->width()), label->height())
                << NameOf(control).toStdString() << " \"" << label->text().toStdString() << "\"";
            continue;
        } else if (label) {
            text = label->text();
        } else if (auto* button = qobject_cast<QPushButton*>(control.widget)) {
            text = button->text();
            // This branch must precede the QAbstractButton one, since a QPushButton is that too
            // and would be measured by its size hint.
            room -= ButtonTextPadding(*button);
        } else if (auto* box = qobject_cast<QGroupBox*>(control.widget)) {
            text = box->title();
            room -= 16; // the frame's corners either side of the title
        } else if (auto* button = qobject_cast<QAbstractButton*>(control.widget)) {
            text = button->text();
            // The size hint less its text is what the indicator and spacing take: a hint of 90
            // with text of 70 leaves 80 of a width of 100.
            room -= control.widget->sizeHint().width()
                - button->fontMetrics().horizontalAdvance(QString(text).remove('&'));
        } else {
            continue;
        }
        // The ampersand marking an access key is not drawn, so it is not measured.
        const int needed
            = control.widget->fontMetrics().horizontalAdvance(QString(text).remove('&'));
        EXPECT_LE(needed, room) << NameOf(control).toStdString() << " \"" << text.toStdString()
                                << "\" needs " << needed << " px";
        EXPECT_GE(control.widget->height(), control.widget->fontMetrics().height())
            << NameOf(control).toStdString();
    }
}

// Hidden controls are included here, and keys are compared in lower case, so "&Add" and "&apply"
// clash.
void ExpectAccessKeysApart(const CDialog& dlg)
{
    std::map<QChar, QStringList> controls; // by access key
    for (QWidget* child : dlg.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        QString text;
        if (const auto* label = qobject_cast<const QLabel*>(child))
            text = label->text();
        else if (const auto* button = qobject_cast<const QAbstractButton*>(child))
            text = button->text();
        else if (const auto* box = qobject_cast<const QGroupBox*>(child))
            text = box->title();
        // Doubled ampersands stand for a literal one and go first: "Q&&A &Go" becomes "QA &Go",
        // whose key is g.
        const QString shown = QString(text).replace(QStringLiteral("&&"), QString());
        if (const qsizetype at = shown.indexOf(u'&'); at >= 0 && at + 1 < shown.size())
            controls[shown[at + 1].toLower()] << text;
    }
    for (const auto& [key, texts] : controls)
        EXPECT_EQ(texts.size(), 1) << "Alt+" << QString(key).toStdString() << ": "
                                   << texts.join(QStringLiteral(", ")).toStdString();
}

// Where a test run leaves its screenshots, for a look at the layout.
QString ScreenshotPath(const QString& name)
{
    // Saving an image does not create its directory; mkpath also succeeds when it already exists.
    QDir().mkpath(QStringLiteral(VELMORA_SCREENSHOT_DIR));
    return QStringLiteral(VELMORA_SCREENSHOT_DIR "/%1.png").arg(name);
}
