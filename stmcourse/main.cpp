#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    app.setApplicationDisplayName(QStringLiteral("Лабораторная работа по курсу ТЭКМ"));
    QLabel window(QStringLiteral("Формирование синхронного транспортного модуля STM-1"));
    window.setWindowTitle(QStringLiteral("Формирование синхронного транспортного модуля STM-1"));
    window.resize(1016, 662);
    window.show();
    return app.exec();
}
