/*
 * Builds the burn page's form (recorder, movie and file sources, volume name, two options), the
 * Burn, Erase and Cancel buttons and a progress bar with status and time labels, and turns their
 * clicks into signals for the page. The constructor builds the three blocks before connecting
 * anything, because the connections use the pointers the build methods store. The page drives the
 * panel from outside: applyControls enables or shows widgets from a BurnControls record,
 * showProgress copies text and counts from a BurnPageState, and the getters hand the field values
 * to a burn. The only enabling rule kept here is updateBurnEnabled, which runs again whenever a
 * source field changes or the recorder list is refilled.
 */
#include "gui/media/burn/burn_disc_panel.h"

#include "media/burning/burn_page_state.h"
#include "media/burning/volume_name.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace norvane::gui {

namespace {

// Sets the object name, and the tooltip only when a hint is given, then returns the same pointer
// still typed as T, so a widget can be created, named and stored in one expression.
template <typename T> T* named(T* widget, const char* name, const char* hint = nullptr) {
    widget->setObjectName(QLatin1String(name));
    if (hint)
        widget->setToolTip(QLatin1String(hint));
    return widget;
}

// Joins vendor and product with a space; when both are empty the join leaves a lone space that
// trimmed() removes, so only the bare address is shown. E.g. vendor "Vend", product "RW1", address
// "/dev/sr0" gives "Vend RW1 (/dev/sr0)", while an environment drive with no vendor or product
// shows just its address.
QString recorderCaption(const media::DriveInfo& drive) {
    const QString model = QStringList{drive.vendor, drive.product}.join(QLatin1Char(' ')).trimmed();
    return model.isEmpty() ? drive.address : QStringLiteral("%1 (%2)").arg(model, drive.address);
}

// A line edit with a tool button beside it.
QWidget* withButton(QWidget* parent, QLineEdit* edit, QToolButton* button) {
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    // Zero margins keep the edit in line with the plain fields in the other form rows.
    layout->setContentsMargins(0, 0, 0, 0);
    // Stretch 1 gives the edit all spare width; the button keeps its natural size.
    layout->addWidget(edit, 1);
    layout->addWidget(button);
    return row;
}

} // namespace

BurnDiscPanel::BurnDiscPanel(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(buildFields());
    layout->addWidget(buildButtons());
    layout->addWidget(buildProgress());
    layout->addStretch(1);

    // An edit in either source field re-checks the Burn button, although burnEnabled is given only
    // the tree field's text.
    connect(m_sourceTree, &QLineEdit::textChanged, this, &BurnDiscPanel::updateBurnEnabled);
    connect(m_sourceFiles, &QLineEdit::textChanged, this, &BurnDiscPanel::updateBurnEnabled);
    // The name is normalised when the user leaves the field or presses Return, and burn()
    // normalises it once more before writing.
    connect(m_volume, &QLineEdit::editingFinished, this, &BurnDiscPanel::fixVolumeName);
    connect(m_loadVideo, &QToolButton::clicked, this, &BurnDiscPanel::loadVideoClicked);
    connect(m_loadFiles, &QToolButton::clicked, this, &BurnDiscPanel::loadFilesClicked);
    connect(m_burn, &QPushButton::clicked, this, &BurnDiscPanel::burnClicked);
    connect(m_erase, &QPushButton::clicked, this, &BurnDiscPanel::eraseClicked);
    connect(m_cancel, &QPushButton::clicked, this, &BurnDiscPanel::cancelClicked);
    // A default BurnControls sets the starting visibility and enabled states; it never touches the
    // enabled state of Burn and Erase, so updateBurnEnabled sets those next.
    applyControls({});
    updateBurnEnabled();
}

QWidget* BurnDiscPanel::buildFields() {
    auto* box = new QWidget(this);
    auto* form = new QFormLayout(box);
    m_recorder = named(new QComboBox(box), "ComboBoxRecorder");
    m_sourceTree = named(new QLineEdit(box), "EditSourceTree");
    m_sourceFiles = named(new QLineEdit(box), "EditSource_Files");
    m_volume = named(new QLineEdit(box), "EditVolumeName");
    m_loadVideo = named(new QToolButton(box), "Burn_Go", "Load Video File to Burn");
    m_loadVideo->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
    m_loadFiles = named(new QToolButton(box), "Burn_Files", "Load File to Burn");
    m_loadFiles->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    // The label's mnemonic focuses its buddy. For the rows with a tool button the field is the
    // wrapper row, so the line edit is passed separately as the buddy.
    auto add = [&](const char* caption, QWidget* field, QWidget* buddy) {
        auto* label = new QLabel(QString::fromLatin1(caption), box);
        label->setBuddy(buddy);
        form->addRow(label, field);
    };
    add("&Recorder:", m_recorder, m_recorder);
    add("&Movie to Burn:", withButton(box, m_sourceTree, m_loadVideo), m_sourceTree);
    add("&Burn Files:", withButton(box, m_sourceFiles, m_loadFiles), m_sourceFiles);
    add("&Volume Name:", m_volume, m_volume);
    m_finalize = named(new QCheckBox(QStringLiteral("Finali&ze"), box), "CheckBoxFinalize");
    m_fullErase = named(new QCheckBox(QStringLiteral("F&ull erase"), box), "CheckBoxFullErase");
    // The check boxes take whole rows of their own, with no caption beside them.
    form->addRow(m_finalize);
    form->addRow(m_fullErase);
    return box;
}

