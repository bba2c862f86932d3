#include "orvendal_app.h"

#include "menu.h"
#include "orvendal_dlg.h"

COrvendalApp::COrvendalApp()
{
    m_pszAppName = kApplicationTitle;
}

BOOL COrvendalApp::InitInstance()
{
    CWinApp::InitInstance();
    m_accelerators = kAcceleratorTable;
    COrvendalDlg dlg;
    m_pMainWnd = &dlg;
    dlg.DoModal();
    m_pMainWnd = nullptr;
    return FALSE;
}

// Every key meant for the main dialog, and every key pressed in one of the program's menus or
// message boxes, is looked up in the accelerator table first.
BOOL COrvendalApp::ProcessMessageFilter(int code, MSG* msg)
{
    if (!m_accelerators.empty() && TranslateAccelerator(m_pMainWnd, m_accelerators, msg))
        return TRUE;
    return CWinApp::ProcessMessageFilter(code, msg);
}
