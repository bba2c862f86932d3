// The About box, the read-me and the web and mail links, with the desktop replaced by a record
// of the addresses handed to it.
#include "main_window.h"
#include "resource.h"
#include "shell.h"
#include "version.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QPushButton>
#include <QUrl>

namespace {

// Drives the main window by menu, key and mouse, and compares the addresses it hands to the
// desktop with those expected. SetUp puts in a shell handler that records each address in opened
// and answers with opening, so no browser starts and a test can play a desktop that fails. Tests
// of a box create a WhenWindowOpens before the action that opens it; its callback works inside the
// box and closes it, and Ran tells afterwards whether it was called.
class Links : public MainWindow
{
protected:
    void SetUp() override
    {
        MainWindow::SetUp();
        // The handler captures this fixture, so it must not stay installed after the test; the
        // previous one is kept for TearDown to put back.
        m_previousShell = SetShellHandler([this](const QUrl& address) {
            opened.push_back(address.toString());
            return opening;
        });
    }
    void TearDown() override
    {
        SetShellHandler(m_previousShell);
        MainWindow::TearDown();
    }

    // Finds the first button whose text matches exactly, and gives null when there is none.
    static QAbstractButton* Button(QWidget* dialog, const QString& text)
    {
        for (auto* button : dialog->findChildren<QAbstractButton*>()) {
            if (button->text() == text)
                return button;
        }
        return nullptr;
    }

