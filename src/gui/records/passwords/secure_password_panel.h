#pragma once

// The password panel belongs to the locked-page kit; this name stays for code that looks for it
// beside the vault.
#include "gui/records/locked_page/secure_password_panel.h"
