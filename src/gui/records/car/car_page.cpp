/*
 * Builds the Car page from a CollectionPageKit over CarRecords, which are loaded from the car data
 * file in the data folder, plus CarViewPages for the chosen vehicle and a tab widget at the right
 * edge. The command list is built once and given both to the kit, for its pop-up menu, and to the
 * options tab's button grid, so both run the same lambdas. A row loaded from the list fills the
 * view pages, saves the file and shows the photo named in the entry fields. The constructor also
 * registers the data file with the shell and adds an action that turns to the first view page.
 */
#include "gui/records/car/car_page.h"

#include "gui/records/car/car_view_pages.h"
#include "gui/shell/shell_actions.h"
#include "gui/shell/shell_context.h"
#include "gui/widgets/collection_edit_panel.h"
#include "gui/widgets/collection_page/collection_page_kit.h"
#include "gui/widgets/collection_page/edit_panel_frame.h"
#include "gui/widgets/desktop_open.h"
#include "gui/widgets/file_dialogs.h"
#include "gui/widgets/message_boxes.h"
#include "gui/widgets/page_commands.h"
#include "gui/widgets/record_table_view.h"
#include "storage/data_files.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace norvane::gui {

using collections::CommandForm;
using records::CarRecords;

namespace {

// A relative path; the constructor and the stored-file registration resolve it against the shell's
// data folder.
constexpr const char* kCarFile = storage::dataFilePath(storage::DataFile::Car);
// The document name is resolved against the data folder in exportDocument; the other three are
// passed to the kit as they stand.
const char* const kCsvExport = "Car\\Cars_Save.CSV";
const char* const kHtmlExport = "Cars_Save.html";
const char* const kWorkbookExport = "Cars_Save.xlsx";
const char* const kDocumentExport = "Cars_Save.odt";

// These indexes must follow the order in which buildSlideOut adds its tabs (list, entry panel,
// options), because panelShown compares the current tab index with EntryPanel.
enum SlideOutPanel { ListPanel = 0, EntryPanel = 1, OptionsPanel = 2 };

// The description the kit reads: the names of the table, the panel and the pop-up menu, the panel
// title with its three pages, and the control that gets focus.
CollectionPageDescription carPage() {
    CollectionPageDescription d;
    d.pageName = QStringLiteral("Car");
    d.tableName = QStringLiteral("Info_Add");
    d.panelStyle = PanelStyle::Fixed;
    d.panelName = QStringLiteral("Info_Panel");
    d.panelTitle = QStringLiteral("Add Vehicle Information");
    d.panelPages = {QStringLiteral("Vehicle"), QStringLiteral("Purchase/Service"),
                    QStringLiteral("Costs")};
    d.focusControl = QStringLiteral("r1");
    d.menuTitle = QStringLiteral("Car");
    d.menuName = QStringLiteral("Car_PopUp");
    d.clearRestoresDefaults = false; // a deleted vehicle leaves every field empty
    d.pageLaysOut = true;
    return d;
}

} // namespace

// m_cars is built from the full path of the car file. commands() can run before m_kit exists
// because its lambdas read m_kit only when they are invoked. The kit has to exist before
// buildSlideOut, which moves the kit's view and panel into its tabs.
CarPage::CarPage(ShellContext& shell, QWidget* parent)
    : QWidget(parent), m_shell(shell),
      m_cars(shell.dataFolder().path(QString::fromLatin1(kCarFile))) {
    const QVector<PageCommand> all = commands();
    m_kit = new CollectionPageKit(this, shell, m_cars, carPage(), all);
    m_pages = new CarViewPages(this);
    m_pages->setContextMenuPolicy(Qt::CustomContextMenu);
    QMenu* popup = m_kit->menu();
    // A right click on the view pages opens the kit's menu at the clicked point, converted to
    // screen coordinates.
    connect(m_pages, &QWidget::customContextMenuRequested, popup,
            [this, popup](const QPoint& at) { popup->popup(m_pages->mapToGlobal(at)); });
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_pages, 1);
    layout->addWidget(buildSlideOut(all));

    connect(m_kit, &CollectionPageKit::rowLoaded, this, &CarPage::listClicked);
    // The view pages follow the photo field as it changes, so a new path shows at once and not
    // only after the next list click.
    connect(m_kit->fields(), &CollectionEditPanel::fieldChanged, this,
            [this](int column, const QString& text) {
                if (column == CarRecords::CarPhoto)
                    m_pages->showPhoto(text);
            });
    shell.addStoredFile(m_kit->storedFile(QString::fromLatin1(kCarFile)));
    shell.registerAction(QString::fromLatin1(actions::ShowCarFirstPage),
                         [this](const QVariant&) { m_pages->setCurrentIndex(0); });
}

