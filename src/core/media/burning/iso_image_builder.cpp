/*
 * Builds an ISO image with libisofs in three calls made in order: importSource() creates the image
 * and adds a folder tree or a single file, prepare() checks that every regular file recorded
 * during import can still be read, and startWriting() hands the image to libisofs' writer as a
 * burn_source. During a folder import libisofs calls reportImport() for each entry; it finds the
 * builder again through the data attached to the image, records regular files in m_files and
 * reports their names. Every report checks the shared cancel flag, and a set flag stops the import
 * or check.
 */
#include "media/burning/iso_image_builder.h"

#include "media/burning/burn_library.h"
#include "media/burning/burn_texts.h"
#include "media/burning/volume_name.h"

#include <QFileInfo>
#include <cstdint>
#include <cstdlib>
#include <libisofs/libisofs.h> // needs <cstdint> first
#include <sys/stat.h>
#include <unistd.h>

namespace norvane::media {

namespace {

// Joins the caller's text with libisofs' message for the error code before passing it through
// BurnLibrary::takeMessage().
QString isoError(int code, const QString& what) {
    return BurnLibrary::takeMessage(what + QStringLiteral(": ") +
                                    QString::fromLocal8Bit(iso_error_to_msg(code)));
}

// The last path component, decoded from local bytes: "/music/a.mp3" gives "a.mp3", and a path
// without a slash gives itself because lastIndexOf() returns -1.
QString displayName(const QByteArray& path) {
    return QFile::decodeName(path.mid(path.lastIndexOf('/') + 1));
}

} // namespace

IsoImageBuilder::IsoImageBuilder(const BurnProgressSink& sink, const CancelFlag& cancel)
    : m_sink(sink), m_cancel(cancel) {}

IsoImageBuilder::~IsoImageBuilder() {
    if (m_image)
        iso_image_unref(m_image);
}

// False means the cancel flag is set; callers turn that into a cancelled result or a libisofs
// abort.
bool IsoImageBuilder::report(const char* prefix, const QString& name) {
    if (m_sink)
        m_sink({QString::fromLatin1(prefix) + name});
    return !m_cancel.load();
}

// Returning 1 lets libisofs go on; -1 makes it stop the import, which happens only when the cancel
// flag is set.
int IsoImageBuilder::reportImport(IsoImage* image, IsoFileSource* source) {
    // This pointer was attached in importSource() before the callback was installed.
    auto* self = static_cast<IsoImageBuilder*>(iso_image_get_attached_data(image));
    struct stat info {};
    if (iso_file_source_lstat(source, &info) < 0)
        return 1; // libisofs itself reports what it cannot read
    char* path = iso_file_source_get_path(source);
    // Kept as bytes: a name that is not valid UTF-8 must still be found again.
    const QByteArray localPath(path);
    // libisofs hands over a malloc'd copy of the path, which is freed once it has been copied into
    // the QByteArray.
    std::free(path);
    // Only regular files are checked later; folders and other entries are reported but not
    // recorded.
    if (S_ISREG(info.st_mode))
        self->m_files.append(localPath);
    return self->report(burn_text::importing, displayName(localPath)) ? 1 : -1;
}

BurnResult IsoImageBuilder::importSource(const QString& source, const QString& volumeId) {
    const QFileInfo info(source);
    if (!info.exists())
        return BurnResult::failed(QStringLiteral("The source %1 does not exist.").arg(source));
    const QByteArray volume = isoVolumeId(volumeId).toUtf8();
    // The volume name is first cut and cleaned by isoVolumeId(), so libisofs gets at most 32
    // printable ASCII characters.
    int ret = iso_image_new(volume.constData(), &m_image);
    if (ret < 0)
        return BurnResult::failed(isoError(ret, QStringLiteral("Cannot create the image")));
    iso_image_set_application_id(m_image, "NORVANE ORGANIZER");
    iso_tree_set_follow_symlinks(m_image, 0);
    iso_tree_set_ignore_special(m_image, 1);
    // Attaching must come before the callback is set, as reportImport() finds the builder only
    // through this data.
    iso_image_attach_data(m_image, this, nullptr);
    iso_tree_set_report_callback(m_image, &IsoImageBuilder::reportImport);
    const QByteArray path = QFile::encodeName(info.absoluteFilePath());
    IsoDir* root = iso_image_get_root(m_image);
    if (info.isDir()) {
        ret = iso_tree_add_dir_rec(m_image, root, path.constData());
    } else {
        // A single file is recorded and reported here rather than in reportImport(), and a cancel
        // before it is added turns into ISO_CANCELED.
        m_files.append(QFile::encodeName(info.absoluteFilePath()));
        ret = report(burn_text::importing, info.fileName())
                  ? iso_tree_add_node(m_image, root, path.constData(), nullptr)
                  : int(ISO_CANCELED);
    }
    // Checked before the error code: a cancel during a folder import makes libisofs fail, and that
    // must read as cancelled, not as a failure.
    if (m_cancel.load())
        return BurnResult::cancelled();
    if (ret < 0)
        return BurnResult::failed(isoError(ret, QStringLiteral("Cannot add %1").arg(source)));
    return BurnResult::done();
}

BurnResult IsoImageBuilder::prepare() {
    // Each file is reported before it is checked, so a cancel takes effect between any two files.
    for (const QByteArray& file : std::as_const(m_files)) {
        if (!report(burn_text::preparingImage, displayName(file)))
            return BurnResult::cancelled();
        if (::access(file.constData(), R_OK) != 0)
            return BurnResult::failed(
                QStringLiteral("Cannot read %1").arg(QFile::decodeName(file)));
    }
    // A folder with no regular files still reports once, so the cancel flag is honoured even then.
    if (m_files.isEmpty() && !report(burn_text::preparingImage, QString()))
        return BurnResult::cancelled();
    return BurnResult::done();
}

burn_source* IsoImageBuilder::startWriting(int startBlock, QString* error) {
    IsoWriteOpts* opts = nullptr;
    int ret = iso_write_opts_new(&opts, 1); // Rock Ridge, ISO level 3: files over 4 GiB allowed
    if (ret < 0) {
        *error = isoError(ret, QStringLiteral("Cannot set up the image"));
        return nullptr;
    }
    iso_write_opts_set_joliet(opts, 1);
    // 103 characters instead of 64: long movie titles stay whole where Joliet is read.
    iso_write_opts_set_joliet_long_names(opts, 1);
    iso_write_opts_set_iso_level(opts, 3);
    iso_write_opts_set_relaxed_vol_atts(opts, 1);
    // The disc goes to other machines: the burner's own user and group ids mean nothing there.
    iso_write_opts_set_replace_mode(opts, 0, 0, 1, 1);
    iso_write_opts_set_output_charset(opts, "UTF-8");
    // With a start block other than 0 the image's addresses are laid out for a later session on
    // the disc.
    iso_write_opts_set_ms_block(opts, uint32_t(startBlock));
    // libisofs' own ring buffer sits between its writer thread and libburn's: 8 MiB.
    iso_write_opts_set_fifo_size(opts, 4096);
    burn_source* source = nullptr;
    ret = iso_image_create_burn_source(m_image, opts, &source);
    // The options are freed whether or not the source was built; the source does not depend on
    // them afterwards.
    iso_write_opts_free(opts);
    if (ret < 0) {
        *error = isoError(ret, QStringLiteral("Cannot build the image"));
        return nullptr;
    }
    return source;
}

} // namespace norvane::media
