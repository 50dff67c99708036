#pragma once

#include "media/burning/burn_types.h"

#include <QByteArray>
#include <QList>

struct Iso_Image;
struct iso_file_source;
struct burn_source;

namespace norvane::media {

// Builds the ISO 9660 image (with Rock Ridge and Joliet) of a folder's tree or of one file, telling
// the progress sink what it imports and prepares, and stopping when the cancel flag is set.
class IsoImageBuilder {
public:
    IsoImageBuilder(const BurnProgressSink& sink, const CancelFlag& cancel);
    ~IsoImageBuilder();
    IsoImageBuilder(const IsoImageBuilder&) = delete;
    IsoImageBuilder& operator=(const IsoImageBuilder&) = delete;

    // A folder gives its tree; a single file is put at the root.
    BurnResult importSource(const QString& source, const QString& volumeId);
    // Checks that every imported file can still be read before anything is written: a file lost
    // half-way would otherwise spoil a write-once disc.
    BurnResult prepare();
    // Starts libisofs' writer thread; the image begins at block `startBlock` of the disc.
    // The caller frees the source with burn_source_free().
    burn_source* startWriting(int startBlock, QString* error);


private:
    static int reportImport(Iso_Image* image, iso_file_source* source);
    bool report(const char* prefix, const QString& name);

    const BurnProgressSink& m_sink;
    const CancelFlag& m_cancel;
    Iso_Image* m_image = nullptr;
    QList<QByteArray> m_files; // local paths of the regular files imported
};

} // namespace norvane::media
