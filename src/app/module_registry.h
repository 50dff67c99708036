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

// A window created (hidden) when the program starts, beside the main window. The factory gets the
// main window as parent and returns a top-level window; null gives an empty window with the
// caption until the module brings its own.
struct SecondaryWindowEntry {
    const char* objectName;
    const char* caption;
    gui::ModulePageFactory factory;
};

// The windows created at start, in creation order.
const QVector<SecondaryWindowEntry>& secondaryWindows();

} // namespace norvane::app
