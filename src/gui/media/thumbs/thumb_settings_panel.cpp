/*
 * Builds the thumbnail settings form and reads it back as one ThumbnailSettings value. The form
 * has two size boxes, a colour swatch with a picker, a prefix field, and an output folder field
 * with a picker. The fill colour lives in m_fill and setFillColor paints it onto the swatch, so
 * settings() takes the colour from the member rather than from a widget. Each picker emits
 * pickerUsed before its dialog opens, and a cancelled dialog leaves the current value as it was.
 * Tests can answer the colour dialog through a file-wide function object.
 */
#include "gui/media/thumbs/thumb_settings_panel.h"

#include "gui/widgets/file_dialogs.h"

#include <QColorDialog>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace norvane::gui {

namespace {

// Empty by default, so pickColor falls back to the real QColorDialog; once set through
// setColorDialogForTests it answers for every panel in the process until it is replaced.
ThumbSettingsPanel::ColorDialog g_colorDialog;

QSpinBox* sizeBox(QWidget* parent, const char* name, int value) {
    auto* box = new QSpinBox(parent);
    box->setObjectName(QLatin1String(name));
    // Sizes of zero or below cannot be entered; a default outside 1..32767 would be clamped by
    // QSpinBox when set.
    box->setRange(1, 32767);
    box->setValue(value);
    return box;
}

QPushButton* pickerButton(QWidget* parent, const char* name, const QString& hint) {
    auto* b = new QPushButton(QStringLiteral("..."), parent);
    b->setObjectName(QLatin1String(name));
    b->setToolTip(hint);
    return b;
}

// The field takes all the spare width (stretch 1) and its picker button keeps its own size beside
// it.
QHBoxLayout* row(QWidget* a, QWidget* b) {
    auto* layout = new QHBoxLayout;
    layout->addWidget(a, 1);
    layout->addWidget(b);
    return layout;
}

} // namespace

void ThumbSettingsPanel::setColorDialogForTests(ColorDialog dialog) {
    g_colorDialog = std::move(dialog);
}

ThumbSettingsPanel::ThumbSettingsPanel(QWidget* parent) : QWidget(parent) {
    // A default-constructed ThumbnailSettings supplies every starting value, so the form opens
    // with the same defaults the media code uses.
    const media::ThumbnailSettings defaults;
    m_width = sizeBox(this, "WidthEdit_thumbs", defaults.width);
    m_height = sizeBox(this, "HeightEdit_thumbs", defaults.height);
    m_swatch = new QFrame(this);
    m_swatch->setObjectName(QStringLiteral("Shape1_thumbs"));
    m_swatch->setFrameShape(QFrame::Box);
    m_swatch->setAutoFillBackground(true);
    m_swatch->setMinimumSize(40, 20);
    m_prefix = new QLineEdit(defaults.prefix, this);
    m_prefix->setObjectName(QStringLiteral("PrefixEdit_thumbs"));
    // Empty: each thumbnail goes beside its picture.
    m_outDir = new QLineEdit(defaults.outputFolder, this);
    m_outDir->setObjectName(QStringLiteral("OutDirEdit_thumbs"));
    // Must come after m_swatch is created, because setFillColor paints the swatch's palette.
    setFillColor(defaults.fill);

    auto* color =
        pickerButton(this, "AdvGlowButton3_Thumbs", QStringLiteral("Pick Background Color"));
    auto* folder = pickerButton(this, "AdvGlowButton4_Thumbs", QStringLiteral("Output Directory"));

    auto* form = new QFormLayout(this);
    form->setContentsMargins(0, 0, 0, 0);
    form->addRow(QStringLiteral("&Width:"), m_width);
    form->addRow(QStringLiteral("&Height:"), m_height);
    form->addRow(QStringLiteral("&Fill Color:"), row(m_swatch, color));
    form->addRow(QStringLiteral("&Prefix:"), m_prefix);
    form->addRow(QStringLiteral("&Output Directory:"), row(m_outDir, folder));

    connect(color, &QPushButton::clicked, this, &ThumbSettingsPanel::pickColor);
    connect(folder, &QPushButton::clicked, this, &ThumbSettingsPanel::pickOutputFolder);
}

media::ThumbnailSettings ThumbSettingsPanel::settings() const {
    media::ThumbnailSettings s;
    s.width = m_width->value();
    s.height = m_height->value();
    // The colour comes from m_fill; the swatch only displays it and holds no value of its own.
    s.fill = m_fill;
    s.prefix = m_prefix->text();
    s.outputFolder = m_outDir->text();
    return s;
}

void ThumbSettingsPanel::setFillColor(const QColor& color) {
    m_fill = color;
    QPalette palette = m_swatch->palette();
    // The swatch shows its Window colour because autoFillBackground was switched on in the
    // constructor.
    palette.setColor(QPalette::Window, color);
    m_swatch->setPalette(palette);
}

void ThumbSettingsPanel::pickColor() {
    // Emitted before the modal dialog opens, so listeners such as the page's preview react first.
    Q_EMIT pickerUsed();
    const QColor chosen =
        g_colorDialog ? g_colorDialog(m_fill) : QColorDialog::getColor(m_fill, this);
    // An invalid colour means Cancel, whether it comes from the real dialog or from a test stub;
    // the old colour then stays.
    if (chosen.isValid())
        setFillColor(chosen);
}

void ThumbSettingsPanel::pickOutputFolder() {
    Q_EMIT pickerUsed();
    const QString folder =
        askExistingDirectory(this, QStringLiteral("Select Output Directory"), m_outDir->text());
    // An empty answer means the folder dialog was cancelled, so the field keeps its text. The
    // dialog starts from the field's current text.
    if (!folder.isEmpty())
        m_outDir->setText(folder);
}

} // namespace norvane::gui
