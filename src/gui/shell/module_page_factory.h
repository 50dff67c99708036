#pragma once

class QWidget;

namespace norvane::gui {

class ShellContext;

// Builds one module page. The shell sets the page's object name and caption from its registry;
// the page registers its stored files, hooks and menus with the context while it is built.
using ModulePageFactory = QWidget* (*)(ShellContext& shell, QWidget* parent);

} // namespace norvane::gui
