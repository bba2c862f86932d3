// Handing addresses to the desktop through its opener, xdg-open, replaced here by small scripts
// found first on the PATH.
#include "main_window.h"
#include "shell.h"

#include <QEventLoop>
#include <QFile>
#include <QTimer>
#include <QUrl>

namespace {

// A PATH whose only opener is the given script; without one, there is no opener at all.
class FakeOpener
{
public:
    explicit FakeOpener(const QByteArray& script = QByteArray()) : m_previousPath(qgetenv("PATH"))
    {
        if (!script.isEmpty()) {
            QFile opener(m_folder.filePath(QStringLiteral("xdg-open")));
            opener.open(QIODevice::WriteOnly);
            opener.write("#!/bin/sh\n" + script + "\n");
            opener.close();
            opener.setPermissions(QFile::ReadOwner | QFile::ExeOwner);
        }
        qputenv("PATH", QFile::encodeName(m_folder.path()) + ":/nonexistent");
    }
    ~FakeOpener() { qputenv("PATH", m_previousPath); }
    FakeOpener(const FakeOpener&) = delete;
    FakeOpener& operator=(const FakeOpener&) = delete;

    QString Path(const QString& name) const { return m_folder.filePath(name); }

private:
    QTemporaryDir m_folder;
    QByteArray m_previousPath;
};

// What the desktop answers for the address, waited for in the event loop.
std::optional<bool> OpenAndWait(const QUrl& address)
{
    std::optional<bool> answer;
    QEventLoop waiting;
    ShellOpen(address, [&](bool opened) {
        answer = opened;
        waiting.quit();
    });
    if (!answer) {
        // Only a guard against hanging: a working opener answers long before.
        QTimer::singleShot(120'000, &waiting, &QEventLoop::quit);
        waiting.exec();
    }
    return answer;
}

TEST(Shell, ReportsWhetherTheDesktopOpenedTheAddress)
{
    {
        SCOPED_TRACE("an opener that opens it");
        const FakeOpener desktop("printf %s \"$1\" > \"${0%/*}/opened\"");
        const QString file = desktop.Path(QStringLiteral("read me's \"file\" $(x).rtf"));
        EXPECT_EQ(OpenAndWait(QUrl::fromLocalFile(file)), true);
        QFile opened(desktop.Path(QStringLiteral("opened")));
        ASSERT_TRUE(opened.open(QIODevice::ReadOnly));
        EXPECT_EQ(QFile::decodeName(opened.readAll()), file) << "a local file by its path";
    }
    {
        SCOPED_TRACE("a web address with a shell's special characters");
        const FakeOpener desktop("printf %s \"$1\" > \"${0%/*}/opened\"");
        const QUrl address(QStringLiteral("https://velmora.example/?a=$(touch%20x);b=`y`&c='"));
        EXPECT_EQ(OpenAndWait(address), true);
        QFile opened(desktop.Path(QStringLiteral("opened")));
        ASSERT_TRUE(opened.open(QIODevice::ReadOnly));
        EXPECT_EQ(QString::fromUtf8(opened.readAll()), address.toString(QUrl::FullyEncoded));
        EXPECT_FALSE(QFile::exists(desktop.Path(QStringLiteral("x"))));
    }
    {
        SCOPED_TRACE("an opener that finds no viewer");
        const FakeOpener desktop("exit 3");
        EXPECT_EQ(OpenAndWait(QUrl(QStringLiteral("https://velmora.example/"))), false);
    }
    {
        SCOPED_TRACE("no opener");
        const FakeOpener desktop;
        EXPECT_EQ(OpenAndWait(QUrl(QStringLiteral("https://velmora.example/"))), false);
    }
}

// The user learns that the read-me did not open, though the desktop tells only later.
TEST_F(MainWindow, SaysWhenTheDesktopHasNoViewerForTheReadme)
{
    const FakeOpener desktop("exit 3");
    QEventLoop waiting;
    SetMessageBoxHandler([&](const QString& text, unsigned) {
        messages.push_back(text);
        waiting.quit();
        return IDOK;
    });
    Press(Qt::Key_F1);
    QTimer::singleShot(120'000, &waiting, &QEventLoop::quit); // a guard against hanging only
    waiting.exec();
    ASSERT_EQ(messages.size(), 1U);
    EXPECT_TRUE(messages.front().startsWith("The desktop could not open /"));
    EXPECT_TRUE(messages.front().endsWith("readme.rtf.")) << messages.front().toStdString();
}

} // namespace
