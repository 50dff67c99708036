/*
 * Drives DiscBurner directly against "stdio:" image files in a temporary folder and checks the
 * results with external ISO readers. isoinfo reports the volume id and extensions, and xorriso
 * lists the Joliet tree and extracts the Rock Ridge tree, which treeDigest compares with the
 * source. StatusRecorder collects the statuses and time lines sent to the progress sink, and it
 * can call cancel from inside the sink to stop a burn at a chosen phase. After a cancel or a
 * failure, the tests grab the same drive with DriveGrab to show it was released. Blanking, volume
 * naming and drive listing are covered too.
 */
#include "iso_readback.h"
#include "media/burning/burn_texts.h"
#include "media/burning/disc_burner.h"
#include "media/burning/drive_grab.h"
#include "media/burning/volume_name.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

using namespace norvane::media;
using norvane::test::extractImage;
using norvane::test::isoVolumeIdOf;
using norvane::test::noiseBytes;
using norvane::test::runIsoTool;
using norvane::test::treeDigest;
using norvane::test::writeFile;

namespace {

// Every status a burn reported, in order, without repeats.
struct StatusRecorder {
    QStringList statuses;
    QStringList timeLines;
    std::function<void(const QString&)> onStatus;

    BurnProgressSink sink() {
        // The sink captures this, so the recorder must outlive the write or blank call it is
        // passed to.
        return [this](const BurnProgress& p) {
            // Empty statuses and repeats of the previous one are skipped. For example, "Writing
            // data", "Writing data", "Finalization" records two entries.
            if (!p.status.isEmpty() && (statuses.isEmpty() || statuses.last() != p.status)) {
                statuses.append(p.status);
                // onStatus runs inside the sink while write is still in progress, so a cancel
                // issued there hits a running burn.
                if (onStatus)
                    onStatus(p.status);
            }
            // Only reports that carry times add a line, formatted by timeText as the page shows
            // it.
            if (p.hasTimes())
                timeLines.append(timeText(p.elapsedSeconds, p.estimatedSeconds));
        };
    }
    int indexOf(const QString& prefix) const {
        // Returns the first status starting with prefix, or -1, so order checks can compare
        // indices.
        for (int i = 0; i < statuses.size(); ++i)
            if (statuses[i].startsWith(prefix))
                return i;
        return -1;
    }
};

class DiscBurnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        m_source = m_dir.filePath(QStringLiteral("source"));
        // Nested folders, a name beyond ASCII, an empty file, and files of a few sectors.
        ASSERT_TRUE(writeFile(m_source + "/movie.mpg", noiseBytes(3 * 1024 * 1024 + 17, 1)));
        ASSERT_TRUE(writeFile(m_source + "/Extras/Making of.txt", "behind the scenes\n"));
        ASSERT_TRUE(
            writeFile(m_source + "/Extras/Bühne/Ärger über Öl – 東京.txt", noiseBytes(5000, 2)));
        // An empty file at the end of a chain of folders that hold nothing else checks that both
        // survive the round trip.
        ASSERT_TRUE(writeFile(m_source + "/Extras/Bühne/deep/er/empty.dat", {}));
        // treeDigest includes hidden files, so this dot file must come back from the image too.
        ASSERT_TRUE(writeFile(m_source + "/.hidden", "dot file"));
        ASSERT_TRUE(writeFile(m_source + "/" + longName(), "long"));
    }

    // A title longer than Joliet's usual 64 characters.
    static QString longName() {
        return QStringLiteral(
            "The Lord of the Rings - The Fellowship of the Ring (Extended Edition) "
            "Disc 1.mkv");
    }

    QString drive(const QString& name) const {
        // The "stdio:" prefix makes the drive a plain file at that path inside m_dir.
        return QStringLiteral("stdio:") + m_dir.filePath(name);
    }

    WriteRequest request(const QString& image, const QString& source, const QString& volume) const {
        return {drive(image), source, volume, true};
    }

    QTemporaryDir m_dir;
    QString m_source;
};

TEST_F(DiscBurnerTest, FolderReadsBackByteForByte) {
    DiscBurner burner;
    StatusRecorder recorder;
    const BurnResult result =
        burner.write(request("folder.iso", m_source, "My Movies"), recorder.sink());
    // On failure the burner's message is printed with the assertion.
    ASSERT_TRUE(result.ok()) << qPrintable(result.message);
    EXPECT_EQ(result.message, "Burning Done");
    const QString image = m_dir.filePath("folder.iso");
    EXPECT_EQ(isoVolumeIdOf(image), "My Movies");
    const QString info = runIsoTool("isoinfo", {"-d", "-i", image});
    // isoinfo must find both Rock Ridge and Joliet in the image.
    EXPECT_TRUE(info.contains("Rock Ridge signatures")) << qPrintable(info);
    EXPECT_TRUE(info.contains("Joliet")) << qPrintable(info);
    // Without Rock Ridge, xorriso reads the Joliet tree, which other systems show.
    const QString joliet =
        runIsoTool("xorriso", {"-read_fs", "norock", "-indev", image, "-find", "/"});
    EXPECT_TRUE(joliet.contains("'/Extras/Bühne/Ärger über Öl – 東京.txt'")) << qPrintable(joliet);
    EXPECT_TRUE(joliet.contains("'/" + longName() + "'")) << qPrintable(joliet);
    const QString out = m_dir.filePath("out");
    ASSERT_TRUE(extractImage(image, out));
    // Equal digests mean every file came back with the same relative path, size and SHA-256,
    // hidden and empty ones included.
    EXPECT_EQ(treeDigest(out), treeDigest(m_source));
    // treeDigest lists only files, so the folders above the empty file are checked separately.
    EXPECT_TRUE(QFileInfo(out + "/Extras/Bühne/deep/er").isDir());
}

