/*
 * Drives a one-card scan from a window. Select asks the scanner object to list devices, and the
 * answer arrives later in devicesListed, which shows the choice dialog and stores the chosen name
 * in the program settings. Scan starts at once when a device is known; otherwise it sets
 * m_scanAfterChoice so that the listing path starts the scan after the choice. Progress and the
 * end of a scan come back as scanner signals. The finished image is kept in m_card, drawn scaled
 * on every resize, and can be saved through the card-file helpers; Load then opens the saved path
 * in the desktop's viewer.
 */
#include "gui/contacts/business_cards/business_card_window.h"

#include "contacts/business_cards/business_card_files.h"
#include "gui/contacts/business_cards/scanner_choice_dialog.h"
#include "gui/shell/shell_context.h"
#include "gui/widgets/desktop_open.h"
#include "gui/widgets/file_dialogs.h"
#include "gui/widgets/message_boxes.h"
#include "media/scan/scanner.h"
#include "storage/program_settings.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

namespace norvane::gui {

namespace {

// The settings key that is read at construction and written after each accepted choice; reading
// and writing must use the same key or the remembered device is lost.
const char kDeviceKey[] = "Business_Card/Scanner";

} // namespace

// m_scanner has the window as its parent, so it is destroyed with the window. m_device starts with
// whatever name the settings hold, possibly empty, which sends the first Scan through the scanner
// choice.
BusinessCardWindow::BusinessCardWindow(ShellContext& shell, QWidget* parent)
    : QWidget(parent, Qt::Window), m_shell(shell), m_scanner(new media::Scanner(this)),
      m_device(rememberedDevice()) {
    setObjectName(QStringLiteral("TBusiness_Card"));
    setWindowTitle(QStringLiteral("Business Card Scanner"));

    m_picture = new QLabel(this);
    m_picture->setObjectName(QStringLiteral("Image1_Business"));
    m_picture->setAlignment(Qt::AlignCenter);
    m_picture->setMinimumSize(420, 260);
    m_picture->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    m_picture->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    m_select = button("AdvGlowButton1_Business", "Select ", "Select Scanner");
    m_scan = button("AdvGlowButton2_Business", "Scan", "Scan Business Card");
    m_save = button("AdvGlowButton3_Business", "Save", "Save Business Card");
    m_load = button("AdvGlowButtona2_Business", "Load", "Load Saved Business Card");
    QPushButton* hide = button("AdvGlowButtona1_Business", "Hide", "Close");
    connect(m_select, &QPushButton::clicked, this, &BusinessCardWindow::selectScanner);
    connect(m_scan, &QPushButton::clicked, this, &BusinessCardWindow::scan);
    connect(m_save, &QPushButton::clicked, this, &BusinessCardWindow::saveCard);
    connect(m_load, &QPushButton::clicked, this, &BusinessCardWindow::loadCard);
    // Hide goes through close(), so closeEvent below cancels a running scan.
    connect(hide, &QPushButton::clicked, this, &QWidget::close);

    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("ScanProgress"));
    // The progress handler below may replace this range with 0–0; startScan and scanFinished set
    // it back to 0–100.
    m_progress->setRange(0, 100);
    m_cancel = button("ScanCancel", "Cancel", "Stop the scan");
    connect(m_cancel, &QPushButton::clicked, this, &BusinessCardWindow::cancelScan);

    m_savedLabel = new QLabel(this);
    m_savedLabel->setObjectName(QStringLiteral("AdvSmoothLabel1_Business"));
    m_savedLabel->setToolTip(QStringLiteral("Your Saved File"));
    m_savedLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_savedLabel->setWordWrap(true);

    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {m_select, m_scan, m_save, m_load, hide})
        buttons->addWidget(b);
    auto* progress = new QHBoxLayout;
    progress->addWidget(m_progress, 1);
    progress->addWidget(m_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_picture, 1);
    layout->addLayout(buttons);
    layout->addLayout(progress);
    layout->addWidget(m_savedLabel);

    connect(m_scanner, &media::Scanner::devicesListed, this, &BusinessCardWindow::devicesListed);
    // Example: a report of -1 sets the range to 0–0 and leaves the value alone; a later report of
    // 40 restores 0–100 and shows 40.
    connect(m_scanner, &media::Scanner::progressChanged, this, [this](int percent) {
        // An unknown page length shows as a busy bar.
        m_progress->setRange(0, percent < 0 ? 0 : 100);
        if (percent >= 0)
            m_progress->setValue(percent);
    });
    connect(m_scanner, &media::Scanner::scanFinished, this, &BusinessCardWindow::scanFinished);
    // Must come after all buttons exist, because setBusy uses m_select, m_scan and m_cancel; with
    // busy false, Cancel starts disabled.
    setBusy(false);
    resize(560, 460);
}

BusinessCardWindow::~BusinessCardWindow() = default;

// The three strings are converted as Latin-1, so the captions, names and hints passed here must be
// Latin-1 text.
QPushButton* BusinessCardWindow::button(const char* name, const char* caption, const char* hint) {
    auto* b = new QPushButton(QString::fromLatin1(caption), this);
    b->setObjectName(QString::fromLatin1(name));
    b->setToolTip(QString::fromLatin1(hint));
    return b;
}

// An absent key gives an invalid QVariant whose toString() is empty, which scan() treats as no
// device chosen yet.
QString BusinessCardWindow::rememberedDevice() {
    return storage::openProgramSettings()->value(QString::fromLatin1(kDeviceKey)).toString();
}

// The device list arrives later through devicesListed. The buttons are disabled only when
// listDevices returns true, so a request that did not start leaves the window usable.
void BusinessCardWindow::selectScanner() {
    if (m_scanner->listDevices())
        setBusy(true);
}

