// The desktop's launcher of the manual on Windows: the shell opens a document with
// its associated program, and that program's process is followed until it ends.
// (On Linux the shell test follows xdg-open.)

#include "stmcourse/shell/ManualViewer.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#if defined(Q_OS_WIN)
#include <windows.h>
#endif

class ManualLauncherTest : public QObject {
    Q_OBJECT
private slots:
    void followsTheProcessTheShellStarts() {
#if defined(Q_OS_WIN)
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        // A plain text file: every Windows opens it with a program of its own.
        QFile document(folder.filePath(QStringLiteral("справка.txt")));
        QVERIFY(document.open(QIODevice::WriteOnly));
        document.write("help\r\n");
        document.close();
        const QUrl url = QUrl::fromLocalFile(document.fileName());
        const TManualViewer::TLauncher launcher = TManualViewer::DesktopLauncher();
        const qint64 process = launcher.Start(url);
        QVERIFY(process != 0);
        QVERIFY(launcher.Running(process, url));
        QVERIFY(!launcher.Running(process + 4, url));
        launcher.BringForward(process);
        HANDLE handle = OpenProcess(PROCESS_TERMINATE, FALSE, static_cast<DWORD>(process));
        QVERIFY(handle != nullptr);
        TerminateProcess(handle, 0);
        CloseHandle(handle);
        QTRY_VERIFY(!launcher.Running(process, url));
#else
        QSKIP("built for Windows only");
#endif
    }
};

QTEST_MAIN(ManualLauncherTest)
#include "ManualLauncherTest.moc"
