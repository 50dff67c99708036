/*
 * The vault page, a `LockedPage` whose content is built once and locked behind the vault's secure
 * store. The content holds a toolbar, the login table with the generator under it, and a tool box
 * with the add form and the information memo. Clicking a cell loads that login into the five
 * fields and the comment box and fills the information memo. Add and Edit on the form build a
 * `Login` from the fields and pass it to the vault, and `report` shows the result. Any reset or
 * cell change of the table clears the memo and switches to the information panel. It also hides
 * the add form until the tool box changes panel or Add/Edit shows it again.
 */
#include "gui/records/passwords/password_page.h"

#include "gui/records/passwords/password_generator_panel.h"
#include "gui/shell/shell_actions.h"
#include "gui/shell/shell_context.h"
#include "gui/widgets/desktop_open.h"
#include "gui/widgets/page_commands.h"
#include "gui/widgets/record_table_view.h"
#include "gui/widgets/table_print_preview.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QToolBox>
#include <QUrl>
#include <QVBoxLayout>

namespace norvane::gui {

using records::PasswordVault;

namespace {

// Every command on this page goes into a plain button row.
constexpr auto Row = CommandPlace::ButtonRow;

const LockedPageDescription kDescription = {
    "Passwords",
    "Passwords_Locked",
    "The password vault is locked. Open it with \"Password Manager\".",
    {"Password_Enter", "Personnel Password", "Label56", "Edit16", "Button5", "Label55",
     "Please type in your password", "Memo2", "Label54", "Memo3", "Button2", "Button4"},
    FloatingPanel::VaultPassword,
    FloatingPanel::CreditCardPassword,
    actions::OpenPasswordPanel,
    PasswordVault::kPasswordFile,
    PasswordVault::kTableFile};

} // namespace

// The vault is created in the initializer list because `lockBehind` needs its store and the
// content reads its table. A search hit selects that row's Title cell and then runs
// `tableClicked`, just as a click on the cell would.
PasswordPage::PasswordPage(ShellContext& shell, QWidget* parent, records::KdfLimits limits)
    : LockedPage(shell, kDescription, parent),
      m_vault(std::make_unique<PasswordVault>(shell.dataFolder(), limits)) {
    lockBehind(m_vault->store(), buildContent());
    joinSearch(m_vault->table(), QStringLiteral("Passwords"), {PasswordVault::Title},
               [this](int row) {
                   m_vault->table().setCurrentCell(PasswordVault::Title, row);
                   tableClicked(PasswordVault::Title, row);
               });
}

QWidget* PasswordPage::buildContent() {
    auto* content = new QWidget(this);
    auto* toolbar = commandRow(
        content,
        {{Row, "Pass_New", QStringLiteral("Add"), QStringLiteral("New Password"),
          [this] { addClicked(); }},
         {Row, "Pass_edit", QStringLiteral("Edit"), QStringLiteral("Edit Password"),
          [this] { editClicked(); }},
         {Row, "Pass_delete", QStringLiteral("Delete"), QStringLiteral("Delete Password"),
          [this] { deleteClicked(); }},
         {Row, "Pass_hide", QStringLiteral("Hide Password"), QString(), [this] { hidePassword(); }},
         {Row, "Pass_copy", QStringLiteral("Copy Password"),
          QStringLiteral("Copy the password; the clipboard forgets it after 30 seconds"),
          [this] { copySecret(m_fields[PasswordVault::Password]->text()); }},
         {Row, "Change_Pass", QStringLiteral("Change Password"), QStringLiteral("Change Password"),
          [this] { changePassword(); }}});
    toolbar->addStretch();

    m_view = new RecordTableView(content);
    m_view->setObjectName(QStringLiteral("Stringgrid_Pass"));
    m_view->setRecordTable(&m_vault->table());

    m_toolPanels = new QToolBox(content);
    m_toolPanels->setObjectName(QStringLiteral("AdvToolPanelTab8"));
    // The add panel scrolls as a whole when the page is too low for its comment box and buttons.
    auto* addHolder = new QScrollArea(m_toolPanels);
    m_addHolder = addHolder;
    addHolder->setObjectName(QStringLiteral("AdvToolPanel16"));
    addHolder->setFrameShape(QFrame::NoFrame);
    addHolder->setWidgetResizable(true);
    m_addPanel = buildAddPanel();
    addHolder->setWidget(m_addPanel);
    m_toolPanels->addItem(addHolder, QStringLiteral("Add Passwords"));
    // Never narrower than the form: it scrolls up and down, not sideways.
    m_toolPanels->setMinimumWidth(m_addPanel->minimumSizeHint().width() +
                                  addHolder->verticalScrollBar()->sizeHint().width() +
                                  2 * m_toolPanels->frameWidth() + 4);
    m_infoPanel = new QWidget(m_toolPanels);
    m_infoPanel->setObjectName(QStringLiteral("AdvToolPanel21"));
    auto* infoLayout = new QVBoxLayout(m_infoPanel);
    m_information = new QPlainTextEdit(m_infoPanel);
    m_information->setObjectName(QStringLiteral("AdvMemo5_Paswords"));
    m_information->setReadOnly(true);
    m_information->setFont(QFont(QStringLiteral("Monospace")));
    infoLayout->addWidget(m_information);
    m_toolPanels->addItem(m_infoPanel, QStringLiteral("Password Information"));

    // The generator's save dialog starts in the data folder's root.
    m_generator = new PasswordGeneratorPanel(shell().dataFolder().root(), content);

    // The tool panels take the page's whole height at the right; the generator shares the left
    // with the table.
    auto* left = new QSplitter(Qt::Vertical, content);
    left->addWidget(m_view);
    left->addWidget(m_generator);
    // Both splitters give the first pane three parts of the space to the second pane's two.
    // Neither pane can be collapsed to nothing.
    left->setStretchFactor(0, 3);
    left->setStretchFactor(1, 2);
    left->setChildrenCollapsible(false);
    auto* split = new QSplitter(Qt::Horizontal, content);
    split->addWidget(left);
    split->addWidget(m_toolPanels);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);
    split->setChildrenCollapsible(false);
    auto* layout = new QVBoxLayout(content);
    layout->addLayout(toolbar);
    layout->addWidget(split, 1);