TEST_F(DiscBurnerTest, SingleFileLandsAtTheRoot) {
    DiscBurner burner;
    const QString file = m_source + "/Extras/Bühne/Ärger über Öl – 東京.txt";
    // An empty sink {} is passed where progress is not checked.
    const BurnResult result = burner.write(request("file.iso", file, "Single"), {});
    ASSERT_TRUE(result.ok()) << qPrintable(result.message);
    const QString out = m_dir.filePath("out");
    ASSERT_TRUE(extractImage(m_dir.filePath("file.iso"), out));
    const QMap<QString, QString> tree = treeDigest(out);
    // Only the file's own name appears at the image root, without its source folders.
    ASSERT_EQ(tree.keys(), QStringList{"Ärger über Öl – 東京.txt"});
    // The source digest is taken over the file's parent folder and looked up by file name, so the
    // two sides compare the same bytes.
    EXPECT_EQ(tree.first(), treeDigest(QFileInfo(file).path()).value(QFileInfo(file).fileName()));
}

TEST_F(DiscBurnerTest, LongOrForeignVolumeNameIsWrittenAsAnnounced) {
    DiscBurner burner;
    const QString typed = "Summer holiday in Zürich and Genève, 2026 edition";
    ASSERT_TRUE(burner.write(request("volume.iso", m_source, typed), {}).ok());
    // The image's volume id equals what isoVolumeId shows beforehand. The typed name is longer
    // than kVolumeIdLength, so the result is cut to exactly that length.
    EXPECT_EQ(isoVolumeIdOf(m_dir.filePath("volume.iso")), isoVolumeId(typed));
    EXPECT_EQ(isoVolumeId(typed).size(), kVolumeIdLength);
}

TEST_F(DiscBurnerTest, StatusTextsComeInTheirOrder) {
    DiscBurner burner;
    StatusRecorder recorder;
    ASSERT_TRUE(burner.write(request("status.iso", m_source, "Status"), recorder.sink()).ok());
    const QStringList& s = recorder.statuses;
    ASSERT_FALSE(s.isEmpty());
    EXPECT_EQ(s.first(), "Preparing to Burn DVD");
    EXPECT_TRUE(s.contains("Importing movie.mpg")) << qPrintable(s.join('|'));
    EXPECT_TRUE(s.contains("Importing Ärger über Öl – 東京.txt")) << qPrintable(s.join('|'));
    EXPECT_TRUE(s.contains("Preparing image movie.mpg")) << qPrintable(s.join('|'));
    const int importing = recorder.indexOf("Importing ");
    const int preparing = recorder.indexOf("Preparing image ");
    const int validating = recorder.indexOf("Validating media");
    // 0 < importing requires an import status to be found and to come after "Preparing to Burn
    // DVD", which is at index 0.
    EXPECT_LT(0, importing);
    EXPECT_LT(importing, preparing);
    EXPECT_LT(preparing, validating);
    EXPECT_EQ(s.last(), "Completed");
    // Between "Validating media" and the final "Completed", only the three writer phases may
    // appear.
    for (int i = validating + 1; i + 1 < s.size(); ++i)
        EXPECT_TRUE(s[i] == "Intializing hardware" || s[i] == "Writing data" ||
                    s[i] == "Finalization")
            << qPrintable(s.join('|'));
    ASSERT_FALSE(recorder.timeLines.isEmpty());
    EXPECT_TRUE(recorder.timeLines.last().startsWith("Elapsed time: "));
}

// Parameterised with the status prefix at which to cancel, and reuses DiscBurnerTest's source
// tree.
class CancelTest : public DiscBurnerTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(CancelTest, CancelLeavesTheDriveFree) {
    DiscBurner burner;
    StatusRecorder recorder;
    const QString at = QString::fromUtf8(GetParam());
    recorder.onStatus = [&](const QString& status) {
        if (status.startsWith(at))
            burner.cancel();
    };
    const BurnResult result =
        burner.write(request("cancel.iso", m_source, "Cancel"), recorder.sink());
    EXPECT_EQ(result.outcome, BurnResult::Outcome::Cancelled) << qPrintable(result.message);
    EXPECT_FALSE(recorder.statuses.contains("Completed"));
    // Size 0 means nothing was written; QFileInfo also reports 0 when the file does not exist.
    EXPECT_EQ(QFileInfo(m_dir.filePath("cancel.iso")).size(), 0);
    DriveGrab again;
    QString error;
    // Grabbing the same drive succeeds here only if the cancelled burn let it go.
    EXPECT_TRUE(again.grab(drive("cancel.iso"), &error)) << qPrintable(error);
    again.release();
    // The burner itself is ready for the next burn.
    EXPECT_TRUE(burner.write(request("cancel.iso", m_source, "Again"), {}).ok());
}

