#pragma once

#include "afx_types.h"

#include <QString>

class QWidget;
class QProgressBar;

// A program object attached to one control of a dialog by the first data exchange.
class CWnd
{
public:
    virtual ~CWnd() = default;

    // Binds the object to its control.
    void Attach(QWidget* widget) { m_hWnd = widget; }
    QWidget* GetSafeHwnd() const { return m_hWnd; }

    BOOL ShowWindow(int command);
    QString GetWindowText() const;
    void SetWindowText(const QString& text);
    int GetWindowTextLength() const { return static_cast<int>(GetWindowText().size()); }

protected:
    QWidget* m_hWnd = nullptr;
};

class CButton : public CWnd
{ };
class CStatic : public CWnd
{ };

class CProgressCtrl : public CWnd
{
public:
    // Adds the step to the position and, like the platform's bar, starts again from the bottom
    // when it passes the top. Returns the position before.
    int StepIt();
    static constexpr int kStep = 10;
};
