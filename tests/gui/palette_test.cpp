// The window in a dark desktop palette and in a high-contrast one: every control readable.
#include "layout_checks.h"
#include "main_window.h"
#include "resource.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QListView>
#include <QPalette>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

namespace {

// Measures on grabbed pictures whether the controls of the main window and of the Holidays box
// stand out from the window's colour. A scheme becomes the application's palette before the
// fixture builds the window, and the old palette returns after the window is gone. The test then
// walks the direct children of each window, picks the part that must be visible and compares its
// strongest contrast with kSeen. Controls of other kinds are passed over.
struct Scheme
{
    const char* name;
    QColor window, text, base, button, highlight, highlightedText;
};

// In high contrast the window, base and button are all black, so only a drawn edge can set a
// control apart. In the dark scheme the base against the window gives about 1.18, so the fill
// alone does not pass there either.
const Scheme kSchemes[] = {
    { "dark", QColor(0x2b, 0x2b, 0x2b), QColor(0xee, 0xee, 0xee), QColor(0x1e, 0x1e, 0x1e),
        QColor(0x35, 0x35, 0x35), QColor(0x3d, 0x7e, 0xde), Qt::white },
    { "high_contrast", Qt::black, Qt::white, Qt::black, Qt::black, Qt::yellow, Qt::black },
};

// GoogleTest finds this by argument lookup and prints the name in failures instead of the bytes.
void PrintTo(const Scheme& scheme, std::ostream* out)
{
    *out << scheme.name;
}

QPalette PaletteOf(const Scheme& scheme)
{
    // Qt derives the shades for bevels and the like from these two; the roles set below replace
    // its guesses in every colour group, disabled included.
    QPalette palette(scheme.button, scheme.window);
    for (const auto role : { QPalette::WindowText, QPalette::Text, QPalette::ButtonText,
             QPalette::ToolTipText, QPalette::BrightText })
        palette.setColor(role, scheme.text);
    palette.setColor(QPalette::Base, scheme.base);
    palette.setColor(QPalette::AlternateBase, scheme.base);
    palette.setColor(QPalette::ToolTipBase, scheme.base);
    palette.setColor(QPalette::Highlight, scheme.highlight);
    palette.setColor(QPalette::HighlightedText, scheme.highlightedText);
    return palette;
}

// The desktop's palette, set before the window is built, as the platform sets it.
class InPalette
{
public:
    explicit InPalette(const Scheme& scheme) : m_previous(QApplication::palette())
    {
        QApplication::setPalette(PaletteOf(scheme));
    }
    ~InPalette() { QApplication::setPalette(m_previous); }
    InPalette(const InPalette&) = delete;
    InPalette& operator=(const InPalette&) = delete;

private:
    QPalette m_previous;
};

// The relative luminance of a colour, as screens show it.
double Luminance(QColor colour)
{
    const auto linear = [](double channel) {
        return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF())
        + 0.0722 * linear(colour.blueF());
}

// How far two colours stand apart: 1 for the same, 21 for black and white. Three is what a
// control's edge needs to be seen.
double Contrast(QColor a, QColor b)
{
    // Adding 0.05 keeps black from dividing by zero: white on black is 1.05 / 0.05 = 21.
    const double first = Luminance(a);
    const double second = Luminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

// The strongest contrast to the window's colour among the pixels of a control where the part
// says.
double StrongestContrast(QWidget* control, const std::function<bool(QPoint)>& part)
{
    const QImage picture = control->grab().toImage();
    const QColor window = control->palette().color(QPalette::Window);
    // The lowest possible ratio, so a part that matches no pixel fails the check.
    double strongest = 1;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // The picture is in device pixels, the part in widget coordinates: at a ratio of 2,
            // pixel 30 is point 15.
            if (part(QPoint(x, y) / picture.devicePixelRatio()))
                strongest = std::max(strongest, Contrast(picture.pixelColor(x, y), window));
        }
    }
    return strongest;
}

constexpr double kSeen = 3;

// The order of the bases matters: InPalette is built before MainWindow and destroyed after it.
class Palette : public ::testing::WithParamInterface<Scheme>, protected InPalette, public MainWindow
{
protected:
    Palette() : InPalette(GetParam()) { }
};

// Unticked boxes and round buttons of a window show their edge; text fields, lists and date
// pickers their frame.
void ExpectEveryControlSeen(const CDialog& window)
{
    // Direct children only, so the line edit inside a date picker is not measured as a field of
    // its own.
    for (QWidget* control : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!control->isVisible())
            continue;
        const std::string name = std::to_string(window.GetDlgCtrlID(control));
        if (auto* button = qobject_cast<QAbstractButton*>(control);
            button && (qobject_cast<QCheckBox*>(control) || qobject_cast<QRadioButton*>(control))) {
            QStyleOptionButton option;
            option.initFrom(button);
            // Only the indicator counts; the label's text would otherwise pass the check for a box
            // without a visible edge.
            const QRect indicator = button->style()->subElementRect(qobject_cast<QCheckBox*>(button)
                    ? QStyle::SE_CheckBoxIndicator
                    : QStyle::SE_RadioButtonIndicator,
                &option, button);
            EXPECT_GE(
                StrongestContrast(button, [&](QPoint at) { return indicator.contains(at); }), kSeen)
                << name << " " << button->text().toStdString();
        } else if (qobject_cast<QLineEdit*>(control) || qobject_cast<QDateTimeEdit*>(control)
            || qobject_cast<QListView*>(control)) {
            // The frame is the outer ring two pixels wide: in a 100 by 20 field, x from 2 to 97
            // and y from 2 to 17 are left out, text included.
            const QRect inside = control->rect().adjusted(2, 2, -2, -2);
            EXPECT_GE(
                StrongestContrast(control, [&](QPoint at) { return !inside.contains(at); }), kSeen)
                << name << " " << control->metaObject()->className();
        }
    }
}

TEST_P(Palette, ShowsEveryControlReadable)
{
    ExpectEveryControlSeen(dlg);
    EXPECT_TRUE(dlg.grab().save(ScreenshotPath(QStringLiteral("main_window_") + GetParam().name)));

    const WhenWindowOpens box([&](QWidget* window) {
        ExpectEveryControlSeen(*static_cast<CDialog*>(window));
        EXPECT_TRUE(
            window->grab().save(ScreenshotPath(QStringLiteral("holidays_box_") + GetParam().name)));
        window->close();
    });
    ChooseMenuItem({ "Edit", "&Holidays..." });
    // Without this, a box that never opened would pass with nothing measured.
    ASSERT_TRUE(box.Ran());
}

// Test names allow only letters, digits and underscores, which the scheme names keep to.
INSTANTIATE_TEST_SUITE_P(Desktop, Palette, ::testing::ValuesIn(kSchemes),
    [](const ::testing::TestParamInfo<Scheme>& info) { return std::string(info.param.name); });

} // namespace