QWidget* BurnDiscPanel::buildButtons() {
    auto* box = new QWidget(this);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    m_burn = named(new QPushButton(QStringLiteral("&Burn Disk"), box), "Burn_1");
    m_erase = named(new QPushButton(QStringLiteral("&Erase"), box), "Burn_2");
    m_cancel = named(new QPushButton(QStringLiteral("&Cancel"), box), "Burn_3");
    row->addWidget(m_burn);
    row->addWidget(m_erase);
    row->addWidget(m_cancel);
    row->addStretch(1);
    return box;
}

QWidget* BurnDiscPanel::buildProgress() {
    auto* box = new QWidget(this);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    m_progress = named(new QProgressBar(box), "ProgressBar");
    // A range of 0 to 1 shows an empty bar; a range of 0 to 0 would make QProgressBar show a busy
    // indicator.
    m_progress->setRange(0, 1);
    m_status = named(new QLabel(box), "LabelStatus");
    m_time = named(new QLabel(box), "LabelTime");
    column->addWidget(m_progress);
    column->addWidget(m_status);
    column->addWidget(m_time);
    return box;
}

void BurnDiscPanel::setRecorders(const QVector<media::DriveInfo>& drives) {
    m_recorder->clear();
    for (const media::DriveInfo& drive : drives)
        m_recorder->addItem(recorderCaption(drive), drive.address);
    if (m_recorder->count() > 0)
        m_recorder->setCurrentIndex(0);
    updateBurnEnabled();
}

QString BurnDiscPanel::recorderAddress() const {
    // With no recorders there is no current item, so the invalid QVariant gives an empty string.
    return m_recorder->currentData().toString();
}

QString BurnDiscPanel::sourceTree() const {
    return m_sourceTree->text();
}

void BurnDiscPanel::setSourceTree(const QString& path) {
    m_sourceTree->setText(path);
}

QString BurnDiscPanel::sourceFiles() const {
    return m_sourceFiles->text();
}

void BurnDiscPanel::setSourceFiles(const QString& folder) {
    m_sourceFiles->setText(folder);
}

QString BurnDiscPanel::volumeName() const {
    return m_volume->text();
}

QString BurnDiscPanel::fixVolumeName() {
    // The field is written back only when the ISO id differs, and the id is returned so the caller
    // burns exactly the text the field now shows.
    const QString id = media::isoVolumeId(m_volume->text());
    if (id != m_volume->text())
        m_volume->setText(id);
    return id;
}

bool BurnDiscPanel::finalize() const {
    return m_finalize->isChecked();
}

bool BurnDiscPanel::fullErase() const {
    return m_fullErase->isChecked();
}

void BurnDiscPanel::applyControls(const media::BurnControls& c) {
    m_recorder->setEnabled(c.recorderEnabled);
    m_sourceTree->setEnabled(c.sourceEnabled);
    m_loadVideo->setEnabled(c.loadVideoEnabled);
    m_volume->setEnabled(c.volumeEnabled);
    m_finalize->setEnabled(c.checkBoxesEnabled);
    m_fullErase->setEnabled(c.checkBoxesEnabled);
    // The bar and both labels are shown and hidden together.
    m_progress->setVisible(c.progressVisible);
    m_status->setVisible(c.progressVisible);
    m_time->setVisible(c.progressVisible);
    m_burn->setVisible(c.burnVisible);
    m_erase->setVisible(c.eraseVisible);
    m_cancel->setVisible(c.cancelVisible);
}

void BurnDiscPanel::showProgress(const media::BurnPageState& state) {
    m_status->setText(state.statusText());
    m_time->setText(state.timeText());
    // Until the writer has an estimate the bar stands at 0 of nothing.
    m_progress->setRange(0, qMax(state.progressMaximum(), 1));
    // qMax keeps the maximum at least 1, so a zero estimate still gives a plain bar and not a busy
    // indicator.
    m_progress->setValue(state.progressValue());
}

void BurnDiscPanel::updateBurnEnabled() {
    // Whether a burn may start is decided by BurnPageState from the tree text and the number of
    // recorders.
    m_burn->setEnabled(
        media::BurnPageState::burnEnabled(m_sourceTree->text(), m_recorder->count()));
    // Erasing needs no source, but a recorder all the same.
    m_erase->setEnabled(m_recorder->count() > 0);
}

} // namespace norvane::gui
