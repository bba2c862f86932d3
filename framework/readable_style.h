#pragma once

#include <QProxyStyle>

// The style of the desktop, with the edges of check boxes, radio buttons and text fields drawn
// so that they stand out in a dark palette too: the style darkens the window's colour for them,
// which on a dark window leaves a dark square on a dark ground. In a light palette it draws as
// the style does.
class ReadableStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
        QPainter* painter, const QWidget* widget) const override;
};

// Makes the application's style readable in every palette; needs the application object.
void UseReadableStyle();
