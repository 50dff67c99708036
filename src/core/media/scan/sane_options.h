#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <sane/sane.h>

namespace norvane::media {

// Sets the option called `name` of an open device. A value the device does not offer becomes the
// nearest it does (a resolution between two steps, "24bit Color" for "Color"); an option the
// device lacks, one it has switched off, or a choice with nothing like the value on offer, is
// left alone and counts as done. False with `error`
// only when the device refused a value it offers.
bool setSaneOption(SANE_Handle handle, const QByteArray& name, const QVariant& value,
                   QString* error);

} // namespace norvane::media
