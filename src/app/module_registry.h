#pragma once

#include "gui/shell/module_page_factory.h"

#include <QString>
#include <QVector>

namespace norvane::app {

// One module page of the main window's page control: its index, object name, caption and the
// factory that builds it (null while the module has no page of its own yet).
struct ModulePageEntry {
    int index;
    const char* objectName;
    const char* caption;
    gui::ModulePageFactory factory;
};

// Every module page, in page-control order. Adding a module touches one line here.
const QVector<ModulePageEntry>& modulePages();

} // namespace norvane::app
