#include "isoburn_glue.h"

#include <stdint.h>
#include <stdio.h>

// The libraries' headers need the fixed-width types first, and libisoburn's needs the other two.
// clang-format off
#include <libburn/libburn.h>
#include <libisofs/libisofs.h>
#include <libisoburn/libisoburn.h>
// clang-format on

int norvane_burn_libraries_start(char message[1024]) {
    message[0] = 0;
    if (!isoburn_initialize(message, 0))
        return 0;
    if (!isoburn_is_compatible(isoburn_header_version_major, isoburn_header_version_minor,
                               isoburn_header_version_micro, 0)) {
        snprintf(message, 1024,
                 "The installed libisoburn is older than the one this program needs.");
        return 0;
    }
    /* One queue for all three libraries; we read it after a failure and print nothing ourselves. */
    burn_set_messenger(iso_get_messenger());
    burn_msgs_set_severities("SORRY", "NEVER", "burning: ");
    /* Qt hands us UTF-8 file names whatever the locale says. */
    iso_set_local_charset("UTF-8", 0);
    return 1;
}

int norvane_isoburn_grab(const char* address, void** drive, void** infos) {
    struct burn_drive_info* list = NULL;
    char adr[BURN_DRIVE_ADR_LEN];
    snprintf(adr, sizeof adr, "%s", address);
    int ret = isoburn_drive_scan_and_grab(&list, adr, 1);
    if (ret <= 0) {
        if (list)
            burn_drive_info_free(list);
        return ret;
    }
    *drive = list[0].drive;
    *infos = list;
    return 1;
}

void norvane_isoburn_erase(void* drive, int fast) {
    isoburn_disc_erase((struct burn_drive*)drive, fast);
}

void norvane_isoburn_release(void* drive, void* infos, int eject) {
    isoburn_drive_release((struct burn_drive*)drive, eject);
    burn_drive_info_free((struct burn_drive_info*)infos);
}
