#pragma once

#include "win_app.h"

#include <span>

// The application: loads the accelerator table and runs the main dialog until it closes.
class COrvendalApp : public CWinApp
{
public:
    COrvendalApp();
    BOOL InitInstance() override;
    BOOL ProcessMessageFilter(int code, MSG* msg) override;

    std::span<const ACCEL> m_accelerators; // empty until InitInstance loads the table
};
