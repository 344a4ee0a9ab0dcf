#pragma once
// Answers the message boxes of the program under test: a timer finds the active box,
// notes what it says and presses the chosen button, so that exec() returns.

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QTimer>

#include <functional>

struct TSeenBox {
    QString Title;
    QString Text;
    QMessageBox::Icon Icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons Buttons;
    QMessageBox::StandardButton Default = QMessageBox::NoButton;
    QMessageBox::StandardButton Escape = QMessageBox::NoButton;
    // Whether the box stays on top: the windows it comes over stay on top themselves.
    bool OnTop = false;
};

class TBoxDriver : public QObject {
public:
    // answer: the button pressed in every box; Escape presses the box's escape button.
    explicit TBoxDriver(QMessageBox::StandardButton answer = QMessageBox::Ok) : Answer(answer) {
        Poll.setInterval(5);
        connect(&Poll, &QTimer::timeout, this, &TBoxDriver::Look);
        Poll.start();
    }

    QList<TSeenBox> Seen;
    QStringList Texts() const {
        QStringList texts;
        for (const TSeenBox& box : Seen) {
            texts << box.Text;
        }
        return texts;
    }
    std::function<void()> OnBox; // called when a box is seen, before it is answered
    bool PressEscape = false;

private:
    void Look() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible()) {
            return;
        }
        TSeenBox seen{box->windowTitle(),
                      box->text(),
                      box->icon(),
                      box->standardButtons(),
                      box->standardButton(box->defaultButton()),
                      box->standardButton(box->escapeButton()),
                      box->windowFlags().testFlag(Qt::WindowStaysOnTopHint)};
        Seen << seen;
        if (OnBox) {
            OnBox();
        }
        if (PressEscape) {
            box->reject();
            return;
        }
        if (QAbstractButton* button = box->button(Answer)) {
            button->click();
        } else {
            box->reject();
        }
    }

    QMessageBox::StandardButton Answer;
    QTimer Poll;
};
