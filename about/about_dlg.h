#pragma once

#include "dialog.h"
#include "message_map.h"

// The About box: the program's name and version, its author, links to its web page, the
// donation page and a mail to the author.
class CAboutDlg : public CDialog
{
public:
    explicit CAboutDlg(QWidget* parent = nullptr);

    void OnCommand(int id) override;

    void OnAppWebsite();
    void OnDonate();
    void OnSendMail();

protected:
    BOOL OnInitDialog() override;

private:
    static const MessageMapEntry<CAboutDlg> kMessageMap[];
};

// The commands that lead out of the program, shared by the main window's Help menu and the
// About box. When the desktop cannot open what they name, a message says so; the program
// carries on as it was.
void OpenApplicationPage();
void OpenDonationPage();
void OpenReadme();
