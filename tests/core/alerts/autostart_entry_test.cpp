/*
 * Tests the autostart entry against a throwaway configuration folder: the fixture points
 * XDG_CONFIG_HOME at a fresh temporary directory before each test and puts the saved value back
 * afterwards, so every entry lands there and not in the user's real settings. The cases cover
 * writing and removing the desktop file, reading a Hidden=true file as switched off, reporting a
 * folder that cannot be made, and quoting program paths for the Exec line.
 */
#include "alerts/autostart_entry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using norvane::alerts::AutostartEntry;

namespace {

class AutostartEntryTest : public ::testing::Test {
protected:
    void SetUp() override {
        // If the temporary folder could not be made, the test stops here, before the environment
        // is touched.
        ASSERT_TRUE(m_config.isValid());
        m_saved = qgetenv("XDG_CONFIG_HOME");
        // Every path the entry computes is read from this variable, so it must be set before any
        // entry is built.
        qputenv("XDG_CONFIG_HOME", m_config.path().toUtf8());
    }
    void TearDown() override { qputenv("XDG_CONFIG_HOME", m_saved); }

    QTemporaryDir m_config;
    QByteArray m_saved;
};

TEST_F(AutostartEntryTest, WrittenAndRemovedInTheConfigFolder) {
    const AutostartEntry entry(QStringLiteral("/opt/norvane/bin/organizer"));
    // The file name is fixed and does not follow the program path given to the constructor.
    EXPECT_EQ(entry.path(),
              m_config.path() + QStringLiteral("/autostart/norvane-organizer.desktop"));
    EXPECT_FALSE(entry.isEnabled());
    // No test step makes the autostart folder here, so enable has to create it itself.
    ASSERT_TRUE(entry.enable());
    EXPECT_TRUE(entry.isEnabled());
    QFile file(entry.path());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    // Streaming the text prints the whole file when the check fails.
    EXPECT_TRUE(text.startsWith(QStringLiteral("[Desktop Entry]\n"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("\nType=Application\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("\nExec=/opt/norvane/bin/organizer\n")));
    file.close();
    ASSERT_TRUE(entry.disable());
    EXPECT_FALSE(QFile::exists(entry.path()));
    EXPECT_FALSE(entry.isEnabled());
    // Removing a file that is already gone still reports success, so a second disable is harmless.
    EXPECT_TRUE(entry.disable()); // already gone
}

TEST_F(AutostartEntryTest, HiddenEntryCountsAsOff) {
    const AutostartEntry entry(QStringLiteral("/usr/bin/organizer"));
    // The folder is made by hand because this test writes the file itself instead of calling
    // enable.
    QDir().mkpath(AutostartEntry::autostartFolder());
    QFile file(entry.path());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Desktop Entry]\nType=Application\nExec=organizer\nHidden=true\n");
    file.close();
    // The file exists, yet Hidden=true makes it count as off, so existence alone is not enough.
    EXPECT_FALSE(entry.isEnabled());
}

TEST_F(AutostartEntryTest, UnwritableFolderIsReported) {
    QFile blocker(m_config.path() + QStringLiteral("/autostart"));
    // A plain file named autostart stops the folder from being created, so enable must fail.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)); // a file where the folder belongs
    blocker.close();
    const auto result = AutostartEntry(QStringLiteral("/usr/bin/organizer")).enable();
    EXPECT_FALSE(result);
    // The failure carries a message that names the folder, and the stream shows it when the check
    // fails.
    EXPECT_TRUE(result.message.contains(QStringLiteral("autostart")))
        << result.message.toStdString();
}

// A plain path passes unchanged; a space adds double quotes; a percent sign is doubled even
// without quotes; inside quotes, a dollar sign or a double quote gets two backslashes in front,
// because both the desktop-entry string escapes and the Exec quoting each remove one.
TEST(AutostartExec, ArgumentsQuotedAsDesktopEntriesNeed) {
    const struct {
        const char* program;
        const char* exec;
    } cases[] = {
        {"/usr/bin/organizer", "/usr/bin/organizer"},
        {"/home/ann/My Apps/organizer", "\"/home/ann/My Apps/organizer\""},
        {"/opt/a$b/organizer", "\"/opt/a\\\\$b/organizer\""},
        {"/opt/100%/organizer", "/opt/100%%/organizer"},
        {"/opt/\"q\"/organizer", "\"/opt/\\\\\"q\\\\\"/organizer\""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AutostartEntry::execArgument(QString::fromUtf8(c.program)),
                  QString::fromUtf8(c.exec))
            << c.program;
}

} // namespace
