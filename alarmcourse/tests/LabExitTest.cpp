// The lab ended from outside at the worst moments: killed (SIGKILL, SIGTERM) while
// the score is on screen, SIGTERM while the question about an unsaved result is
// open, the display gone while a result waits to be saved; and a file size limit that
// would end it with SIGXFSZ at the save. Each case runs a lab of
// its own in a child process (this program started with --child CASE FOLDER), which
// goes through a test and ends where the case says; the parent then reads the
// results folder.

#include "alarmcourse/LabLook.h"
#include "alarmcourse/ResultOnExit.h"
#include "alarmcourse/Unit1.h"
#include "alarmcourse/Unit2.h"
#include "alarmcourse/tests/LabTestSupport.h"
#include "common/cp1251/Cp1251.h"
#include "common/syserr/SystemReason.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <memory>
#include <sys/resource.h>

namespace {

const QString ResultName = QStringLiteral("05.03.2008 9.05.07.txt");
// Written by the child when it waits, with a result unsaved, for the display to go.
const QString WaitingMark = QStringLiteral("waiting");

// The child: a lab in folder, one test with every question skipped, then what the case
// asks for.
int RunChild(int argc, char** argv, const QString& mode, const QString& folder) {
    QApplication app(argc, argv);
    PrepareLabApplication();
    TLabEnvironment environment;
    environment.CurrentDirectory = [folder] { return folder; };
    environment.Now = [] { return QDateTime(QDate(2008, 3, 5), QTime(9, 5, 7)); };
    environment.Seed = [] { return 7u; };
    TForm2 form2;
    Form2 = &form2;
    TForm1 form(std::make_unique<TRecordingBrowser>(), environment);
    Form1 = &form;
    const TResultOnExit keepResult(form);
    form.show();
    TModalDriver script(QMessageBox::Ok, TUnscripted::Unexpected);
    const QString results = folder + QStringLiteral("/Тест");
    const bool unsaved =
        mode != QStringLiteral("kill-at-score") && mode != QStringLiteral("term-at-score");
    QTimer::singleShot(0, &form, [&] {
        script.Then([](QWidget*) {
            Form2->Edit1->setText(QStringLiteral("Кузнецова"));
            Form2->Edit2->setText(QStringLiteral("Анна"));
            Form2->Edit3->setText(QStringLiteral("РС-31"));
            Form2->Button1->click();
        });
        form.N4Click();
        if (mode == QStringLiteral("file-size-limit")) {
            // ulimit -f 0: the write fails with its reason instead of SIGXFSZ ending the lab.
            rlimit limit{};
            ::getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = 0;
            ::setrlimit(RLIMIT_FSIZE, &limit);
            script.Then([&](QWidget* dialog) {
                if (CloseMessageBox(dialog).contains(
                        QString::fromStdString(course::SystemReasonText(EFBIG)))) {
                    QFile(folder + QStringLiteral("/reason-shown")).open(QIODevice::WriteOnly);
                }
            });
        } else if (unsaved) {
            QDir(results).removeRecursively();
            script.Then([](QWidget* dialog) { CloseMessageBox(dialog); }); // the error
        }
        script.Then([&](QWidget* dialog) {
            if (mode == QStringLiteral("kill-at-score")) {
                std::raise(SIGKILL);
            } else if (mode == QStringLiteral("term-at-score")) {
                std::raise(SIGTERM);
            } else {
                CloseMessageBox(dialog);
            }
        });
        for (int question = 1; question <= 10; ++question) {
            form.Button3->click();
        }
        if (mode == QStringLiteral("term-at-question")) {
            script.Then([&](QWidget*) {
                QDir(folder).mkdir(QStringLiteral("Тест"));
                std::raise(SIGTERM);
            });
            form.close();
        } else if (mode == QStringLiteral("file-size-limit")) {
            QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
        } else if (mode == QStringLiteral("display-gone")) {
            QDir(folder).mkdir(QStringLiteral("Тест"));
            QFile mark(folder + u'/' + WaitingMark);
            static_cast<void>(mark.open(QIODevice::WriteOnly));
        }
    });
    const int status = app.exec();
    Form1 = nullptr;
    Form2 = nullptr;
    return status;
}

} // namespace

class TLabExitTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        Scratch = std::make_unique<QTemporaryDir>();
        QVERIFY(QDir(Scratch->path()).mkdir(QStringLiteral("Тест")));
    }

    void endedFromOutside_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("killedBy");   // the signal that ends the child, or 0
        QTest::addColumn<int>("exitStatus"); // when it exits
        QTest::newRow("SIGKILL at the score") << QStringLiteral("kill-at-score") << SIGKILL << 0;
        QTest::newRow("SIGTERM at the score")
            << QStringLiteral("term-at-score") << 0 << 128 + SIGTERM;
        QTest::newRow("SIGTERM at the unsaved-result question")
            << QStringLiteral("term-at-question") << 0 << 128 + SIGTERM;
    }

    void endedFromOutside() {
        QFETCH(QString, mode);
        QFETCH(int, killedBy);
        QFETCH(int, exitStatus);
        QProcess child;
        StartChild(child, mode, QStringLiteral("offscreen"));
        QVERIFY(child.waitForFinished(60000));
        QCOMPARE(child.exitStatus() == QProcess::CrashExit, killedBy != 0);
        if (killedBy == 0) {
            QCOMPARE(child.exitCode(), exitStatus);
        }
        VerifyOneResult();
    }

    // With no room for any file (ulimit -f 0) the save fails with its reason, and the
    // lab goes on instead of being ended by SIGXFSZ.
    void fileSizeLimit() {
        QProcess child;
        StartChild(child, QStringLiteral("file-size-limit"), QStringLiteral("offscreen"));
        QVERIFY(child.waitForFinished(60000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
        QVERIFY(QFile::exists(Scratch->path() + QStringLiteral("/reason-shown")));
        QCOMPARE(
            QDir(Scratch->path() + QStringLiteral("/Тест")).entryList(QDir::Files | QDir::Hidden),
            QStringList());
    }

    // The display gone (a logout closes the X server): Qt ends the program with
    // exit(1), and the result waiting to be saved is written on the way out.
    void displayGone() {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (xvfb.isEmpty()) {
            QSKIP("Xvfb is not installed");
        }
        QProcess server;
        server.setProcessChannelMode(QProcess::SeparateChannels);
        server.start(xvfb,
                     {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                      QStringLiteral("0"), QStringLiteral("1024x768x24"),
                      QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        QVERIFY(server.waitForStarted());
        QByteArray display;
        while (!display.endsWith('\n') && server.waitForReadyRead(10000)) {
            display += server.readAllStandardOutput();
        }
        QVERIFY2(!display.trimmed().isEmpty(), "Xvfb gave no display");
        QProcess child;
        StartChild(child, QStringLiteral("display-gone"), QStringLiteral("xcb"),
                   QStringLiteral(":") + QString::fromLatin1(display.trimmed()));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(Scratch->path() + u'/' + WaitingMark), 60000);
        QVERIFY(!QFile::exists(Scratch->path() + QStringLiteral("/Тест/") + ResultName));
        server.terminate();
        QVERIFY(server.waitForFinished(10000));
        QVERIFY(child.waitForFinished(60000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 1);
        VerifyOneResult();
    }

private:
    void StartChild(QProcess& child, const QString& mode, const QString& platform,
                    const QString& display = {}) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
        if (!display.isEmpty()) {
            environment.insert(QStringLiteral("DISPLAY"), display);
        }
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--child"), mode, Scratch->path()});
        QVERIFY(child.waitForStarted());
    }

    void VerifyOneResult() {
        const QDir results(Scratch->path() + QStringLiteral("/Тест"));
        QCOMPARE(results.entryList(QDir::Files | QDir::Hidden), QStringList{ResultName});
        QFile file(results.filePath(ResultName));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const course::TCp1251Encoding expected = course::EncodeCp1251(
            "Фамилия: Кузнецова\r\nИмя: Анна\r\nГруппа: РС-31\r\nПравильных ответов: 0\r\n");
        QCOMPARE(file.readAll(), QByteArray::fromStdString(expected.Bytes));
    }

    std::unique_ptr<QTemporaryDir> Scratch;
};

int main(int argc, char** argv) {
    if (argc == 4 && qstrcmp(argv[1], "--child") == 0) {
        int childArgc = 1;
        return RunChild(childArgc, argv, QString::fromLocal8Bit(argv[2]),
                        QString::fromLocal8Bit(argv[3]));
    }
    QApplication app(argc, argv);
    TLabExitTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "LabExitTest.moc"