    std::vector<QString> opened;
    // Read at each call of the handler, so a test can change the desktop's answer at any point.
    bool opening = true;

private:
    ShellHandler m_previousShell;
};

TEST_F(Links, TheAboutBoxOpensFromTheHelpMenuAndItsLinksLeaveItOpen)
{
    QString title;
    bool stillOpen = false;
    const WhenWindowOpens about([&](QWidget* box) {
        title = box->windowTitle();
        for (const char* link :
            { "Visit Application Website", "Visit Donation Website", "Send E-Mail" })
            QTest::mouseClick(Button(box, QString::fromLatin1(link)), Qt::LeftButton);
        // Read after the three link clicks and before OK, the only moment that shows the links
        // left the box open.
        stillOpen = box->isVisible();
        QTest::mouseClick(Button(box, QStringLiteral("OK")), Qt::LeftButton);
    });
    ChooseMenuItem({ "Help", "About Velmora" });
    EXPECT_TRUE(about.Ran());
    EXPECT_EQ(title, QStringLiteral("About Velmora %1").arg(kVersion));
    EXPECT_TRUE(stillOpen);
    const std::vector<QString> expected = { "https://velmora.example/",
        "https://velmora.example/donate", "mailto:mail@velmora.example" };
    // Order matters here: the addresses must come in the order the links were clicked.
    EXPECT_EQ(opened, expected);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(QApplication::activeWindow(), &dlg) << "the main window is active again";
}

// The public holiday data the program comes with is credited with its licence, whole.
TEST_F(Links, TheAboutBoxCreditsThePublicHolidayData)
{
    QLabel* credit = nullptr;
    QRect box;
    bool whole = false;
    const WhenWindowOpens about([&](QWidget* window) {
        box = window->rect();
        for (auto* label : window->findChildren<QLabel*>()) {
            if (label->text().contains("date-holidays"))
                credit = label;
        }
        ASSERT_NE(credit, nullptr);
        // A label can lie inside the box and still cut its text off, so the height the wrapped
        // text needs at this width is compared with the height it has: needing 48 in a label 32
        // high gives false.
        whole = credit->isVisible() && box.contains(credit->geometry())
            && credit->heightForWidth(credit->width()) <= credit->height();
        EXPECT_EQ(credit->text(),
            "Public holiday data: date-holidays (CC-BY-SA-4.0), with Unicode CLDR and iso-codes.");
        QTest::keyClick(window, Qt::Key_Escape);
    });
    ChooseMenuItem({ "Help", "About Velmora" });
    ASSERT_TRUE(about.Ran());
    EXPECT_TRUE(whole) << "shown whole, within the box";
}

TEST_F(Links, TheWindowMenuOpensTheAboutBoxAndEscapeClosesIt)
{
    QString title;
    bool aboutRan = false;
    const WhenWindowOpens menu([&](QWidget* popup) {
        const QList<QAction*> items = popup->actions();
        ASSERT_FALSE(items.isEmpty());
        // The second watcher is made inside the first one's callback because the click below opens
        // the box while the menu is still being handled. Its answer is copied to aboutRan before
        // it goes out of scope.
        const WhenWindowOpens about([&](QWidget* box) {
            title = box->windowTitle();
            // The key goes to the box itself when no widget in it has the focus, as focusWidget
            // then gives null.
            QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_Escape);
        });
        // The click is aimed at the middle of the last item, in the menu's own coordinates, so
        // this test also relies on the About item being last.
        QTest::mouseClick(popup, Qt::LeftButton, Qt::NoModifier,
            static_cast<QMenu*>(popup)->actionGeometry(items.back()).center());
        aboutRan = about.Ran();
    });
    RightClickBackground();
    EXPECT_TRUE(menu.Ran());
    EXPECT_TRUE(aboutRan);
    EXPECT_EQ(title, QStringLiteral("About Velmora %1").arg(kVersion));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(Links, EnterInTheAboutBoxPressesOk)
{
    bool closedByEnter = false;
    const WhenWindowOpens about([&](QWidget* box) {
        // Clicking a link first moves the focus away from OK, so that Enter is tried with another
        // button focused.
        QTest::mouseClick(Button(box, QStringLiteral("Visit Application Website")), Qt::LeftButton);
        QTest::keyClick(box->focusWidget(), Qt::Key_Return);
        closedByEnter = !box->isVisible();
        // Closes a box that Enter left open, so the test can go on to report the failure.
        if (!closedByEnter)
            static_cast<QDialog*>(box)->reject();
    });
    ChooseMenuItem({ "Help", "About Velmora" });
    EXPECT_TRUE(closedByEnter) << "OK is the default button, whichever button has the focus";
    // A single address shows that Enter did not press the focused link button a second time.
    EXPECT_EQ(opened, std::vector<QString> { "https://velmora.example/" });
}

// F1 and Ctrl+F1 open the read-me beside the dates when the user put one there, else the one
// the program brings.
TEST_F(Links, TheReadmeOpensFromTheDataFolderFirst)
{
    // A relative name is looked up in the current folder, which stands for the data folder here.
    // The first half of the test needs it to hold no read-me.
    ASSERT_FALSE(QFile::exists(QStringLiteral("readme.rtf")));
    Press(Qt::Key_F1);
    ASSERT_EQ(opened.size(), 1U);
    const QString brought = QUrl(opened.front()).toLocalFile();
    EXPECT_TRUE(brought.endsWith("/readme.rtf") && QFileInfo(brought).isFile())
        << brought.toStdString();

    QFile own(QStringLiteral("readme.rtf"));
    ASSERT_TRUE(own.open(QIODevice::WriteOnly));
    // An empty file is enough, since only its presence decides which read-me is opened.
    own.close();
    Press(Qt::Key_F1, Qt::ControlModifier);
    const QString readme
        = QUrl::fromLocalFile(QDir::current().absoluteFilePath("readme.rtf")).toString();
    // The list still holds the address from the first key press, so the newest one is at the back.
    EXPECT_EQ(opened.back(), readme);
    EXPECT_TRUE(messages.empty());
}

// The read-me that comes with the program is found from where the program runs, as installed:
// the build tree is laid out the same way. It is named by its clean path, as a message shows it.
TEST_F(Links, TheInstalledReadmeIsFoundFromTheProgram)
{
    // Cleaning resolves the step up: /a/bin/../share/velmora/readme.rtf becomes
    // /a/share/velmora/readme.rtf. Without it the comparison below would be between two spellings
    // of one path.
    const QString installed = QDir::cleanPath(
        QCoreApplication::applicationDirPath() + QStringLiteral("/../share/velmora/readme.rtf"));
    ASSERT_TRUE(QFileInfo(installed).isFile());
    Press(Qt::Key_F1);
    ASSERT_EQ(opened.size(), 1U);
    EXPECT_EQ(QUrl(opened.front()).toLocalFile(), installed);
    EXPECT_TRUE(messages.empty());
}

// When the desktop cannot open a page, the user is told, and nothing else changes.
TEST_F(Links, TheHelpKeysOpenThePagesAndAFailureSaysSo)
{
    opening = false; // no browser
    SetDates(COleDateTime(2001, 1, 1, 0, 0, 0), COleDateTime(2002, 1, 1, 0, 0, 0));
    Press(Qt::Key_F2, Qt::ControlModifier);
    Press(Qt::Key_F3, Qt::ControlModifier);
    // Both addresses are recorded although opening them fails, because the handler stores an
    // address before it answers.
    EXPECT_EQ(opened,
        (std::vector<QString> { "https://velmora.example/", "https://velmora.example/donate" }));
    EXPECT_EQ(messages,
        (std::vector<QString> { "The desktop could not open https://velmora.example/.",
            "The desktop could not open https://velmora.example/donate." }));
    // 2001 has no leap day, so the dates set above are 365 days apart; the result and the first
    // date must survive both failures.
    EXPECT_EQ(Text(IDC_DAYS), "365");
    EXPECT_EQ(dlg.m_dtPick1, COleDateTime(2001, 1, 1, 0, 0, 0));
}

} // namespace
