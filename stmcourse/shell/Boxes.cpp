#include "stmcourse/shell/Boxes.h"

#include "common/qtapp/ErrorBox.h"

namespace shell {

void ShowApplicationError(const QString& text) {
    course::qtapp::ShowErrorBox(nullptr, text);
}

void ShowVerdict(const QString& text) {
    course::qtapp::ShowMessageBox(nullptr, text);
}

} // namespace shell
