// The shared Qt layer: fonts, Qt's texts in Russian, the error box and the guarded
// application object, with the boxes answered by a timer as a user would.

#include "common/qtapp/ErrorBox.h"
#include "common/qtapp/FocusMark.h"
#include "common/qtapp/Fonts.h"
#include "common/qtapp/GuardedApplication.h"
#include "common/qtapp/HighContrast.h"
#include "common/qtapp/ScreenReaderSupport.h"
#include "common/qtapp/Translations.h"
#include "tests/support/ModalDriver.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleObject>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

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

// A window Qt draws into off the screen, with the accessible object a toolkit gives it.
class TDrawingWindow : public QWindow {
    Q_OBJECT
public:
    QAccessibleInterface* accessibleRoot() const override {
        return QAccessible::queryAccessibleInterface(const_cast<TDrawingWindow*>(this));
    }
};

class TDrawingWindowAccessible : public QAccessibleObject {
public:
    explicit TDrawingWindowAccessible(QObject* window) : QAccessibleObject(window) {}
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(qApp);
    }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text) const override {
        return static_cast<QWindow*>(object())->title();
    }
    QAccessible::Role role() const override { return QAccessible::Window; }
    QAccessible::State state() const override { return {}; }
};

QAccessibleInterface* DrawingWindowFactory(const QString& className, QObject* object) {
    return className == QLatin1String("TDrawingWindow") ? new TDrawingWindowAccessible(object)
                                                        : nullptr;
}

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

    // The system's dialog font, an alias of Microsoft Sans Serif or Tahoma on Windows,
    // is served by the sans-serif stand-in where the system has neither (Wine), and
    // left to the system where it has one.
    void theDialogFontStaysSansSerif() {
        const QFont before = QApplication::font();
        QApplication::setFont(QFont(QStringLiteral("MS Shell Dlg 2"), 9));
        course::qtapp::InstallCourseFonts();
        const bool systemHasOne = QFontDatabase::hasFamily(QStringLiteral("Tahoma")) ||
                                  QFontDatabase::hasFamily(QStringLiteral("Microsoft Sans Serif"));
        const QFont box = QApplication::font("QMessageBox");
        QCOMPARE(box.family(), systemHasOne ? QStringLiteral("MS Shell Dlg 2")
                                            : QStringLiteral("Liberation Sans"));
        QCOMPARE(box.pointSize(), 9);
        QApplication::setFont(before);
    }

    // A widget renewed for a screen reader (as each shown one is while a screen reader
    // listens) and what it holds get identities never given before, and still say what
    // they show.
    void renewedWidgetsGetNewIdentities() {
        QWidget window;
        auto* page = new QWidget(&window);
        auto* label = new QLabel(QStringLiteral("Страница"), page);
        window.show();
        const auto id = [](QObject* object) {
            return QAccessible::uniqueId(QAccessible::queryAccessibleInterface(object));
        };
        QList<QAccessible::Id> seen{id(&window), id(page), id(label)};
        for (int round = 0; round < 3; ++round) {
            course::qtapp::RenewAccessibleTree(page);
            QCOMPARE(id(&window), seen.front());
            for (QObject* renewed : {static_cast<QObject*>(page), static_cast<QObject*>(label)}) {
                const QAccessible::Id fresh = id(renewed);
                QVERIFY(!seen.contains(fresh));
                seen.append(fresh);
            }
        }
        QCOMPARE(QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name),
                 QStringLiteral("Страница"));
    }

    // A focused button, choice or page tab carries the mark from the start, without a
    // Tab key pressed in its window; one without the focus carries none.
    void theFocusMarkIsDrawnWhereverTheFocusIs() {
        course::qtapp::InstallFocusMark(QColor(0, 0, 0));
        QWidget window;
        auto* button = new QPushButton(QStringLiteral("Далее"), &window);
        button->setGeometry(10, 10, 120, 30);
        auto* choice = new QRadioButton(QStringLiteral("RDI"), &window);
        choice->setGeometry(10, 50, 120, 30);
        auto* tabs = new QTabBar(&window);
        tabs->addTab(QStringLiteral("Страница 1"));
        tabs->setGeometry(10, 90, 200, 30);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        const auto darkPixels = [](QWidget* widget) {
            const QImage image = widget->grab().toImage();
            int count = 0;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    count += qGray(image.pixel(x, y)) < 16 ? 1 : 0;
                }
            }
            return count;
        };
        for (QWidget* control : {static_cast<QWidget*>(button), static_cast<QWidget*>(choice),
                                 static_cast<QWidget*>(tabs)}) {
            control->clearFocus();
            const int unfocused = darkPixels(control);
            control->setFocus(Qt::OtherFocusReason);
            QVERIFY(control->hasFocus());
            QVERIFY2(darkPixels(control) > unfocused + 40,
                     qPrintable(control->metaObject()->className()));
        }
    }

    // The application lists the windows of its widgets, not a window Qt draws into off
    // the screen.
    void theApplicationListsOnlyItsWidgetsWindows() {
        QAccessible::installFactory(DrawingWindowFactory);
        course::qtapp::InstallScreenReaderSupport();
        QWidget widgetWindow;
        widgetWindow.setWindowTitle(QStringLiteral("Лабораторная"));
        widgetWindow.show();
        TDrawingWindow offscreen;
        QVERIFY(offscreen.accessibleRoot() != nullptr);
        offscreen.setTitle(QStringLiteral("Offscreen"));
        offscreen.create();
        QAccessibleInterface* application = QAccessible::queryAccessibleInterface(qApp);
        QCOMPARE(application->role(), QAccessible::Application);
        QStringList names;
        for (int i = 0; i < application->childCount(); ++i) {
            names << application->child(i)->text(QAccessible::Name);
            QCOMPARE(application->indexOfChild(application->child(i)), i);
        }
        QVERIFY2(names.contains(QStringLiteral("Лабораторная")), qPrintable(names.join(u',')));
        QVERIFY2(!names.contains(QStringLiteral("Offscreen")), qPrintable(names.join(u',')));
    }

    void contrastRatios_data() {
        QTest::addColumn<QColor>("first");
        QTest::addColumn<QColor>("second");
        QTest::addColumn<double>("ratio");
        QTest::newRow("black on white") << QColor(0, 0, 0) << QColor(255, 255, 255) << 21.0;
        QTest::newRow("same") << QColor(10, 200, 30) << QColor(10, 200, 30) << 1.0;
        QTest::newRow("red on white") << QColor(255, 0, 0) << QColor(255, 255, 255) << 4.00;
        QTest::newRow("blue on black") << QColor(0, 0, 255) << QColor(0, 0, 0) << 2.44;
    }
    void contrastRatios() {
        QFETCH(QColor, first);
        QFETCH(QColor, second);
        QFETCH(double, ratio);
        QVERIFY2(qAbs(course::qtapp::ContrastRatio(first, second) - ratio) < 0.01,
                 qPrintable(QString::number(course::qtapp::ContrastRatio(first, second))));
        QCOMPARE(course::qtapp::ContrastRatio(second, first),
                 course::qtapp::ContrastRatio(first, second));
    }

    // A colour is darkened on a light ground (lightened on a dark one) just to the
    // ratio, its hue kept; one that already stands out stays as it is.
    void coloursAreBroughtToTheRatio() {
        const QColor white(255, 255, 255);
        for (const QColor& colour :
             {QColor(0, 255, 0), QColor(255, 0, 0), QColor(0, 255, 255), QColor(0, 128, 128)}) {
            const QColor shown = course::qtapp::WithContrast(colour, white, 7.0);
            QVERIFY(course::qtapp::ContrastRatio(shown, white) >= 7.0);
            QVERIFY2(course::qtapp::ContrastRatio(shown, white) < 7.1,
                     qPrintable(shown.name() + " " +
                                QString::number(course::qtapp::ContrastRatio(shown, white))));
            QCOMPARE(shown.hue(), colour.hue());
        }
        QCOMPARE(course::qtapp::WithContrast(QColor(0, 0, 128), white, 7.0), QColor(0, 0, 128));
        const QColor light = course::qtapp::WithContrast(QColor(0, 0, 255), QColor(0, 0, 0), 7.0);
        QVERIFY(course::qtapp::ContrastRatio(light, QColor(0, 0, 0)) >= 7.0);
    }