// Menu entries go into the drop-down menu and Button entries into the options grid. The HTML menu
// item passes false as the ask flag and the button passes true.
QVector<PageCommand> CarPage::commands() {
    constexpr auto Menu = CommandPlace::DropDownMenu;
    constexpr auto Button = CommandPlace::ButtonRow;
    // Turns a function that takes the kit into a command without arguments; it reads m_kit when
    // run, not when built.
    const auto kit = [this](auto command) { return [this, command] { command(*m_kit); }; };
    const auto html = [this](bool ask) {
        return [this, ask] { m_kit->exportHtml(QString::fromLatin1(kHtmlExport), m_html, ask); };
    };
    const auto csv = [this] { m_kit->exportCsv(QString::fromLatin1(kCsvExport)); };
    const auto workbook = [this] {
        m_kit->exportWorkbook(QString::fromLatin1(kWorkbookExport), storage::HiddenColumns::Show);
    };
    const auto document = [this] { exportDocument(); };
    return {
        {Menu,
         "AddVehicle1",
         "Add Vehicle Record",
         {},
         [this] {
             // After an add or an edit, the view pages show the photo named in the fields.
             m_kit->addRecord();
             loadPhoto();
         }},
        {Menu,
         "EditVehicleRecord1",
         "Edit Vehicle Record",
         {},
         [this] {
             m_kit->editRecord();
             loadPhoto();
         }},
        {Menu, "DeleteVehicleRecord1", "Delete Vehicle Record", {}, kit([](CollectionPageKit& k) {
             k.deleteRecord(CommandForm::Toolbar);
         })},
        {Menu, "ShowCar11", "Show Page 1", {}, [this] { showViewPage(CarViewPages::FirstPage); }},
        {Menu, "ShowCar12", "Show Page 2", {}, [this] { showViewPage(CarViewPages::SecondPage); }},
        {Menu, "SaveAsHTML1", "Save As HTML", {}, html(false)},
        {Menu, "SaveAsCSV1", "Save As CSV", {}, csv},
        {Menu, "SaveAsXLS1", "Save As XLS", {}, workbook},
        {Menu, "SaveAsWORD1", "Save As WORD", {}, document},
        {Menu, "ClearAll8", "Delete All", {}, [this] { deleteAll(); }},
        {Button, "Word_Save1", "Save As WORD", "Save the vehicles as a document", document},
        {Button, "XLS_Save1", "Save As XLS", "Save the vehicles as a workbook", workbook},
        {Button, "CSV_Save1", "Save As CSV", "Save the vehicles as a CSV file", csv},
        {Button, "HTML_Save1", "Save As HTML", "Save the vehicles as a web page", html(true)},
    };
}

