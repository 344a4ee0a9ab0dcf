// The desktop's launcher of the manual on Windows: the shell opens a document with
// the program associated with its type, and that program's process is followed
// until it ends. (On Linux the shell test follows xdg-open.)
//
// The test gives the shell a document type of its own, with this test program as
// its viewer: the test does not depend on what programs a system associates with
// its documents.

#include "stmcourse/shell/ManualViewer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <string>
#include <utility>
#include <vector>

#if defined(Q_OS_WIN)
#include <windows.h>
#endif

namespace {

const char* const kViewerSwitch = "--stand-in-viewer";

#if defined(Q_OS_WIN)
const wchar_t* const kType = L".sdhcoursetest";
const wchar_t* const kClass = L"sdhcoursetest.document";

bool SetValue(HKEY root, const std::wstring& key, const std::wstring& value) {
    HKEY handle = nullptr;
    if (RegCreateKeyExW(root, key.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &handle,
                        nullptr) != ERROR_SUCCESS) {
        return false;
    }
    const auto bytes = static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t));
    const bool set =
        RegSetValueExW(handle, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                       bytes) == ERROR_SUCCESS;
    RegCloseKey(handle);
    return set;
}

// The test's own document type, opened by this program as the stand-in viewer. It
// is given for the current user (what Windows reads for a user without
// administrator's rights) and, where the rights allow it, in the classes of the
// system (what Wine reads).
struct TStandInType {
    bool Registered = false;
    TStandInType() {
        const std::wstring self =
            QDir::toNativeSeparators(QCoreApplication::applicationFilePath()).toStdWString();
        const std::wstring command =
            L"\"" + self + L"\" " + QString::fromLatin1(kViewerSwitch).toStdWString() + L" \"%1\"";
        for (const auto& [root, prefix] : Places()) {
            Registered = (SetValue(root, prefix + kType, kClass) &&
                          SetValue(root, prefix + kClass + L"\\shell\\open\\command", command)) ||
                         Registered;
        }
    }
    ~TStandInType() {
        for (const auto& [root, prefix] : Places()) {
            RegDeleteTreeW(root, (prefix + kClass).c_str());
            RegDeleteTreeW(root, (prefix + kType).c_str());
        }
    }
    static std::vector<std::pair<HKEY, std::wstring>> Places() {
        return {{HKEY_CURRENT_USER, L"Software\\Classes\\"}, {HKEY_CLASSES_ROOT, L""}};
    }
};
#endif

} // namespace

class ManualLauncherTest : public QObject {
    Q_OBJECT
private slots:
    void followsTheProcessTheShellStarts() {
#if defined(Q_OS_WIN)
        const TStandInType type;
        QVERIFY(type.Registered);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QFile document(folder.filePath(QStringLiteral("справка.sdhcoursetest")));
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

int main(int argc, char** argv) {
    if (argc > 1 && qstrcmp(argv[1], kViewerSwitch) == 0) {
        // The stand-in viewer: it shows nothing and lasts until it is ended.
        QTest::qSleep(60000);
        return 0;
    }
    QCoreApplication app(argc, argv);
    ManualLauncherTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ManualLauncherTest.moc"