void BusinessCardWindow::devicesListed(const QVector<media::ScanDevice>& devices,
                                       const QString& error) {
    setBusy(false);
    // The flag is read and cleared before any early return, so an error or a cancelled dialog
    // never leaves a pending scan for a later plain Select to start.
    const bool scanNext = std::exchange(m_scanAfterChoice, false);
    if (!error.isEmpty()) {
        showError(this, error);
        return;
    }
    ScannerChoiceDialog dialog(devices, m_device, this);
    // Cancelling, or accepting with no row current, keeps the previous device and its stored value
    // unchanged.
    if (dialog.exec() != QDialog::Accepted || dialog.chosenDevice().isEmpty())
        return;
    m_device = dialog.chosenDevice();
    // The choice is stored at once, so it survives a restart even when no scan follows.
    storage::openProgramSettings()->setValue(QString::fromLatin1(kDeviceKey), m_device);
    if (scanNext)
        startScan();
}

// Example: with no device chosen, Scan sets the flag and lists devices. If the user picks a
// scanner, devicesListed stores it and calls startScan. If the listing fails or the dialog is
// cancelled, nothing is scanned.
void BusinessCardWindow::scan() {
    if (m_device.isEmpty()) {
        // Nothing chosen yet: choose first, then scan.
        m_scanAfterChoice = true;
        selectScanner();
        return;
    }
    startScan();
}

// Builds a colour request at kScanResolution for the remembered device. When scan() returns false,
// the bar and the buttons stay as they were.
void BusinessCardWindow::startScan() {
    media::ScanRequest request;
    request.device = m_device;
    request.resolution = kScanResolution;
    request.mode = media::ScanMode::Color;
    if (!m_scanner->scan(request))
        return;
    // A previous scan may have left the bar in its 0–0 busy form, so the range is reset before the
    // value.
    m_progress->setRange(0, 100);
    m_progress->setValue(0);
    setBusy(true);
}

void BusinessCardWindow::cancelScan() {
    m_scanner->cancel();
}

// The bar ends at 100 on success and at 0 otherwise. Only Status::Failed shows a message, so other
// statuses that are not ok end silently. scanEnded is emitted last on every path.
void BusinessCardWindow::scanFinished(const media::ScanResult& result) {
    setBusy(false);
    m_progress->setRange(0, 100);
    m_progress->setValue(result.ok() ? 100 : 0);
    if (result.ok()) {
        // The old card is replaced only on success, so a failed scan keeps the previous image
        // available to save.
        m_card = result.image;
        showCard();
    } else if (result.status == media::ScanResult::Status::Failed) {
        showError(this, result.message);
    }
    Q_EMIT scanEnded(result);
}

// Cancel depends both on the window's busy state and on m_scanner->isBusy(). Save and Load are
// never disabled here.
void BusinessCardWindow::setBusy(bool busy) {
    m_select->setEnabled(!busy);
    m_scan->setEnabled(!busy);
    m_cancel->setEnabled(busy && m_scanner->isBusy());
}

// Scales a copy of the full-size image each time, so repeated resizes lose no detail. Example: a
// 3000×1800 card in a 420×260 area keeps its aspect ratio and becomes 420×252.
void BusinessCardWindow::showCard() {
    if (m_card.isNull()) {
        m_picture->clear();
        return;
    }
    m_picture->setPixmap(QPixmap::fromImage(m_card.scaled(
        m_picture->contentsRect().size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

// Redraws the card after the base handling so the picture follows the window's new size.
void BusinessCardWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    showCard();
}

// cancel() is called even when no scan is running.
void BusinessCardWindow::closeEvent(QCloseEvent* event) {
    m_scanner->cancel();
    QWidget::closeEvent(event);
}

// Saving is refused while no card has been scanned. The dialog opens in the card folder under the
// shell's data folder.
void BusinessCardWindow::saveCard() {
    if (m_card.isNull()) {
        showError(this, QStringLiteral("There is no scanned card to save. Scan a card first."));
        return;
    }
    const QString chosen = askSaveFileName(
        this, QStringLiteral("Save Business Card"),
        m_shell.dataFolder().path(QString::fromLatin1(contacts::BusinessCardFolder)),
        QStringLiteral("JPEG Image File (*.jpg);;Bitmaps (*.bmp)"));
    if (chosen.isEmpty())
        return;
    const QString path = contacts::cardFileName(chosen);
    // The dialog asked about the name as typed; a name that gained ".jpg" is asked about here.
    if (path != chosen && QFileInfo::exists(path) &&
        !askYesNo(this, QStringLiteral("Save Business Card"),
                  QStringLiteral("%1 already exists.\nDo you want to replace it?")
                      .arg(QFileInfo(path).fileName())))
        return;
    // When the write fails, m_savedPath and the label keep the previous save, so Load still opens
    // the earlier file.
    const storage::IoResult result = contacts::writeCardPicture(m_card, path);
    if (!result) {
        showError(this, result.message);
        return;
    }
    // Only a successful write changes the path that Load opens.
    m_savedPath = path;
    m_savedLabel->setText(QDir::toNativeSeparators(path));
}

// Load does nothing until a save has succeeded in this window.
void BusinessCardWindow::loadCard() {
    if (!m_savedPath.isEmpty())
        openFileWithDesktop(m_savedPath);
}

// The caller gets a new window with parent as its parent; like any widget, it stays hidden until
// shown.
QWidget* createBusinessCardWindow(ShellContext& shell, QWidget* parent) {
    return new BusinessCardWindow(shell, parent);
}

} // namespace norvane::gui