// Tab order must match SlideOutPanel: list 0, entry panel 1, options 2. The tabs sit on the east
// edge, and the widget is at most 400 pixels wide.
QWidget* CarPage::buildSlideOut(const QVector<PageCommand>& commands) {
    m_slideOut = new QTabWidget(this);
    m_slideOut->setObjectName(QStringLiteral("Car_SlideOut"));
    m_slideOut->setTabPosition(QTabWidget::East);
    m_slideOut->setMaximumWidth(400);

    auto* list = new QWidget(m_slideOut);
    list->setObjectName(QStringLiteral("AdvToolPanel6"));
    auto* listLayout = new QVBoxLayout(list);
    listLayout->addWidget(m_kit->view());
    m_kit->view()->show();
    m_kit->view()->setToolTip(QStringLiteral("Click a vehicle to show it"));
    m_kit->view()->horizontalHeader()->setStretchLastSection(true);
    m_slideOut->addTab(list, QStringLiteral("Vehicle Information"));

    // The image button is owned by the kit's fields and is placed after the control "r44" with an
    // empty label; clicking it runs pickPhoto.
    auto* photo = new QToolButton(m_kit->fields());
    photo->setObjectName(QStringLiteral("Car_Image"));
    photo->setText(QStringLiteral("Open Car Image"));
    photo->setToolTip(QStringLiteral("Open Car Image"));
    connect(photo, &QToolButton::clicked, this, &CarPage::pickPhoto);
    m_kit->fields()->insertAfter(QStringLiteral("r44"), {}, photo);
    m_kit->panel()->show();
    m_slideOut->addTab(m_kit->panel(), QStringLiteral("Add Vehicle Information"));

    auto* options = new QWidget(m_slideOut);
    options->setObjectName(QStringLiteral("Options"));
    auto* optionsLayout = new QVBoxLayout(options);
    optionsLayout->addLayout(commandGrid(options, commands, 1));
    optionsLayout->addStretch(1);
    m_slideOut->addTab(options, QStringLiteral("Save Options"));

    // Each tab change goes through panelShown, which acts only on the entry panel.
    connect(m_slideOut, &QTabWidget::currentChanged, this, &CarPage::panelShown);
    return m_slideOut;
}

QString CarPage::dataPath(const QString& relative) const {
    return m_shell.dataFolder().path(relative);
}

// The current row has to be a data row: at or past fixedRows() and below rowCount(). With
// fixedRows 1 and rowCount 1 there is no data row, so the fields are left as they are.
void CarPage::panelShown(int index) {
    // The entry panel opens on the current vehicle, ready to be edited or copied.
    const storage::RecordTable& table = m_cars.table();
    const int row = table.currentRow();
    if (index == EntryPanel && row >= table.fixedRows() && row < table.rowCount())
        m_kit->fields()->loadRow(table, row);
}

// Every list click saves the file before the photo is reloaded.
void CarPage::listClicked(int row) {
    m_pages->showRecord(m_cars.table(), row);
    saveList();
    loadPhoto();
}

// Changing view pages also saves the list, just as a list click does.
void CarPage::showViewPage(int page) {
    m_pages->setCurrentIndex(page);
    loadPhoto();
    saveList();
}

// The path comes from the entry field and not from the table, and showPhoto keeps the old picture
// when the path is empty or is not a file.
void CarPage::loadPhoto() {
    m_pages->showPhoto(m_kit->fields()->fieldText(CarRecords::CarPhoto));
}

// The dialog opens in the Car subfolder of the data folder. A cancelled dialog or a path that is
// not a regular file leaves the photo field unchanged.
void CarPage::pickPhoto() {
    const QString path =
        askOpenFileName(this, QStringLiteral("Open Car Image"), dataPath(QStringLiteral("Car")),
                        QStringLiteral("Pictures (*.jpg *.jpeg *.png *.bmp "
                                       "*.gif);;All files (*)"));
    if (!path.isEmpty() && QFileInfo(path).isFile())
        m_kit->fields()->setFieldText(CarRecords::CarPhoto, path);
}

// Saves the records to their own file and shows the result, wrapped by afterSave with an empty
// second argument.
void CarPage::saveList() {
    m_kit->showOutcome(storage::RecordOutcome::afterSave(m_cars.saveFile(m_cars.file()), {}));
}

// An existing document is overwritten only when the user answers Yes. The file is opened on the
// desktop only after a successful export.
void CarPage::exportDocument() {
    const QString path = dataPath(QString::fromLatin1(kDocumentExport));
    if (QFileInfo::exists(path) &&
        !askYesNo(this, QStringLiteral("Save As WORD"),
                  QStringLiteral("File already exists\nOk to overwrite ?")))
        return;
    const storage::RecordOutcome out = m_cars.exportDocument(path);
    m_kit->showOutcome(out);
    if (out.ok())
        openFileWithDesktop(path);
}

// Clears the records, then the value column of the service grid on the second view page.
void CarPage::deleteAll() {
    m_cars.clearAll();
    m_pages->clearServiceValues();
}

QWidget* createCarPage(ShellContext& shell, QWidget* parent) {
    return new CarPage(shell, parent);
}

} // namespace norvane::gui
