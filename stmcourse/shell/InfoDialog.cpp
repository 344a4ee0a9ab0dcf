#include "stmcourse/shell/InfoDialog.h"

#include "common/qtapp/ErrorBox.h"
#include "stmcourse/shell/CloseOnMinimise.h"
#include "stmcourse/shell/Look.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QShortcut>

TInfoDialog::TInfoDialog(const QString& objectName, const QString& caption, QSize clientSize,
                         QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint) {
    setObjectName(objectName);
    setWindowTitle(caption);
    setFixedSize(clientSize);
    setFont(shell::TimesFont(11, shell::fsPlain));
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    CloseOnMinimise(this);
}

void TInfoDialog::FormClose() {
    emit mainWindowWanted();
}

void TInfoDialog::closeEvent(QCloseEvent* event) {
    course::qtapp::GuardAction(nullptr, [this] { FormClose(); });
    event->accept();
}

void TInfoDialog::showEvent(QShowEvent* event) {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
    QWidget::showEvent(event);
}

QLabel* TInfoDialog::AddLabel(const QString& name, const QString& text, QPoint at,
                              const QFont& font, const QColor& color, QSize size) {
    QLabel* label = shell::MakeUnsizedLabel(this, name, text, at, font, color);
    if (!size.isEmpty()) {
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->resize(size);
    }
    return label;
}

QFrame* TInfoDialog::AddBevel(const QString& name, const QRect& place, int shape,
                              QFrame::Shadow shadow) {
    auto* bevel = new QFrame(this);
    bevel->setObjectName(name);
    bevel->setFrameStyle(shape | shadow);
    bevel->setGeometry(place);
    bevel->setAttribute(Qt::WA_TransparentForMouseEvents);
    return bevel;
}
