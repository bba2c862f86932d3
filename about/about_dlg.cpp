/*
 * Lays out the About box from a constant table, fills in its version, icon and data credit when it
 * opens, and turns button clicks into addresses handed to the desktop. A click travels from
 * OnCommand through the message map to a handler and on to Open, whose callback shows a message
 * box when the desktop reports failure. The website and donation handlers go through free
 * functions that the Help menu shares; the mail handler calls Open itself.
 */
#include "about_dlg.h"

#include "icon.h"
#include "links.h"
#include "message_box.h"
#include "paths.h"
#include "program_text.h"
#include "resource.h"
#include "shell.h"
#include "version.h"

#include <QFile>
#include <QIcon>
#include <QLabel>
#include <QUrl>

#include <filesystem>
#include <system_error>

namespace {

// These numbers tie a row of kControls to GetDlgItem and to the message map, so each must stay
// unique in the table; rows with -1 are not looked up here.
constexpr int IDC_ABOUT_ICON = 130;
constexpr int IDC_ABOUT_VERSION = 131;
constexpr int IDC_VISIT_WEBSITE = 1012;
constexpr int IDC_VISIT_DONATION = 1013;
constexpr int IDC_SEND_MAIL = 1015;
constexpr int IDC_HOLIDAY_DATA = 1016;

using enum ControlKind;

// In creation order, which is also the Tab order.
constexpr ControlTemplate kControls[] = {
    { IDC_ABOUT_ICON, Icon, "", 11, 17, 20, 20, 0 },
    //: %1 is the version number
    { IDC_ABOUT_VERSION, Static, QT_TRANSLATE_NOOP("Velmora", "Velmora Version %1"), 51, 10, 87, 8,
        WS_GROUP },
    { -1, Static, links::kCopyrightLine, 51, 83, 71, 8, WS_GROUP },
    { IDOK, DefaultPushButton, QT_TRANSLATE_NOOP("Velmora", "OK"), 190, 7, 50, 16,
        WS_GROUP | WS_TABSTOP },
    { IDC_VISIT_WEBSITE, PushButton, QT_TRANSLATE_NOOP("Velmora", "Visit Application Website"), 51,
        32, 92, 14, WS_TABSTOP },
    { IDC_VISIT_DONATION, PushButton, QT_TRANSLATE_NOOP("Velmora", "Visit Donation Website"), 51,
        49, 92, 14, WS_TABSTOP },
    { -1, Static, links::kAuthorLine, 51, 21, 52, 8, WS_GROUP },
    { IDC_SEND_MAIL, PushButton, QT_TRANSLATE_NOOP("Velmora", "Send E-Mail"), 51, 66, 92, 14,
        WS_TABSTOP },
    { -1, Static, links::kContactLine, 147, 69, 87, 8, WS_GROUP },
    // Its text, on two lines where it needs them, is given when the box opens.
    { IDC_HOLIDAY_DATA, Static, "", 11, 96, 229, 18, WS_GROUP },
};

const DialogTemplate kAboutTemplate = {
    //: Title of the About box: %1 is the version number
    QT_TRANSLATE_NOOP("Velmora", "About Velmora %1"), 247, 120, "MS Shell Dlg", 8, kControls
};

// Hands the address to the desktop; when it cannot open it, the user is told.
void Open(const QUrl& address)
{
    // The address is captured by value, so the callback does not depend on the caller's QUrl, a
    // temporary when the overload for plain text calls.
    ShellOpen(address, [address](bool opened) {
        if (opened)
            return;
        AfxMessageBox(ProgramText(QT_TRANSLATE_NOOP("Velmora", "The desktop could not open %1."))
                          .arg(address.toDisplayString(QUrl::PreferLocalFile)),
            MB_ICONEXCLAMATION);
    });
}

void Open(const char* address)
{
    Open(QUrl(QString::fromLatin1(address)));
}

// The read-me the user put beside the dates first, then the one installed with the program;
// nothing when there is none.
QString FindReadme()
{
    const std::filesystem::path candidates[] = {
        paths::DataFolder() / paths::kReadmeFileName,
        paths::InstalledData(paths::kReadmeFileName),
    };
    for (const std::filesystem::path& candidate : candidates) {
        // With an error_code, a missing or unreadable candidate counts as absent instead of
        // throwing, and the loop moves on. The path is made absolute because fromLocalFile would
        // keep a relative one relative.
        std::error_code error;
        if (std::filesystem::is_regular_file(candidate, error))
            return QFile::decodeName(
                std::filesystem::absolute(candidate, error).lexically_normal().c_str());
    }
    return QString();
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

void OpenReadme()
{
    const QString readme = FindReadme();
    if (readme.isEmpty()) {
        AfxMessageBox(ProgramText(QT_TRANSLATE_NOOP("Velmora", "The read-me %1 was not found."))
                          .arg(QString::fromLatin1(paths::kReadmeFileName)),
            MB_ICONEXCLAMATION);
        return;
    }
    Open(QUrl::fromLocalFile(readme));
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
    // The version comes from the build, so that it is written in one place.
    setWindowTitle(ProgramText(Message { kAboutTemplate.caption, { kVersion } }));
    // Index 1 is the version row of kControls, so a row inserted before it must change this index
    // too. The unchecked cast relies on Static rows being built as QLabel.
    static_cast<QLabel*>(GetDlgItem(IDC_ABOUT_VERSION))
        ->setText(ProgramText(Message { kControls[1].text, { kVersion } }));
    auto* holidayData = static_cast<QLabel*>(GetDlgItem(IDC_HOLIDAY_DATA));
    holidayData->setWordWrap(true);
    holidayData->setText(ProgramText(links::kHolidayDataLine));
    const QIcon icon = ProgramIcon();
    setWindowIcon(icon);
    auto* picture = static_cast<QLabel*>(GetDlgItem(IDC_ABOUT_ICON));
    // A 40 by 36 label asks for 32 by 32 logical pixels, a smaller one for its own size. At a
    // device pixel ratio of 2 that 32 by 32 means up to 64 by 64 real pixels.
    picture->setPixmap(
        icon.pixmap(picture->size().boundedTo(QSize(32, 32)), picture->devicePixelRatioF()));
    return TRUE;
}

void CAboutDlg::OnCommand(int id)
{
    // OK has no entry in the map, so its click goes on to CDialog.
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