#ifndef Q_OS_WIN
    // The desktop is asked through gsettings, which answers while start-up goes on; an
    // answer other than a plain "true" and a desktop that never answers both say no.
    void theDesktopIsAskedForHighContrast() {
        QTemporaryDir bin;
        QVERIFY(bin.isValid());
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(bin.path()) + ':' + path);
        qunsetenv("GTK_THEME");
        const struct {
            const char* answer;
            bool on;
        } cases[] = {
            {"sleep 0.2; [ \"$2 $3\" = 'org.gnome.desktop.a11y.interface high-contrast' ] "
             "&& echo true",
             true},
            {"echo false", false},
            {"echo true; exit 1", false},
            {"exec sleep 5", false},
        };
        for (const auto& given : cases) {
            QFile gsettings(bin.filePath(QStringLiteral("gsettings")));
            QVERIFY(gsettings.open(QIODevice::WriteOnly | QIODevice::Truncate));
            gsettings.write(QByteArray("#!/bin/sh\n") + given.answer + '\n');
            gsettings.close();
            gsettings.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            const std::function<bool()> answer = course::qtapp::AskDesktopForHighContrast();
            QVERIFY2(answer() == given.on, given.answer);
        }
        qputenv("GTK_THEME", "HighContrast");
        QVERIFY(course::qtapp::AskDesktopForHighContrast()());
        qunsetenv("GTK_THEME");
        qputenv("PATH", path);
    }
#endif

    // In the high-contrast look every widget has a plain ground and texts of 7:1 at least,
    // also when its colours are set after it was first shown. (Last: the look stays on.)
    void theHighContrastLookReachesItsRatio() {
        QVERIFY(course::qtapp::HighContrastWanted(
            {QStringLiteral("program"), QStringLiteral("--high-contrast")}));
        course::qtapp::UseHighContrast();
        QWidget window;
        QPalette tinted = window.palette();
        tinted.setColor(QPalette::Window, QColor(166, 202, 240));
        window.setPalette(tinted);
        auto* label = new QLabel(QStringLiteral("Фамилия :"), &window);
        auto* button = new QPushButton(QStringLiteral("Далее"), &window);
        window.show();
        QPalette lime = label->palette();
        lime.setColor(QPalette::WindowText, QColor(0, 255, 0));
        label->setPalette(lime);
        QPalette red = button->palette();
        red.setColor(QPalette::ButtonText, QColor(255, 0, 0));
        button->setPalette(red);
        const QColor ground = course::qtapp::HighContrastGround();
        QCOMPARE(window.palette().color(QPalette::Window), ground);
        for (QWidget* widget : {static_cast<QWidget*>(label), static_cast<QWidget*>(button)}) {
            const QPalette& palette = widget->palette();
            QCOMPARE(palette.color(QPalette::Window), ground);
            for (const QPalette::ColorRole role :
                 {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
                QVERIFY(course::qtapp::ContrastRatio(palette.color(role), ground) >= 7.0);
            }
        }
        QCOMPARE(label->palette().color(QPalette::WindowText).hue(), QColor(0, 255, 0).hue());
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