    connect(m_view, &RecordTableView::recordClicked, this, &PasswordPage::tableClicked);
    auto& table = m_vault->table();
    connect(&table, &storage::RecordTable::reset, this, &PasswordPage::cellsChanged);
    connect(&table, &storage::RecordTable::cellChanged, this, &PasswordPage::cellsChanged);
    // Any switch between tool panels shows the add form and the memo again, undoing the hide in
    // `cellsChanged`.
    connect(m_toolPanels, &QToolBox::currentChanged, this, [this] {
        m_addPanel->show();
        m_information->show();
    });
    return content;
}

QWidget* PasswordPage::buildAddPanel() {
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("Password_Add"));
    auto* form = new QFormLayout(panel);
    // Names, labels and `m_fields` share one index. Elsewhere the code reads these fields with
    // `PasswordVault::Title`, `Password` and `Location`.
    static const char* const names[] = {"Pass11", "Pass12", "Pass13", "Pass14", "Pass15"};
    static const char* const labels[] = {
        "Title:", "User Name:", "Account ID:", "Password:", "Web Login URL:"};
    for (int i = 0; i < 5; ++i) {
        m_fields[i] = new QLineEdit(panel);
        m_fields[i]->setObjectName(QLatin1String(names[i]));
        form->addRow(QLatin1String(labels[i]), m_fields[i]);
    }
    m_fields[PasswordVault::Password]->setEchoMode(QLineEdit::Password);
    m_comments = new QPlainTextEdit(panel);
    m_comments->setObjectName(QStringLiteral("Pass_Memo1"));
    form->addRow(QStringLiteral("Comment:"), m_comments);

    form->addRow(commandGrid(
        panel,
        {{Row, "Pass_Add1", QStringLiteral("Add"), QString(), [this] { addLogin(); }},
         {Row, "Pass_edit1", QStringLiteral("Edit"), QString(), [this] { editLogin(); }},
         {Row, "Pass_show", QStringLiteral("Show"), QStringLiteral("Show Password"),
          [this] { m_fields[PasswordVault::Password]->setEchoMode(QLineEdit::Normal); }},
         {Row, "Pass_PrintP", QStringLiteral("Print Preview"), QString(),
          [this] { showTablePrintPreview(m_vault->table(), this); }},
         {Row, "Pass_Launch", QStringLiteral("Launch"), QStringLiteral("Launch URL"),
          [this] { launchUrl(); }}},
        3));

    // Each change to the comment box replaces the generator memo's text with the comment,
    // overwriting any generated list.
    connect(m_comments, &QPlainTextEdit::textChanged, this,
            [this] { m_generator->output()->setPlainText(m_comments->toPlainText()); });
    return panel;
}

