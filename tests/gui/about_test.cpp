// The About box, the read-me and the web and mail links, with the desktop replaced by a record
// of the addresses handed to it.
#include "main_window.h"
#include "resource.h"
#include "shell.h"

#include <QAbstractButton>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QUrl>

#include <functional>

namespace {

class Links : public MainWindow
{
protected:
    void SetUp() override
    {
        MainWindow::SetUp();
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

    // Runs step on the modal window once it is open, for a few seconds at most.
    static void WhenModalOpens(const std::function<void(QWidget*)>& step)
    {
        auto* poll = new QTimer;
        auto attempts = std::make_shared<int>(0);
        QObject::connect(poll, &QTimer::timeout, [poll, attempts, step] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal && ++*attempts < 300)
                return;
            poll->stop();
            poll->deleteLater();
            if (modal)
                step(modal);
        });
        poll->start(10);
    }

    static QAbstractButton* Button(QWidget* dialog, const QString& text)
    {
        for (auto* button : dialog->findChildren<QAbstractButton*>()) {
            if (button->text() == text)
                return button;
        }
        return nullptr;
    }

    std::vector<QString> opened;
    bool opening = true;

private:
    ShellHandler m_previousShell;
};

TEST_F(Links, TheAboutBoxOpensFromTheHelpMenuAndItsLinksLeaveItOpen)
{
    QString title;
    bool stillOpen = false;
    WhenModalOpens([&](QWidget* about) {
        title = about->windowTitle();
        for (const char* link :
            { "Visit Application Website", "Visit Donation Website", "Send E-Mail" })
            QTest::mouseClick(Button(about, QString::fromLatin1(link)), Qt::LeftButton);
        stillOpen = about->isVisible();
        QTest::mouseClick(Button(about, QStringLiteral("OK")), Qt::LeftButton);
    });
    dlg.OnCommand(ID_HELP_ABOUT); // Help, About Velmora
    EXPECT_EQ(title, "About Velmora 1.2");
    EXPECT_TRUE(stillOpen);
    const std::vector<QString> expected = { "https://velmora.example/",
        "https://velmora.example/donate", "mailto:mail@velmora.example" };
    EXPECT_EQ(opened, expected);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(QApplication::activeWindow(), &dlg) << "the main window is active again";
}

TEST_F(Links, TheWindowMenuOpensTheAboutBoxAndEscapeClosesIt)
{
    QString title;
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        WhenModalOpens([&](QWidget* about) {
            title = about->windowTitle();
            QTest::keyClick(
                QApplication::focusWidget() ? QApplication::focusWidget() : about, Qt::Key_Escape);
        });
        menu->actions().back()->trigger();
    });
    QContextMenuEvent click(
        QContextMenuEvent::Keyboard, QPoint(3, 3), dlg.mapToGlobal(QPoint(3, 3)));
    QApplication::sendEvent(&dlg, &click);
    EXPECT_EQ(title, "About Velmora 1.2");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(Links, TheReadmeOpensFromTheCurrentFolderEvenWhenItIsMissing)
{
    ASSERT_FALSE(QFile::exists(QStringLiteral("readme.rtf")));
    Press(Qt::Key_F1);
    Press(Qt::Key_F1, Qt::ControlModifier);
    const QString readme
        = QUrl::fromLocalFile(QDir::current().absoluteFilePath("readme.rtf")).toString();
    EXPECT_EQ(opened, (std::vector<QString> { readme, readme }));
}

TEST_F(Links, TheHelpKeysOpenThePagesAndAFailureChangesNothing)
{
    opening = false; // no browser
    SetDates(COleDateTime(2001, 1, 1, 0, 0, 0), COleDateTime(2002, 1, 1, 0, 0, 0));
    Press(Qt::Key_F2, Qt::ControlModifier);
    Press(Qt::Key_F3, Qt::ControlModifier);
    EXPECT_EQ(opened,
        (std::vector<QString> { "https://velmora.example/", "https://velmora.example/donate" }));
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(Text(IDC_DAYS), "365");
    EXPECT_EQ(dlg.m_dtPick1, COleDateTime(2001, 1, 1, 0, 0, 0));
}

} // namespace
