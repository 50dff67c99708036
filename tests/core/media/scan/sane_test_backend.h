#pragma once

#include "support/test_files.h"

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace norvane::test {

// Points the scanner library at a configuration of its own that loads only the "test" backend:
// the virtual devices "test:0" and "test:1", no hardware, no network. The library remembers its
// configuration folder for the life of the process, so every test shares one folder and only
// its "dll.conf" changes; `backends` empty gives a library with no scanner at all.
class SaneTestBackend : public testing::Test {
protected:
    static QTemporaryDir& configFolder() {
        static QTemporaryDir folder;
        return folder;
    }
    void useBackends(const QByteArray& backends) {
        ASSERT_TRUE(configFolder().isValid());
        ASSERT_TRUE(writeFile(configFolder().filePath("dll.conf"), backends));
        qputenv("SANE_CONFIG_DIR", configFolder().path().toUtf8());
    }
    void SetUp() override { useBackends("test\n"); }

    // The same page as the library's own command-line front end scans it, as a picture ("pnm"
    // or "png": scanimage writes padded lines skewed into PNM, and cannot write PNG of a page
    // of unknown length or in three passes).
    // scanimage has been seen to stall now and then on a run that normally takes milliseconds;
    // a stalled run is ended and tried once more rather than failing the comparison.
    static QImage scanimage(const QStringList& arguments, const QString& format) {
        const QString out = configFolder().filePath("reference." + format);
        for (int attempt = 0; attempt < 2; ++attempt) {
            QProcess process;
            process.setStandardOutputFile(out);
            process.setStandardErrorFile(QProcess::nullDevice());
            process.start(QStringLiteral("scanimage"),
                          QStringList{QStringLiteral("-d"), QStringLiteral("test:0"),
                                      QStringLiteral("--format=") + format} +
                              arguments);
            if (process.waitForFinished(20000))
                break;
            process.kill();
            process.waitForFinished();
        }
        return QImage(out);
    }
};

} // namespace norvane::test
