#pragma once

#include "date_engine.h"
#include "dialog.h"
#include "message_map.h"

#include <QIcon>

#include <span>
#include <string>

// The main window: the engine's state shown in dialog 102, with its menu, keys and commands.
// The engine comes first, so that the message map's pointers to its handlers need no
// adjustment of the object's address.
class COrvendalDlg : public CDateEngine, public CDialog
{
public:
    explicit COrvendalDlg(QWidget* parent = nullptr);

    void OnCommand(int id) override;
    void OnNotify(int code, int id) override;
    BOOL PreTranslateMessage(MSG* msg) override;

    // Hooks of the engine.
    BOOL ValidateInterval() override;
    void WriteControls() override { UpdateData(FALSE); }
    void ShowControls(std::span<const int> ids, bool show) override;
    void StepProgress() override { m_ctlProgress.StepIt(); }
    void FocusControl(int id) override;
    void ShowMessage(const std::string& text) override;

    void OnExit() { OnCancel(); }

    QIcon m_hIcon;
    CDateTimeCtrl m_ctlPick1;
    CDateTimeCtrl m_ctlPick2;
    CProgressCtrl m_ctlProgress;
    WORD m_wRecalcOnSel1 = 0;
    WORD m_wRecalcOnSel2 = 0;
    CButton m_btnCalculate;
    CEdit m_edtDays;
    CStatic m_stcUnit;
    std::string m_strUnit;
    CButton m_btnCopy1To2;
    CButton m_btnSubstitute;
    CButton m_btnCopy2To1;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    static const MessageMapEntry<COrvendalDlg> kMessageMap[];

    void BuildMenuBar();
    void SetDatesToNow();
};
