#include "alarmcourse/Unit2.h"

#include "alarmcourse/Cp1251Validator.h"
#include "alarmcourse/LabLook.h"
#include "common/qtapp/ErrorBox.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TForm2* Form2 = nullptr;

namespace {

QLabel* AddLabel(QWidget* parent, const QString& caption, QPoint at) {
    auto* label = new QLabel(caption, parent);
    label->setFont(LabFont(16));
    label->adjustSize();
    label->move(at);
    return label;
}

QLineEdit* AddEdit(QWidget* parent, const QString& name, QPoint at) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setFont(LabFont(16));
    edit->setGeometry(at.x(), at.y(), 257, 28);
    edit->setValidator(new TCp1251Validator(edit));
    return edit;
}

QPushButton* AddButton(QWidget* parent, const QString& caption, QPoint at) {
    auto* button = new QPushButton(caption, parent);
    button->setGeometry(at.x(), at.y(), 75, 25);
    // Not auto-default: the dialog would otherwise make the first such button
    // its default when shown. Enter on a focused button is handled by the dialog.
    button->setAutoDefault(false);
    return button;
}

} // namespace

TForm2::TForm2(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Идентификация"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setFixedSize(359, 175);
    SetLabBackground(this);
    setFont(LabFont(11));

    Label1 = AddLabel(this, QStringLiteral("Фамилия"), {8, 16});
    Label2 = AddLabel(this, QStringLiteral("Имя"), {8, 56});
    Label3 = AddLabel(this, QStringLiteral("Группа"), {8, 96});
    Edit1 = AddEdit(this, QStringLiteral("Edit1"), {88, 8});
    Edit2 = AddEdit(this, QStringLiteral("Edit2"), {88, 48});
    Edit3 = AddEdit(this, QStringLiteral("Edit3"), {88, 88});
    Button1 = AddButton(this, QStringLiteral("Ok"), {56, 136});
    Button2 = AddButton(this, QStringLiteral("Отмена"), {224, 136});
    Button1->setEnabled(false);
    // Each field is named by its caption, as a screen reader says it.
    Label1->setBuddy(Edit1);
    Label2->setBuddy(Edit2);
    Label3->setBuddy(Edit3);
    setTabOrder(Edit1, Edit2);
    setTabOrder(Edit2, Edit3);
    setTabOrder(Edit3, Button1);
    setTabOrder(Button1, Button2);

    for (QLineEdit* edit : {Edit1, Edit2, Edit3}) {
        connect(edit, &QLineEdit::textChanged, this, &TForm2::Edit1Change);
    }
    // The dialog holds the lab until it is answered: minimised by a window manager, it
    // comes back at once rather than leave the lab blocked with no dialog in sight.
    course::qtapp::KeepFromMinimising(this);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
}

void TForm2::Edit1Change() {
    Button1->setEnabled(!Edit1->text().isEmpty() && !Edit2->text().isEmpty() &&
                        !Edit3->text().isEmpty());
}

// Neither button is the default or the cancel button: Esc does nothing, and
// Enter acts only on a button that has the focus.
void TForm2::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (auto* button = qobject_cast<QPushButton*>(focusWidget());
            button && button->isEnabled()) {
            button->click();
        }
        event->accept();
        return;
    case Qt::Key_Escape:
        event->accept();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}
