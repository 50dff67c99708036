/*
 * Tests parseDesktopEntry, which reads the bytes of a desktop entry for a given locale, chooses
 * the localized Name and reports through isListed whether the entry should be shown. Each case
 * gives bytes and a locale and expects either a failure with an error text, or a name and a listed
 * flag.
 */
#include "tools/desktop/desktop_entry.h"

#include <gtest/gtest.h>

using namespace norvane::tools;

namespace {

struct EntryCase {
    const char* name;
    const char* bytes;
    const char* locale;
    bool parses;
    const char* shownName;
    bool listed;
};

// Makes gtest print only the case name instead of the raw bytes. No name generator is passed, so
// the instances are numbered.
void PrintTo(const EntryCase& c, std::ostream* os) {
    *os << c.name;
}

// The locale cases pick from these keys. de_AT matches its exact key, de_CH falls back to de,
// sr_RS@latin matches sr@latin, a .UTF-8 suffix is ignored, and fr_FR uses the plain Name.
constexpr const char* kLocalized = "[Desktop Entry]\n"
                                   "Type=Application\n"
                                   "Name=Calculator\n"
                                   "Name[de]=Rechner\n"
                                   "Name[de_AT]=Taschenrechner\n"
                                   "Name[sr@latin]=Kalkulator\n"
                                   "Exec=calc %U\n";

const EntryCase kEntries[] = {
    {"default name in the C locale", kLocalized, "C", true, "Calculator", true},
    {"language and country", kLocalized, "de_AT.UTF-8", true, "Taschenrechner", true},
    {"language when the country has none", kLocalized, "de_CH.UTF-8", true, "Rechner", true},
    {"language with modifier", kLocalized, "sr_RS@latin", true, "Kalkulator", true},
    {"another language falls back", kLocalized, "fr_FR.UTF-8", true, "Calculator", true},
    {"NoDisplay", "[Desktop Entry]\nType=Application\nName=Helper\nNoDisplay=true\n", "C", true,
     "Helper", false},
    {"Hidden", "[Desktop Entry]\nType=Application\nName=Gone\nHidden=true\n", "C", true, "Gone",
     false},
    {"a link is no application", "[Desktop Entry]\nType=Link\nName=Site\nURL=http://x\n", "C", true,
     "Site", false},
    {"escapes and blanks around =", "[Desktop Entry]\nType = Application\nName = A\\sB\\\\C\n", "C",
     true, "A B\\C", true},
    {"keys of other groups are ignored",
     "# comment\n[Desktop Entry]\nType=Application\nName=Main\n[Desktop Action new]\nName=New\n",
     "C", true, "Main", true},
    {"CR LF lines", "[Desktop Entry]\r\nType=Application\r\nName=Win\r\n", "C", true, "Win", true},
    {"no group", "Type=Application\nName=Orphan\n", "C", false, "", false},
    {"no name", "[Desktop Entry]\nType=Application\nExec=x\n", "C", false, "", false},
    {"binary garbage",
     "\x7f"
     "ELF\x01\x02\x00\x00[Desk",
     "C", false, "", false},
    {"empty", "", "C", false, "", false},
};

class DesktopEntryParse : public ::testing::TestWithParam<EntryCase> {};

TEST_P(DesktopEntryParse, ReadsTheListedKeys) {
    const EntryCase& c = GetParam();
    DesktopEntry entry;
    QString error;
    // QByteArray built from a char pointer stops at the first NUL, so the parser sees only the six
    // bytes before \x00 in the binary case.
    ASSERT_EQ(parseDesktopEntry(QByteArray(c.bytes), QString::fromLatin1(c.locale), entry, &error),
              c.parses)
        << error.toStdString();
    if (!c.parses) {
        // Every failing case must explain itself through the error text.
        EXPECT_FALSE(error.isEmpty());
        return;
    }
    EXPECT_EQ(entry.name.toStdString(), c.shownName);
    EXPECT_EQ(entry.isListed(), c.listed);
}

INSTANTIATE_TEST_SUITE_P(Entries, DesktopEntryParse, ::testing::ValuesIn(kEntries));

} // namespace
