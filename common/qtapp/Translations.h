#pragma once
// Qt's own texts (the context menus of fields, the buttons of dialogs, the system's
// reasons of failed file operations) in Russian, from Qt's translations.

#include <initializer_list>

namespace course::qtapp {

// Loads and installs each of Qt's catalogues named ("qtbase"; "qtwebengine" for the
// browser's own texts, its context menu among them) in Russian, where installed.
// Call once, after the application object exists.
void InstallQtTranslations(std::initializer_list<const char*> catalogues = {"qtbase"});

} // namespace course::qtapp
