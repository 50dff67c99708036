/*
 * Defines the default destructor of the abstract ShellContext interface out of line.
 */
#include "gui/shell/shell_context.h"

namespace norvane::gui {

ShellContext::~ShellContext() = default;

} // namespace norvane::gui
