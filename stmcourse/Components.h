#pragma once
// The main menu of the main window with its pictures and commands: leaving the
// program, the map of the STM-1 frame, the author and about dialogs and the user manual.

#include "stmcourse/shell/ManualViewer.h"

#include <QIcon>
#include <QObject>

#include <array>

class QAction;
class QMenu;
class QMenuBar;

class TDataModule1 : public QObject {
    Q_OBJECT
public:
    explicit TDataModule1(QObject* parent = nullptr);

    std::array<QIcon, 3> ImageList1;
    QMenuBar* MainMenu1 = nullptr; // owned by the main window once attached
    QMenu* N1 = nullptr;
    QAction* N2 = nullptr;
    QMenu* N8 = nullptr;   // "Практикум"
    QAction* N9 = nullptr; // "Карта цикла STM-1", F2
    QMenu* N3 = nullptr;
    QAction* N4 = nullptr;
    QAction* N5 = nullptr;
    QAction* N7 = nullptr;
    QAction* N6 = nullptr;
    TManualViewer ManualViewer;

    void N2Click();
    void N4Click();
    void N5Click();
    void N6Click();
    void N9Click();

signals:
    // Leaving the program (through the main window's confirmation), and the two
    // information dialogs in place of the main window.
    void exitWanted();
    void authorWanted();
    void aboutWanted();
    // The map of the STM-1 frame in place of the main window.
    void frameMapWanted();
};

// The user manual beside the program, as the URL handed to the desktop shell.
QUrl ManualUrl();

extern TDataModule1* DataModule1;
