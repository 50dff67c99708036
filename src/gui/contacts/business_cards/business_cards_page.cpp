/*
 * Shows the card folder as a thumbnail gallery and keeps it current. showCards records the kind,
 * creates the folder if needed, adds it to the file watcher and points the gallery at it. Each
 * folder change restarts a 150 ms single-shot timer, which re-runs showCards with the last kind.
 * The context menu opens the shell's scanner window, switches between the bitmap and JPEG
 * listings, or picks a card to move to the trash.
 */
#include "gui/contacts/business_cards/business_cards_page.h"

#include "gui/shell/shell_context.h"
#include "gui/widgets/file_dialogs.h"
#include "gui/widgets/message_boxes.h"
#include "gui/widgets/picture_gallery.h"

#include <QDir>
#include <QFile>
#include <QFileSystemWatcher>
#include <QListView>
#include <QMenu>
#include <QStandardPaths>
#include <QTimer>
#include <QVBoxLayout>

namespace norvane::gui {

namespace {

constexpr int kThumbnailSize = 180;

// The menu is the connection's context object, so the action's work is disconnected when the menu
// is destroyed.
void addItem(QMenu* menu, const char* caption, std::function<void()> work) {
    QObject::connect(menu->addAction(QString::fromLatin1(caption)), &QAction::triggered, menu,
                     std::move(work));
}

} // namespace

BusinessCardsPage::BusinessCardsPage(ShellContext& shell, QWidget* parent)
    : QWidget(parent), m_shell(shell) {
    m_gallery = new PictureGallery(QStringLiteral("Business Card Collector"), kThumbnailSize, this);
    m_gallery->setObjectName(QStringLiteral("AdvSmoothImageListBox1_Business"));
    m_gallery->setToolTip(QStringLiteral("Double Click - Right Click"));
    m_gallery->view()->setToolTip(QStringLiteral("Double Click - Right Click"));

    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("AdvPopupMenu1_Business"));
    addItem(m_menu, "Scan Business Card", [this] { openScanner(); });
    addItem(m_menu, "Show All - BMP - Cards", [this] { showCards(contacts::CardKind::Bitmap); });
    addItem(m_menu, "Show All - JPG - Cards", [this] { showCards(contacts::CardKind::Jpeg); });
    addItem(m_menu, "Open and Delete Card", [this] { deleteCard(); });
    m_gallery->view()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_gallery->view(), &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { m_menu->popup(m_gallery->view()->mapToGlobal(at)); });

    // Saves and deletes come in bursts (a save writes a temporary file, then renames it): one
    // listing after the folder has been quiet for a moment.
    m_refresh = new QTimer(this);
    m_refresh->setSingleShot(true);
    // Every change restarts the countdown. Example: changes 100 ms apart give one listing 150 ms
    // after the last change.
    m_refresh->setInterval(150);
    connect(m_refresh, &QTimer::timeout, this, [this] { showCards(m_kind); });
    m_watcher = new QFileSystemWatcher(this);
    // qOverload<> selects the argument-free start(), which restarts the timer with its set
    // interval.
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, m_refresh,
            qOverload<>(&QTimer::start));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_gallery);
}

QString BusinessCardsPage::cardFolder() const {
    return m_shell.dataFolder().path(QString::fromLatin1(contacts::BusinessCardFolder));
}

// Whenever the page becomes visible, it returns to the JPEG listing, whatever kind was shown
// before.
void BusinessCardsPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    showCards(contacts::CardKind::Jpeg);
}

void BusinessCardsPage::showCards(contacts::CardKind kind) {
    m_kind = kind;
    const QString folder = cardFolder();
    QDir().mkpath(folder);
    // The check keeps repeated calls from adding the same folder to the watcher again.
    if (!m_watcher->directories().contains(folder))
        m_watcher->addPath(folder);
    m_gallery->setFolder(folder, contacts::cardPatterns(kind)); // lists it when on screen
    // A hidden gallery is loaded directly instead of waiting until it appears.
    if (!m_gallery->isVisible())
        m_gallery->load();
}

void BusinessCardsPage::openScanner() {
    // A null result leaves the page unchanged. Showing, raising and activating also brings an
    // already open window to the front.
    QWidget* window = m_shell.secondaryWindow(QStringLiteral("TBusiness_Card"));
    if (!window)
        return;
    window->show();
    window->raise();
    window->activateWindow();
}

void BusinessCardsPage::deleteCard() {
    const QString path = askOpenFileName(
        this, QStringLiteral("Open and Delete Card"), cardFolder(),
        QStringLiteral("Card pictures (*.jpg *.jpeg *.bmp);;JPEG Image File (*.jpg *.jpeg);;"
                       "Bitmaps (*.bmp)"));
    if (path.isEmpty())
        return;
    // Qt 6.4 makes the trash in the current folder when the user's data location is missing.
    QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
    QFile file(path);
    // On failure, the message names the file and the system's reason. The gallery is relisted
    // whether or not the move worked.
    if (!file.moveToTrash())
        showError(this, QStringLiteral("The card \"%1\" could not be moved to the trash. %2")
                            .arg(QDir::toNativeSeparators(path), file.errorString()));
    showCards(m_kind);
}

// The caller gets a new page with parent as its parent.
QWidget* createBusinessCardsPage(ShellContext& shell, QWidget* parent) {
    return new BusinessCardsPage(shell, parent);
}

} // namespace norvane::gui
