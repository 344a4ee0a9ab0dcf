#include "stmcourse/Components.h"

#include "stmcourse/shell/Sound.h"
#include "stmcourse/shell/WindowPictures.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QUrl>

TDataModule1* DataModule1 = nullptr;

QUrl ManualUrl() {
    return QUrl::fromLocalFile(QDir::current().absoluteFilePath(QStringLiteral("help.chm")));
}

TDataModule1::TDataModule1(QObject* parent) : QObject(parent) {
    setObjectName(QStringLiteral("DataModule1"));
    ImageList1 = {shell::PictureIcon(shell::ExitPicture),
                  shell::PictureIcon(shell::QuestionPicture),
                  shell::PictureIcon(shell::InfoPicture)};

    MainMenu1 = new QMenuBar;
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    // The menu bar keeps the desktop's menu font, not the main window's small form font.
    MainMenu1->setFont(QApplication::font("QMenuBar"));
    N1 = MainMenu1->addMenu(QStringLiteral("Файл"));
    N1->setObjectName(QStringLiteral("N1"));
    N2 = N1->addAction(ImageList1[0], QStringLiteral("Выход"));
    N2->setObjectName(QStringLiteral("N2"));
    // The map of the frame is course material, not help about the program: a menu of
    // its own, before "Помощь", which stays last.
    N8 = MainMenu1->addMenu(QStringLiteral("Практикум"));
    N8->setObjectName(QStringLiteral("N8"));
    N9 = N8->addAction(QStringLiteral("Карта цикла STM-1"));
    N9->setObjectName(QStringLiteral("N9"));
    N9->setShortcut(QKeySequence(Qt::Key_F2));
    N9->setShortcutContext(Qt::WindowShortcut);
    N3 = MainMenu1->addMenu(QStringLiteral("Помощь"));
    N3->setObjectName(QStringLiteral("N3"));
    N4 = N3->addAction(ImageList1[2], QStringLiteral("Об авторе"));
    N4->setObjectName(QStringLiteral("N4"));
    N5 = N3->addAction(ImageList1[1], QStringLiteral("О программе"));
    N5->setObjectName(QStringLiteral("N5"));
    N7 = N3->addSeparator();
    N7->setObjectName(QStringLiteral("N7"));
    N6 = N3->addAction(ImageList1[1], QStringLiteral("Руководство пользователя"));
    N6->setObjectName(QStringLiteral("N6"));
    N6->setShortcut(QKeySequence(Qt::Key_F1));
    // F1 belongs to the main window: it does nothing while another window is active.
    N6->setShortcutContext(Qt::WindowShortcut);

    connect(N2, &QAction::triggered, this, &TDataModule1::N2Click);
    connect(N4, &QAction::triggered, this, &TDataModule1::N4Click);
    connect(N5, &QAction::triggered, this, &TDataModule1::N5Click);
    connect(N6, &QAction::triggered, this, &TDataModule1::N6Click);
    connect(N9, &QAction::triggered, this, &TDataModule1::N9Click);
}

void TDataModule1::N2Click() {
    shell::PlaySystemSound();
    emit exitWanted();
}

void TDataModule1::N4Click() {
    shell::PlaySystemSound();
    emit authorWanted();
}

void TDataModule1::N5Click() {
    shell::PlaySystemSound();
    emit aboutWanted();
}

void TDataModule1::N9Click() {
    shell::PlaySystemSound();
    emit frameMapWanted();
}

void TDataModule1::N6Click() {
    // The manual is asked for from the main window, the active one.
    ManualViewer.Open(ManualUrl(), QApplication::activeWindow());
}
