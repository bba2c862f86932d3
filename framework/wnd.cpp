/*
 * Carries the window calls of a dialog's objects over to the Qt widget behind them. Each method
 * works straight on m_hWnd, so Attach must have stored a widget before the first call. Text goes
 * through a check of the widget's Qt class, as the classes keep it under different properties.
 */
#include "wnd.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QWidget>

BOOL CWnd::ShowWindow(int command)
{
    // Qt also counts a widget as not visible while its parent is hidden, so this can be FALSE for
    // a widget never hidden itself.
    const BOOL wasVisible = m_hWnd->isVisible() ? TRUE : FALSE;
    m_hWnd->setVisible(command != SW_HIDE);
    return wasVisible;
}

QString CWnd::GetWindowText() const
{
    if (const auto* edit = qobject_cast<const QLineEdit*>(m_hWnd))
        return edit->text();
    if (const auto* label = qobject_cast<const QLabel*>(m_hWnd))
        return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(m_hWnd))
        return button->text();
    if (const auto* group = qobject_cast<const QGroupBox*>(m_hWnd))
        return group->title();
    return m_hWnd->windowTitle();
}

void CWnd::SetWindowText(const QString& text)
{
    if (auto* edit = qobject_cast<QLineEdit*>(m_hWnd)) {
        // The same text again would only lose the user's selection and cost a repaint.
        if (edit->text() != text)
            edit->setText(text);
    } else if (auto* label = qobject_cast<QLabel*>(m_hWnd))
        label->setText(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(m_hWnd))
        button->setText(text);
    else
        m_hWnd->setWindowTitle(text);
}

int CProgressCtrl::StepIt()
{
    auto* bar = static_cast<QProgressBar*>(m_hWnd);
    const int before = bar->value();
    // With a range of 0 to 100, 95 gives 105 and wraps to 0 + 5 = 5, while 90 stops at exactly
    // 100.
    int next = before + kStep;
    if (next > bar->maximum())
        next = bar->minimum() + (next - bar->maximum());
    // Drawn with the next frame: the bar itself would repaint at once on every step.
    bar->setUpdatesEnabled(false);
    bar->setValue(next);
    bar->setUpdatesEnabled(true);
    return before;
}
