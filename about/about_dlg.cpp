#include "about_dlg.h"

#include "icon.h"
#include "links.h"
#include "shell.h"

#include <QDir>
#include <QIcon>
#include <QLabel>
#include <QUrl>

namespace {

constexpr int IDC_ABOUT_ICON = 130;
constexpr int IDC_VISIT_WEBSITE = 1012;
constexpr int IDC_VISIT_DONATION = 1013;
constexpr int IDC_SEND_MAIL = 1015;

using enum ControlKind;

// In creation order, which is also the Tab order.
constexpr ControlTemplate kControls[] = {
    { IDC_ABOUT_ICON, Icon, "", 11, 17, 20, 20, 0 },
    { -1, Static, "Velmora Version 1.2", 51, 10, 87, 8, WS_GROUP },
    { -1, Static, links::kCopyrightLine, 51, 83, 71, 8, WS_GROUP },
    { IDOK, DefaultPushButton, "OK", 190, 7, 50, 16, WS_GROUP | WS_TABSTOP },
    { IDC_VISIT_WEBSITE, PushButton, "Visit Application Website", 51, 32, 92, 14, WS_TABSTOP },
    { IDC_VISIT_DONATION, PushButton, "Visit Donation Website", 51, 49, 92, 14, WS_TABSTOP },
    { -1, Static, links::kAuthorLine, 51, 21, 52, 8, WS_GROUP },
    { IDC_SEND_MAIL, PushButton, "Send E-Mail", 51, 66, 92, 14, WS_TABSTOP },
    { -1, Static, links::kContactLine, 147, 69, 87, 8, WS_GROUP },
};

const DialogTemplate kAboutTemplate
    = { 100, "About Velmora 1.2", 247, 102, "MS Shell Dlg", 8, kControls };

void Open(const char* address)
{
    ShellOpen(QUrl(QString::fromLatin1(address)));
}

} // namespace

void OpenApplicationPage()
{
    Open(links::kApplicationPage);
}

void OpenDonationPage()
{
    Open(links::kDonationPage);
}

// Started even when the file is missing: the viewer says so itself.
void OpenReadme()
{
    ShellOpen(QUrl::fromLocalFile(QDir::current().absoluteFilePath(links::kReadmeFile)));
}

const MessageMapEntry<CAboutDlg> CAboutDlg::kMessageMap[] = {
    { BN_CLICKED, IDC_VISIT_WEBSITE, &CAboutDlg::OnAppWebsite },
    { BN_CLICKED, IDC_VISIT_DONATION, &CAboutDlg::OnDonate },
    { BN_CLICKED, IDC_SEND_MAIL, &CAboutDlg::OnSendMail },
};

CAboutDlg::CAboutDlg(QWidget* parent) : CDialog(kAboutTemplate, parent) { }

BOOL CAboutDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    const QIcon icon = ProgramIcon();
    setWindowIcon(icon);
    auto* picture = static_cast<QLabel*>(GetDlgItem(IDC_ABOUT_ICON));
    picture->setPixmap(icon.pixmap(picture->size().boundedTo(QSize(32, 32))));
    return TRUE;
}

void CAboutDlg::OnCommand(int id)
{
    if (!DispatchMessageMap<CAboutDlg>(kMessageMap, *this, BN_CLICKED, id))
        CDialog::OnCommand(id);
}

void CAboutDlg::OnAppWebsite()
{
    OpenApplicationPage();
}

void CAboutDlg::OnDonate()
{
    OpenDonationPage();
}

void CAboutDlg::OnSendMail()
{
    Open(links::kContactAddress);
}