// One run cancels during import and one during image preparation.
INSTANTIATE_TEST_SUITE_P(Phases, CancelTest, ::testing::Values("Importing ", "Preparing image "));

TEST_F(DiscBurnerTest, CancelWhileWritingStopsTheWriterAndFreesTheDrive) {
    // The 48 MiB file gives the check below a bound: a finished image would be larger than this
    // file alone.
    ASSERT_TRUE(writeFile(m_source + "/big.vob", noiseBytes(48 * 1024 * 1024, 3)));
    DiscBurner burner;
    StatusRecorder recorder;
    recorder.onStatus = [&](const QString& status) {
        // Cancels as soon as the writer reports hardware setup or writing.
        if (status == "Intializing hardware" || status == "Writing data")
            burner.cancel();
    };
    const BurnResult result =
        burner.write(request("written.iso", m_source, "Cancel"), recorder.sink());
    EXPECT_EQ(result.outcome, BurnResult::Outcome::Cancelled) << qPrintable(result.message);
    EXPECT_FALSE(recorder.statuses.contains("Completed"))
        << qPrintable(recorder.statuses.join('|'));
    // An image smaller than the big file's 48 MiB shows the writer stopped before all data went
    // out.
    EXPECT_LT(QFileInfo(m_dir.filePath("written.iso")).size(), 48 * 1024 * 1024);
    DriveGrab again;
    QString error;
    EXPECT_TRUE(again.grab(drive("written.iso"), &error)) << qPrintable(error);
}

TEST_F(DiscBurnerTest, MissingSourceIsRefusedBeforeWriting) {
    DiscBurner burner;
    const BurnResult result =
        burner.write(request("missing.iso", m_dir.filePath("gone"), "Gone"), {});
    EXPECT_EQ(result.outcome, BurnResult::Outcome::Failed);
    EXPECT_TRUE(result.message.contains("does not exist")) << qPrintable(result.message);
    // The image file does not even exist, so the source was refused before the drive was written.
    EXPECT_FALSE(QFileInfo::exists(m_dir.filePath("missing.iso")));
    DriveGrab again;
    QString error;
    EXPECT_TRUE(again.grab(drive("missing.iso"), &error)) << qPrintable(error);
}

TEST_F(DiscBurnerTest, UnusableDriveGivesTheLibrarysMessage) {
    DiscBurner burner;
    const BurnResult result = burner.write(
        {QStringLiteral("stdio:") + m_dir.filePath("no/such/folder/x.iso"), m_source, "X", true},
        {});
    EXPECT_EQ(result.outcome, BurnResult::Outcome::Failed);
    EXPECT_FALSE(result.message.isEmpty());
    // Only a failure with some message other than the success text is required.
    EXPECT_NE(result.message, "Burning Done");
}

TEST_F(DiscBurnerTest, BlankReportsProgressAndTheDiscTakesANewBurn) {
    DiscBurner burner;
    const BurnResult first = burner.write(request("rw.iso", m_source, "First"), {});
    ASSERT_TRUE(first.ok()) << qPrintable(first.message);
    // Blanks the written image twice, fast (false) and then full (true). Each run must report
    // "Erasing Media" first and end with a time line showing 0 s remaining.
    for (const bool full : {false, true}) {
        StatusRecorder recorder;
        const BurnResult result = burner.blank({drive("rw.iso"), full}, recorder.sink());
        ASSERT_TRUE(result.ok()) << qPrintable(result.message);
        EXPECT_EQ(recorder.statuses.value(0), "Erasing Media");
        ASSERT_FALSE(recorder.timeLines.isEmpty());
        EXPECT_TRUE(recorder.timeLines.last().endsWith("Remaining time: 0 s"))
            << qPrintable(recorder.timeLines.last());
    }
    // After blanking, isoinfo finds no volume id, so the helper's fallback text is returned.
    EXPECT_EQ(isoVolumeIdOf(m_dir.filePath("rw.iso")), "<no volume id>");
    const BurnResult again = burner.write(request("rw.iso", m_source, "Second"), {});
    ASSERT_TRUE(again.ok()) << qPrintable(again.message);
    // A new burn on the blanked image succeeds and carries the new volume id.
    EXPECT_EQ(isoVolumeIdOf(m_dir.filePath("rw.iso")), "Second");
}

TEST(DriveList, NoRecorderGivesAnEmptyList) {
    // Skipped when /dev has sr* or cdrom* entries, since a real drive would then be listed.
    if (!QDir("/dev").entryList({"sr*", "cdrom*"}, QDir::System).isEmpty())
        GTEST_SKIP() << "this machine has an optical drive";
    QString error;
    EXPECT_TRUE(DiscBurner::listDrives(&error).isEmpty());
    EXPECT_TRUE(error.isEmpty()) << qPrintable(error);
}

} // namespace