void PasswordPage::clearShownRecord() {
    clearFields();
    m_information->clear();
}

// Field texts are added in index order. An empty comment box gives an empty list rather than one
// empty line.
PasswordVault::Login PasswordPage::fieldsLogin() const {
    PasswordVault::Login login;
    for (auto* field : m_fields)
        login.fields.append(field->text());
    const QString text = m_comments->toPlainText();
    if (!text.isEmpty())
        login.comments = text.split(QLatin1Char('\n'));
    return login;
}

void PasswordPage::clearFields() {
    for (auto* field : m_fields)
        field->clear();
    m_comments->clear();
    // Clearing also masks the password again, undoing any earlier Show.
    m_fields[PasswordVault::Password]->setEchoMode(QLineEdit::Password);
}

// Add empties the form for a new login. `editClicked` keeps the loaded record so it can be changed
// in place.
void PasswordPage::addClicked() {
    m_addPanel->show();
    clearFields();
    m_toolPanels->setCurrentWidget(m_addHolder);
}

void PasswordPage::editClicked() {
    m_addPanel->show();
    m_fields[PasswordVault::Password]->setEchoMode(QLineEdit::Password);
    m_toolPanels->setCurrentWidget(m_addHolder);
}

void PasswordPage::deleteClicked() {
    // The fields are cleared whether or not the delete succeeded. `report` deals with the outcome.
    const auto change = m_vault->deleteCurrentLogin();
    clearFields();
    report(change);
}

void PasswordPage::hidePassword() {
    m_fields[PasswordVault::Password]->setEchoMode(QLineEdit::Password);
}

void PasswordPage::addLogin() {
    report(m_vault->addLogin(fieldsLogin()));
}

void PasswordPage::editLogin() {
    report(m_vault->editCurrentLogin(fieldsLogin()));
}

void PasswordPage::launchUrl() {
    // Surrounding spaces are dropped, and an empty or blank field opens nothing. `fromUserInput`
    // adds a scheme to a bare host name.
    const QString text = m_fields[PasswordVault::Location]->text().trimmed();
    if (!text.isEmpty())
        openWithDesktop(QUrl::fromUserInput(text));
}

void PasswordPage::tableClicked(int column, int row) {
    // When `loginAtClick` gives no login, the fields keep their text, but the information panel
    // still comes forward.
    if (const auto login = m_vault->loginAtClick(column, row)) {
        m_information->clear();
        // `value(i)` returns an empty string for a missing field, so a login with fewer than five
        // fields blanks the rest.
        for (int i = 0; i < 5; ++i)
            m_fields[i]->setText(login->fields.value(i));
        m_comments->setPlainText(login->comments.join(QLatin1Char('\n')));
        m_information->setPlainText(PasswordVault::informationText(*login));
    }
    // Any click on a cell brings the information panel out.
    m_toolPanels->setCurrentWidget(m_infoPanel);
}

// Connected to both reset and cellChanged of the table, so any change in the vault's table leaves
// no stale information shown.
void PasswordPage::cellsChanged() {
    m_information->clear();
    // The information panel comes out; bringing the add panel out again shows its fields.
    m_toolPanels->setCurrentWidget(m_infoPanel);
    m_addPanel->hide();
    m_information->show();
}

// Uses the default interactive KDF limits.
QWidget* createPasswordPage(ShellContext& shell, QWidget* parent) {
    return new PasswordPage(shell, parent);
}

} // namespace norvane::gui
