/*
 * Wraps the current style and changes only the palette it is handed. For edged primitives and for
 * combo and spin boxes in a dark palette, the draw overrides pass the base style a copy of the
 * option with a brighter window colour; everything else goes through with the caller's option as
 * it came.
 */
#include "readable_style.h"

#include <QApplication>
#include <QStyleFactory>
#include <QStyleOption>

#include <memory>

namespace {

// A dark palette: its window darker than the text on it.
bool IsDark(const QPalette& palette)
{
    return palette.color(QPalette::Window).lightness()
        < palette.color(QPalette::WindowText).lightness();
}

// The option with a window colour whose darker shade, which the style draws edges in, lies
// between the window and the text: plain to see on either.
template<typename Option> std::unique_ptr<Option> WithVisibleEdges(const Option& option)
{
    // The caller's option is const and may be used again, so only the copy is changed.
    auto visible = std::make_unique<Option>(option);
    const QColor window = option.palette.color(QPalette::Window);
    const QColor text = option.palette.color(QPalette::WindowText);
    // Three fifths of the way to the text: window 50 and text 250 give 50 + 200 * 3 / 5 = 170.
    const auto mix = [](int from, int to) { return from + (to - from) * 3 / 5; };
    const QColor edge(mix(window.red(), text.red()), mix(window.green(), text.green()),
        mix(window.blue(), text.blue()));
    // Lightened beforehand because the style darkens this colour for its edges: a grey of 170 goes
    // in as 238. All groups are set, so disabled and inactive controls change too.
    for (const auto group : { QPalette::Active, QPalette::Inactive, QPalette::Disabled })
        visible->palette.setColor(group, QPalette::Window, edge.lighter(140));
    return visible;
}

} // namespace

void ReadableStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
    QPainter* painter, const QWidget* widget) const
{
    const bool edged = element == PE_IndicatorCheckBox || element == PE_IndicatorRadioButton
        || element == PE_FrameLineEdit || element == PE_PanelLineEdit || element == PE_Frame;
    if (edged && option && IsDark(option->palette)) {
        // The cast finds the concrete type first, since copying a plain QStyleOption would slice
        // off the fields the style reads. The temporary copy lives until the draw call returns.
        if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option)) {
            QProxyStyle::drawPrimitive(element, WithVisibleEdges(*button).get(), painter, widget);
            return;
        }
        if (const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option)) {
            QProxyStyle::drawPrimitive(element, WithVisibleEdges(*frame).get(), painter, widget);
            return;
        }
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void ReadableStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
    QPainter* painter, const QWidget* widget) const
{
    if (option && IsDark(option->palette)) {
        if (const auto* comboBox = qstyleoption_cast<const QStyleOptionComboBox*>(option)) {
            QProxyStyle::drawComplexControl(
                control, WithVisibleEdges(*comboBox).get(), painter, widget);
            return;
        }
        if (const auto* spinBox = qstyleoption_cast<const QStyleOptionSpinBox*>(option)) {
            QProxyStyle::drawComplexControl(
                control, WithVisibleEdges(*spinBox).get(), painter, widget);
            return;
        }
    }
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

void UseReadableStyle()
{
    // A second instance is created by name because setStyle deletes the application's old style,
    // which the proxy would otherwise still be using as its base.
    QApplication::setStyle(new ReadableStyle(QStyleFactory::create(QApplication::style()->name())));
}
