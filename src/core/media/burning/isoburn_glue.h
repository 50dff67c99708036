#pragma once

// libisoburn's header cannot be included from C++ beside libburn's (both declare the same types,
// one of them inside a namespace), so the few calls we need from it live in isoburn_glue.c.
// Drives cross this boundary as opaque pointers to libburn's struct burn_drive.

#ifdef __cplusplus
extern "C" {
#endif

// Starts libisoburn, libisofs and libburn together once per process, routes all three message
// queues into libburn's, and makes file names UTF-8. Returns 1 on success; else `message` says why.
int norvane_burn_libraries_start(char message[1024]);

// Grabs a drive through libisoburn, which can also blank media libburn alone refuses (a file-backed
// "stdio:" drive). Returns 1 and the drive, 0 when no such drive exists, <0 on other errors.
int norvane_isoburn_grab(const char* address, void** drive, void** infos);
// Starts blanking (fast != 0: quick blank). Progress is read with burn_drive_get_status().
void norvane_isoburn_erase(void* drive, int fast);
void norvane_isoburn_release(void* drive, void* infos, int eject);

#ifdef __cplusplus
}
#endif
