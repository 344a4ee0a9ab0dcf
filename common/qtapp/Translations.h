#pragma once
// Qt's own texts (the context menus of fields, the buttons of dialogs, the system's
// reasons of failed file operations) in Russian, from Qt's translations.

namespace course::qtapp {

// Call once, after the application object exists.
void InstallQtTranslations();

} // namespace course::qtapp
