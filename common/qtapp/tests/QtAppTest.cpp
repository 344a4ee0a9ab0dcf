// The shared Qt layer: fonts, Qt's texts in Russian, the error box and the guarded
// application object, with the boxes answered by a timer as a user would.

#include "common/qtapp/ErrorBox.h"
#include "common/qtapp/Fonts.h"
#include "common/qtapp/GuardedApplication.h"
#include "common/qtapp/ScreenReaderSupport.h"
#include "common/qtapp/Translations.h"
#include "tests/support/ModalDriver.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <stdexcept>

namespace {

// Throws from its event handler, as a faulty handler of a program would.
// An object whose handler of a posted event fails. (A plain posted event: Qt builds
// no objects of its own around it, so nothing of Qt's is left behind by the exception
// passing through its event delivery.)
class TThrowingObject : public QObject {
protected:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::User) {
            throw std::runtime_error("Сбой обработчика");
        }
        return QObject::event(event);
    }
};

} // namespace

class QtAppTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        course::qtapp::SetApplicationTitle(QStringLiteral("Лабораторная работа по курсу ТЭКМ"));
    }

    void errorTextEndsWithOneFullStop_data() {
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("shown");
        QTest::newRow("without") << "File not found"
                                 << "File not found.";
        QTest::newRow("with") << "Нет файла."
                              << "Нет файла.";
        QTest::newRow("empty") << ""
                               << ".";
    }
    void errorTextEndsWithOneFullStop() {
        QFETCH(QString, reason);
        QFETCH(QString, shown);
        QCOMPARE(course::qtapp::ErrorBoxText(reason), shown);
    }

    void guardedActionsEndInTheErrorBox() {
        TModalDriver boxes;
        course::qtapp::GuardAction(nullptr, [] { throw std::runtime_error("File not found"); });
        course::qtapp::GuardAction(nullptr, [] { throw 42; });
        bool ran = false;
        course::qtapp::GuardAction(nullptr, [&] { ran = true; });
        QVERIFY(ran);
        QCOMPARE(boxes.Seen.size(), 2);
        QCOMPARE(boxes.Seen[0].Text, QStringLiteral("File not found."));
        QCOMPARE(boxes.Seen[0].Icon, QMessageBox::Critical);
        QCOMPARE(boxes.Seen[0].Title, course::qtapp::ApplicationTitle());
        QCOMPARE(boxes.Seen[1].Text, QStringLiteral("Непредвиденная ошибка программы."));
    }

    void anEscapedExceptionIsShownAndTheLoopGoesOn() {
        TModalDriver boxes;
        TThrowingObject object;
        QCoreApplication::postEvent(&object, new QEvent(QEvent::User));
        QTRY_COMPARE(boxes.Seen.size(), 1);
        QCOMPARE(boxes.Seen[0].Text, QStringLiteral("Сбой обработчика."));
        QCoreApplication::postEvent(&object, new QEvent(QEvent::User));
        QTRY_COMPARE(boxes.Seen.size(), 2);
    }

    // "Лабораторная работа по курсу ТЭКМ" fits beside the title bar's buttons; the
    // message text alone would make the box narrower.
    void boxesAreWideEnoughForTheirCaption() {
        TModalDriver boxes;
        course::qtapp::ShowMessageBox(nullptr, QStringLiteral("Вы верно ответили на этот вопрос"));
        course::qtapp::SetBoxesStayOnTop(true);
        course::qtapp::ShowErrorBox(nullptr, QStringLiteral("File not found"));
        course::qtapp::SetBoxesStayOnTop(false);
        QCOMPARE(boxes.Seen.size(), 2);
        QFont bold = QApplication::font();
        bold.setBold(true);
        const int caption = QFontMetrics(bold).horizontalAdvance(course::qtapp::ApplicationTitle());
        for (const TSeenBox& box : boxes.Seen) {
            QVERIFY2(
                box.Width >= caption + 3 * QFontMetrics(bold).height(),
                qPrintable(
                    QStringLiteral("%1 px for a caption of %2 px").arg(box.Width).arg(caption)));
        }
        QCOMPARE(boxes.Seen[0].Icon, QMessageBox::NoIcon);
        QVERIFY(!boxes.Seen[0].OnTop);
        QVERIFY(boxes.Seen[1].OnTop);
    }

    void windowsFontsAreServedByTheInstalledOnes() {
        course::qtapp::InstallCourseFonts();
        const auto shown = [](const char* family) {
            return QFontInfo(QFont(course::qtapp::ServedFamily(QString::fromLatin1(family))))
                .family();
        };
        // The system's own where it has them (Windows), the Liberation fonts where not
        // (Linux, Wine); never the bitmap MS Sans Serif.
        for (const auto& [windows, standIn] :
             {std::pair{"Times New Roman", "Liberation Serif"}, {"Arial", "Liberation Sans"}}) {
            const QString own = QString::fromLatin1(windows);
            QCOMPARE(shown(windows),
                     QFontDatabase::hasFamily(own) ? own : QString::fromLatin1(standIn));
        }
        const QString sans = shown("MS Sans Serif");
        QVERIFY2(sans == QStringLiteral("Microsoft Sans Serif") ||
                     sans == QStringLiteral("Liberation Sans"),
                 qPrintable(sans));
    }

    void qtTextsAreRussian() {
        course::qtapp::InstallQtTranslations();
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Отмена"));
    }
};

int main(int argc, char** argv) {
    course::qtapp::TGuardedApplication app(argc, argv);
    QtAppTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "QtAppTest.moc"
