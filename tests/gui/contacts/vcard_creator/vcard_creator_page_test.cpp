/*
 * Drives the vCard creator page through its named controls and checks three things. Saving writes
 * a card into the "vCard" folder and reloads the form from that file. Saving over an existing card
 * first asks, and a cancelled save does nothing. Opening a card fills the form, and a file that
 * cannot be read leaves the form as it was. The save and open dialogs are replaced by hooks that
 * record the folder each dialog was offered and return a fixed path; each hook is cleared right
 * after its click, so later clicks get no answer from it. Messages the page shows are collected by
 * the MessageLog and read back through messages().
 */
#include "gui/contacts/vcard_creator/vcard_creator_page.h"
#include "gui/widgets/file_dialogs.h"
#include "support/page_harness.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

using namespace norvane;

class VCardCreatorPageTest : public QObject, public test::PageHarness {
    Q_OBJECT
private:
    gui::VCardCreatorPage* m_page = nullptr;
    // Cleared in init; each hooked dialog appends the folder it was started in.
    QStringList m_dialogFolders;

    // find, edit and click search only under this page.
    QWidget* searchRoot() const override { return m_page; }

    QString cardFolder() const { return path("vCard"); }
    // The hook returns chosen as the user's pick. An empty string acts as a cancelled dialog.
    void save(const QString& chosen) {
        gui::setSaveFileHookForTests(
            [this, chosen](const QString&, const QString& folder, const QString&) {
                m_dialogFolders.append(folder);
                return chosen;
            });
        click("AdvGlowv3");
        gui::setSaveFileHookForTests({});
    }
    void open(const QString& file) {
        gui::setOpenFileHookForTests(
            [this, file](const QString&, const QString& folder, const QString&) {
                m_dialogFolders.append(folder);
                return file;
            });
        click("AdvGlowButton10v2");
        gui::setOpenFileHookForTests({});
    }
    // Returns an empty array when the file cannot be opened, so a missing file never equals
    // expected content.
    static QByteArray bytes(const QString& file) {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QComboBox* combo(const char* name) const { return find<QComboBox>(name); }
    QCheckBox* box(const char* name) const { return find<QCheckBox>(name); }

private Q_SLOTS:
    void init() {
        startHarness({"vCard"});
        // Installed before the page is built and uninstalled in cleanup.
        test::MessageLog::install();
        m_dialogFolders.clear();
        m_page = new gui::VCardCreatorPage(*m_shell, m_main.get());
    }
    void cleanup() {
        test::MessageLog::uninstall();
        stopHarness();
    }

    void saveWritesTheFormAndShowsWhatWasStored() {
        // Both e-mail type lists start with no selection; the two lists hold 13 and 17 entries.
        QCOMPARE(combo("Email1ComboBox")->currentIndex(), -1);
        QCOMPARE(combo("Email1ComboBox")->count(), 13);
        QCOMPARE(combo("Email2ComboBox")->count(), 17);
        edit("FormattedNameEdit")->setText("Ann Lee");
        edit("FamilyNameEdit")->setText("Lee");
        edit("Street2Edit")->setText("2 Side Rd"); // address 2 alone
        box("Work2CheckBox")->setChecked(true);
        edit("PhoneNumber2Edit")->setText("555");
        box("Phone2CellCheckBox")->setChecked(true);
        box("Phone2PrefCheckBox")->setChecked(true);
        edit("Email1Edit")->setText("ann@example.org");
        combo("Email1ComboBox")->setCurrentText("POP");
        edit("Email2Edit")->setText("ann@telex");
        combo("Email2ComboBox")->setCurrentText("Telex");
        find<QPlainTextEdit>("CommentsMemo")->setPlainText("one\ntwo\n");
        edit("URL2Edit")->setText("https://lee.example");

        // The chosen path has no extension; the card appears as ann.vcf.
        save(m_dir->filePath("vCard/ann"));
        const QString file = cardFolder() + "/ann.vcf";
        // Exact bytes: every line ends in CRLF. The multi-line note continues on a line that
        // starts with spaces ("NOTE:one" then "  two"), and its final newline is dropped. The POP
        // choice is written as EMAIL;INTERNET and Telex as EMAIL;TLX, and the phone with both
        // boxes ticked becomes TEL;PREF;CELL.
        QCOMPARE(bytes(file), QByteArray("BEGIN:VCARD\r\nVERSION:1.2\r\nFN:Ann Lee\r\n"
                                         "N:Lee;;;;\r\nADR;WORK:;;2 Side Rd;;;;\r\n"
                                         "TEL;PREF;CELL:555\r\nEMAIL;INTERNET:ann@example.org\r\n"
                                         "EMAIL;TLX:ann@telex\r\nNOTE:one\r\n  two\r\n"
                                         "URL:https://lee.example\r\nEND:VCARD\r\n"));
        // Exactly one dialog was opened, and it started in the card folder.
        QCOMPARE(m_dialogFolders, QStringList{cardFolder()});
        QCOMPARE(messages(), QStringList());

        // The form now shows the file as it reads back.
        QCOMPARE(edit("Street1Edit")->text(), QString("2 Side Rd"));
        QVERIFY(box("Work1CheckBox")->isChecked());
        QCOMPARE(edit("Street2Edit")->text(), QString());
        QVERIFY(!box("Work2CheckBox")->isChecked());
        QCOMPARE(edit("PhoneNumber1Edit")->text(), QString("555"));
        QVERIFY(box("Phone1CellCheckBox")->isChecked() && box("Phone1PrefCheckBox")->isChecked());
        QCOMPARE(combo("Email1ComboBox")->currentText(), QString("Internet"));
        QCOMPARE(combo("Email2ComboBox")->currentText(), QString("Telex"));
        // The continued note line reads back joined with a space.
        QCOMPARE(find<QPlainTextEdit>("CommentsMemo")->toPlainText(), QString("one two"));
        QCOMPARE(edit("URL1Edit")->text(), QString("https://lee.example"));

        // "AdvGlowButton3AV1" resets text fields, the combo selection (-1) and the checkboxes.
        click("AdvGlowButton3AV1"); // New vCard
        QCOMPARE(edit("FormattedNameEdit")->text(), QString());
        QCOMPARE(combo("Email1ComboBox")->currentIndex(), -1);
        QVERIFY(!box("Phone1CellCheckBox")->isChecked());
        QCOMPARE(find<QPlainTextEdit>("CommentsMemo")->toPlainText(), QString());
    }

    void saveAddsTheExtensionOnceAndAsksBeforeReplacing() {
        edit("FormattedNameEdit")->setText("First");
        // A chosen name that already ends in .vcf gets no second extension.
        save(cardFolder() + "/bob.vcf");
        QVERIFY(QFile::exists(cardFolder() + "/bob.vcf"));
        QVERIFY(!QFile::exists(cardFolder() + "/bob.vcf.vcf"));
        const QByteArray first = bytes(cardFolder() + "/bob.vcf");

        edit("FormattedNameEdit")->setText("Second");
        // The MessageLog answer false declines the replace question, so the first card's bytes
        // stay as they were.
        test::MessageLog::install(false);
        save(cardFolder() + "/bob");
        QCOMPARE(messages().size(), 1);
        QVERIFY(messages().at(0).contains("bob.vcf already exists"));
        QCOMPARE(bytes(cardFolder() + "/bob.vcf"), first);

        // Answering true lets the same save replace the card with the new name.
        test::MessageLog::install(true);
        save(cardFolder() + "/bob");
        QVERIFY(bytes(cardFolder() + "/bob.vcf").contains("FN:Second\r\n"));

        save(QString()); // cancelled: nothing written, nothing asked
        // Two messages so far, the two replace questions; the cancelled save added none.
        QCOMPARE(messages().size(), 2);
    }

    void openFillsTheFormAndKeepsItWhenTheFileCannotBeRead() {
        const QString file = m_dir->filePath("in.vcf");
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The card uses bare LF line ends. N splits into five parts, so "PhD" lands in the suffix.
        // The seventh ADR part fills the country, and the intl and PARCEL flags tick their boxes.
        // X400 and AOL;INTERNET choose the two e-mail types. ORG's second part fills the unit. The
        // note "a;b" reads back with a line break in place of the semicolon.
        f.write("BEGIN:VCARD\nN:Berg;Anna;M;Dr.;PhD\nADR;intl;PARCEL:1;2;3;4;5;6;7\n"
                "EMAIL;X400:a@x\nEMAIL;AOL;INTERNET:b@y\nORG:Co;Dept\nTITLE:Boss\n"
                "NOTE:a;b\nEND:VCARD\n");
        f.close();
        open(file);
        QCOMPARE(m_dialogFolders, QStringList{cardFolder()});
        QCOMPARE(edit("GivenNameEdit")->text(), QString("Anna"));
        QCOMPARE(edit("SuffixEdit")->text(), QString("PhD"));
        QCOMPARE(edit("Country1Edit")->text(), QString("7"));
        QVERIFY(box("Intl1CheckBox")->isChecked() && box("Parcel1CheckBox")->isChecked());
        QVERIFY(!box("Dom1CheckBox")->isChecked());
        QCOMPARE(combo("Email1ComboBox")->currentText(), QString("X.400 Service"));
        QCOMPARE(combo("Email2ComboBox")->currentText(), QString("Internet"));
        QCOMPARE(edit("UnitEdit")->text(), QString("Dept"));
        QCOMPARE(find<QPlainTextEdit>("CommentsMemo")->toPlainText(), QString("a\nb"));

        // A missing file produces a single "error:" message, and the fields loaded before stay
        // filled.
        open(m_dir->filePath("missing.vcf"));
        QCOMPARE(messages().size(), 1);
        QVERIFY(messages().at(0).startsWith("error:"));
        QCOMPARE(edit("GivenNameEdit")->text(), QString("Anna"));
    }
};

QTEST_MAIN(VCardCreatorPageTest)
#include "vcard_creator_page_test.moc"
