/*
 * Builds the Software Manager page: a CollectionPageKit over a SoftwareCatalogue stored in the
 * Software data file, made from a page description and a toolbar command list. The page adds to
 * the kit's form a date picker and tool buttons beside the web, support and attached-file fields.
 * It puts the file information panel in the kit's side column, registers the kit's stored file
 * with the shell, and provides itself as a shell service so the installed-software window can
 * reach it. That window is the shell's "TSoftware" window, or one this page makes and keeps.
 */
#include "gui/collections/software/software_page.h"

#include "gui/collections/software/file_information_panel.h"
#include "gui/collections/software/installed_software_window.h"
#include "gui/shell/shell_context.h"
#include "gui/widgets/collection_edit_panel.h"
#include "gui/widgets/collection_page/collection_page_kit.h"
#include "gui/widgets/desktop_open.h"
#include "gui/widgets/file_dialogs.h"
#include "storage/data_files.h"

#include <QEvent>
#include <QLineEdit>
#include <QToolButton>

namespace norvane::gui {

using collections::CommandForm;
using collections::SoftwareCatalogue;

namespace {

// This name is both the page's name in its description and what `describeCaptionFile` asks the
// shell to show.
const QString kPage = QStringLiteral("Software_Main");

// Clearing the form does not restore defaults here, and the fixed panel is 420 wide.
CollectionPageDescription softwarePage() {
    CollectionPageDescription d;
    d.pageName = kPage;
    d.tableName = QStringLiteral("StringGrid1_software");
    d.panelStyle = PanelStyle::Fixed;
    d.panelName = QStringLiteral("Software_Form");
    d.toolbarName = QStringLiteral("Software_Buttons");
    d.addName = QStringLiteral("AdvGlowButton13_software");
    d.addCaption = QStringLiteral("Add Software Title");
    d.editName = QStringLiteral("AdvGlowButton6_software");
    d.editCaption = QStringLiteral("Edit Software Title");
    d.focusControl = QStringLiteral("s1");
    d.menuTitle = QStringLiteral("Software Manager");
    d.menuName = QStringLiteral("Software_Menu");
    d.clearRestoresDefaults = false;
    d.panelWidth = 420;
    return d;
}

// Nine toolbar commands. Those that need the kit go through `kit`; Load Software and Save as HTML
// call the page directly. Each captures the page's address.
QVector<PageCommand> softwareCommands(SoftwarePage& page) {
    constexpr auto Bar = CommandPlace::ToolBar;
    SoftwarePage* p = &page;
    // The kit is built from these commands, so each one finds it when it runs.
    const auto kit = [p](auto command) { return [p, command] { command(*p->kit()); }; };
    return {
        {Bar, "AdvGlowButton14_software", "Delete", "Delete ",
         kit([](CollectionPageKit& k) { k.deleteRecord(CommandForm::Toolbar); })},
        {Bar, "AdvGlowButton17_software", "Load Software", "Load Software",
         [p] { p->openInstalledSoftware(); }},
        {Bar, "AdvGlowButton2_software", "Search", "Search", kit([](CollectionPageKit& k) {
             // Opens the kit's find dialog with its object name, not-found message and
             // no-more-occurrences message.
             k.openFindDialog(QStringLiteral("AdvGridFindDialog_software"),
                              QStringLiteral("Could not find text"),
                              QStringLiteral("No more occurrences of text "));
         })},
        {Bar, "AdvGlowButton3_software", "Import CSV File", "Import CSV File",
         kit([](CollectionPageKit& k) {
             // Imports into the Software folder, offering these file filters in order.
             k.importFile(CommandForm::Toolbar, QStringLiteral("Import CSV File"),
                          QStringLiteral("Software"),
                          QStringLiteral("Text files (*.txt);;CSV files (*.csv);;Ascii files "
                                         "(*.asc);;All files (*.*)"));
         })},
        {Bar, "AdvGlowButton4_software", "Print Preview", "Print Peiview",
         kit([](CollectionPageKit& k) { k.printPreview(QSize(600, 400)); })},
        {Bar, "AdvGlowButton5_software", "Save as HTML", "Save as HTML", [p] { p->exportHtml(); }},
        {Bar, "AdvGlowButton7_software", "Save As CSV", "Save As CSV",
         kit([](CollectionPageKit& k) { k.exportCsv(QStringLiteral("Software\\Software.csv")); })},
        {Bar, "AdvGlowButton8_software", "Save As XLS", "Save As XLS",
         kit([](CollectionPageKit& k) {
             // Exports a workbook to a path relative to the kit's storage, with backslash
             // separators.
             k.exportWorkbook(QStringLiteral("Software\\Software.xlsx"));
         })},
        {Bar, "AdvGlowButton9_software", "Save", "Save Software Title",
         kit([](CollectionPageKit& k) { k.saveRecords(); })},
    };
}

QToolButton* fieldButton(const char* name, const char* text, const char* hint, QWidget* parent) {
    auto* b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setText(QString::fromUtf8(text));
    b->setToolTip(QString::fromUtf8(hint));
    return b;
}

} // namespace

SoftwarePage::SoftwarePage(ShellContext& shell, QWidget* parent)
    : QWidget(parent), m_shell(shell),
      m_software(shell.dataFolder().path(storage::relativePath(storage::DataFile::Software))) {
    m_htmlSettings.title = QStringLiteral("Software");
    // `m_kit` is set only after the kit's constructor returns, so the commands read `kit()` when
    // they run, not when they are made.
    m_kit = new CollectionPageKit(this, shell, m_software, softwarePage(), softwareCommands(*this));
    m_kit->addDatePicker(QStringLiteral("s4"), QStringLiteral("DateTimePicker_software"),
                         QStringLiteral("MMMM, dd, yyyy"));
    // The field buttons are added after the kit exists, since they are inserted into its form.
    addFieldButtons();
    m_fileInfo = new FileInformationPanel(this);
    // Stretch 1 lets the information panel take the side column's spare height.
    m_kit->addToSideColumn(m_fileInfo, 1);
    m_shell.addStoredFile(m_kit->storedFile(storage::relativePath(storage::DataFile::Software)));
    // `InstalledSoftwareWindow` looks the page up through this service, and without it clicks
    // there do nothing.
    m_shell.provide<SoftwarePage>(this);
}

void SoftwarePage::addFieldButtons() {
    CollectionEditPanel* f = m_kit->fields();
    auto* web = fieldButton("AdvGlowButton1_software", "Open", "Ope Web Page", f);
    auto* site = fieldButton("AdvGlowButton20_software", "Open", "Ope Web Page", f);
    auto* mail = fieldButton("AdvGlowButton19_software", "Mail", "Send email to support", f);
    auto* browse = fieldButton("s9_Browse", "...", "Choose the attached file", f);
    // Each button is inserted right after its field: web page after s6, site after s12, mail after
    // s11, browse after s9.
    f->insertAfter(QStringLiteral("s6"), QString(), web);
    f->insertAfter(QStringLiteral("s12"), QString(), site);
    f->insertAfter(QStringLiteral("s11"), QString(), mail);
    f->insertAfter(QStringLiteral("s9"), QString(), browse);
    connect(web, &QToolButton::clicked, this, [this] { openField(QStringLiteral("s6")); });
    connect(site, &QToolButton::clicked, this, [this] { openField(QStringLiteral("s12")); });
    connect(mail, &QToolButton::clicked, this, &SoftwarePage::sendSupportMail);
    connect(browse, &QToolButton::clicked, this, &SoftwarePage::chooseAttachedFile);
    QWidget* attached = f->control(QStringLiteral("s9"));
    attached->setToolTip(QStringLiteral("Double Click to Open File"));
    // The attached-file field is filtered so that a double click opens the file, which
    // `eventFilter` handles.
    attached->installEventFilter(this);
}

bool SoftwarePage::eventFilter(QObject* watched, QEvent* event) {
    // The double click is acted on but not consumed; the event still goes on to the base filter.
    if (event->type() == QEvent::MouseButtonDblClick &&
        watched == m_kit->fields()->control(QStringLiteral("s9")))
        openField(QStringLiteral("s9"));
    return QWidget::eventFilter(watched, event);
}

void SoftwarePage::openField(const QString& control) {
    // Surrounding spaces are dropped, and a blank field opens nothing.
    const QString text = m_kit->fields()->text(control).trimmed();
    if (text.isEmpty())
        return;
    // A file name opens in its program, anything else (a web address) in its handler.
    if (control == QLatin1String("s9"))
        openFileWithDesktop(text);
    else
        openWithDesktop(QUrl::fromUserInput(text));
}

void SoftwarePage::chooseAttachedFile() {
    // Cancelling leaves the attached-file field as it was.
    const QString path = askOpenFileName(this, QStringLiteral("Attached File"), QString(),
                                         QStringLiteral("All files (*)"));
    if (!path.isEmpty())
        m_kit->fields()->setText(QStringLiteral("s9"), path);
}

void SoftwarePage::sendSupportMail() {
    // The mail address is built by `supportMailUrl` from the support-link field's text.
    openWithDesktop(SoftwareCatalogue::supportMailUrl(
        m_kit->fields()->fieldText(SoftwareCatalogue::SupportLink)));
}

void SoftwarePage::exportHtml() {
    m_kit->exportHtml(QStringLiteral("Software.html"), m_htmlSettings);
}

void SoftwarePage::openInstalledSoftware() {
    // The shell's own window is preferred, so both paths show a single shared window.
    QWidget* window = m_shell.secondaryWindow(QStringLiteral("TSoftware"));
    if (!window) {
        // Without the shell's window (tests, or a shell that has not made it) one is made here
        // on first use and kept.
        if (!m_ownWindow)
            m_ownWindow = createInstalledSoftwareWindow(
                m_shell, m_shell.mainWindow() ? m_shell.mainWindow() : this->window());
        // `m_ownWindow` is a QPointer: if that window is destroyed, the next call makes a new one.
        // Its parent is the shell's main window, or else this page's top-level window.
        window = m_ownWindow;
    }
    // Showing a hidden window triggers its reload in `showEvent`.
    window->show();
    window->raise();
}

void SoftwarePage::startTitle(const QString& name) {
    // The clear comes first, since clearing afterwards would erase the new title.
    m_kit->clearFields();
    m_kit->fields()->setFieldText(SoftwareCatalogue::Title, name);
}

void SoftwarePage::describeFile(const QString& path) {
    // The caption must be set before `describeCaptionFile`, because the panel describes whatever
    // its caption holds.
    m_fileInfo->setCaption(path);
    describeCaptionFile(false);
}

void SoftwarePage::describeCaptionFile(bool fromWindow) {
    // The page is brought forward first, so the panel slides out where the user can see it.
    m_shell.showPage(kPage);
    m_fileInfo->slideOut(fromWindow);
}

QWidget* createSoftwarePage(ShellContext& shell, QWidget* parent) {
    return new SoftwarePage(shell, parent);
}

} // namespace norvane::gui
