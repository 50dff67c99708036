/*
 * Builds the floating card editor: a database path with a browse button, a record count, a sort
 * box, one line edit per card field, an ADD button and a six-button navigator. The panel itself
 * only emits signals for close, browse, add and navigation. Its owner reads and writes the values
 * through fields() and setFields(), which pair each edit with the record slot of the same index.
 * Mouse presses and moves let the user drag the panel within its parent.
 */
#include "gui/contacts/cards/card_editor_panel.h"

#include "gui/widgets/file_dialogs.h"

#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace norvane::gui {

using namespace contacts;

namespace {

// The hint also becomes the accessible name, so buttons whose text is only a symbol still get a
// readable name.
QToolButton* toolButton(QWidget* parent, const QString& name, const QString& text,
                        const QString& hint) {
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setText(text);
    b->setToolTip(hint);
    b->setAccessibleName(hint);
    return b;
}

} // namespace

CardEditorPanel::CardEditorPanel(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("AdvSmoothPanel4"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    setCursor(Qt::SizeAllCursor);

    auto* close = toolButton(this, QStringLiteral("AdvOfficeImage20"), QStringLiteral("✕"),
                             QStringLiteral("Close"));
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Load Contact File(.mdb)"), this), 1);
    top->addWidget(close);

    m_path = new QLineEdit(this);
    m_path->setObjectName(QStringLiteral("AdvFileNameEdit1"));
    auto* browse = toolButton(this, QStringLiteral("SpeedButton3_m"), QStringLiteral("..."),
                              QStringLiteral("Choose a contact card database"));
    auto* pathRow = new QHBoxLayout;
    pathRow->addWidget(m_path, 1);
    pathRow->addWidget(browse);

    auto* instruction = new QLabel(
        QStringLiteral("Make sure you save your file that you are loading as \"Contact_2013.mdb\" "
                       "and rename the Table as \"Contact_2013\" withouit the quotations."),
        this);
    instruction->setWordWrap(true);

    m_count = new QLabel(QStringLiteral("0"), this);
    m_count->setObjectName(QStringLiteral("Label182"));
    m_sort = new QComboBox(this);
    m_sort->setObjectName(QStringLiteral("ComboBox1_Cards"));
    m_sort->setToolTip(QStringLiteral("Sort Card List"));
    m_sort->setPlaceholderText(QStringLiteral("Sort Card List"));
    m_sort->addItems(cardSortFields());
    // Index -1 leaves nothing selected, so the placeholder prompt shows until the user picks a
    // field.
    m_sort->setCurrentIndex(-1);
    auto* countRow = new QHBoxLayout;
    countRow->addWidget(new QLabel(QStringLiteral("Records Found"), this));
    countRow->addWidget(m_count);
    countRow->addStretch();
    countRow->addWidget(new QLabel(QStringLiteral("Sort:"), this));
    countRow->addWidget(m_sort);

    auto* grid = new QGridLayout;
    // Each edit is stored at its field's enum value. fields() and setFields() rely on cardFields()
    // giving one entry for every index below CardFieldCount.
    for (const CardFieldInfo& info : cardFields()) {
        const int i = int(info.field);
        m_fields[i] = new QLineEdit(this);
        m_fields[i]->setObjectName(QLatin1String(info.editorName));
        m_fields[i]->setMaxLength(255);
        auto* label = new QLabel(QLatin1String(info.editorLabel), this);
        label->setBuddy(m_fields[i]);
        // Two columns of six fields under the picture's row, so the panel fits a small window.
        const bool image = info.field == CardField::Image;
        // Example: Image goes on row 0 with its edit spanning two columns. Field 3 goes on row 4,
        // column 0 (edit in column 1). Field 7 goes on row 2, column 2 (edit in column 3).
        const int row = image ? 0 : 1 + i % 6;
        const int column = image ? 0 : 2 * (i / 6);
        grid->addWidget(label, row, column);
        grid->addWidget(m_fields[i], row, column + 1, 1, image ? 2 : 1);
    }
    auto* picture = toolButton(this, QStringLiteral("Edit13_CardBrowse"), QStringLiteral("..."),
                               QStringLiteral("Choose a picture"));
    // The picture button sits at row 0, column 3, just after the image edit, which spans columns 1
    // and 2.
    grid->addWidget(picture, 0, 3);

    auto* add = new QPushButton(QStringLiteral("ADD"), this);
    add->setObjectName(QStringLiteral("AdvGlowButton1_Card"));
    add->setToolTip(QStringLiteral("Add Card"));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(pathRow);
    layout->addWidget(instruction);
    layout->addLayout(countRow);
    layout->addLayout(grid);
    layout->addWidget(add);
    layout->addWidget(buildNavigator());

    // The minimum width is set first, so adjustSize computes a size at least 560 wide, which then
    // becomes the minimum.
    setMinimumWidth(560);
    adjustSize();
    setMinimumSize(size()); // floats outside any layout: it keeps the size its contents need

    connect(close, &QToolButton::clicked, this, &CardEditorPanel::closeClicked);
    connect(browse, &QToolButton::clicked, this, &CardEditorPanel::browseDatabaseClicked);
    connect(picture, &QToolButton::clicked, this, &CardEditorPanel::browsePicture);
    connect(add, &QPushButton::clicked, this, &CardEditorPanel::addClicked);
}

// Each button emits navigate with its short name, such as "next", and the receiver dispatches on
// that string. Changing an entry's name changes both the object name's suffix and the signal
// argument.
QWidget* CardEditorPanel::buildNavigator() {
    auto* navigator = new QWidget(this);
    navigator->setObjectName(QStringLiteral("DBAdvNavigator1"));
    auto* row = new QHBoxLayout(navigator);
    row->setContentsMargins(0, 0, 0, 0);
    const struct {
        const char* button;
        const char* text;
        const char* hint;
    } buttons[] = {{"first", "|◀", "First record"},  {"prior", "◀", "Prior record"},
                   {"next", "▶", "Next record"},     {"last", "▶|", "Last record"},
                   {"insert", "+", "Insert record"}, {"delete", "−", "Delete record"}};
    for (const auto& b : buttons) {
        const QString name = QLatin1String(b.button);
        auto* tool = toolButton(navigator, QLatin1String("DBAdvNavigator1_") + name,
                                QString::fromUtf8(b.text), QLatin1String(b.hint));
        row->addWidget(tool);
        // name is captured by value, so each button emits its own name.
        connect(tool, &QToolButton::clicked, this, [this, name] { Q_EMIT navigate(name); });
    }
    row->addStretch();
    return navigator;
}

// The dialog starts in the folder of the current image path. A cancelled dialog returns an empty
// path, which leaves the edit unchanged.
void CardEditorPanel::browsePicture() {
    QLineEdit* image = fieldEdit(CardField::Image);
    const QString path = askOpenFileName(
        this, QStringLiteral("Load Picture"), QFileInfo(image->text()).absolutePath(),
        QStringLiteral("Pictures (*.jpg *.jpeg *.png *.bmp *.gif);;All files (*)"));
    if (!path.isEmpty())
        image->setText(path);
}

QLineEdit* CardEditorPanel::fieldEdit(CardField field) const {
    return m_fields[int(field)];
}

// Copies the text of every edit into the record in index order; setFields writes back in the same
// order.
CardRecord CardEditorPanel::fields() const {
    CardRecord card;
    for (int i = 0; i < CardFieldCount; ++i)
        card.values[std::size_t(i)] = m_fields[i]->text();
    return card;
}

void CardEditorPanel::setFields(const CardRecord& card) {
    for (int i = 0; i < CardFieldCount; ++i)
        m_fields[i]->setText(card.values[std::size_t(i)]);
}

void CardEditorPanel::clearFields() {
    // Passing a default-constructed record gives every edit that record's default value.
    setFields({});
}

void CardEditorPanel::setRecordCount(int count) {
    m_count->setText(QString::number(count));
}

// The press point is stored in panel coordinates so that moves keep the cursor on the same spot of
// the panel. raise() brings the panel above its siblings.
void CardEditorPanel::mousePressEvent(QMouseEvent* event) {
    m_dragOffset = event->position().toPoint();
    raise();
}

void CardEditorPanel::mouseMoveEvent(QMouseEvent* event) {
    if (!(event->buttons() & Qt::LeftButton) || !parentWidget())
        return;
    // Example: in an 800×600 parent, a 560×400 panel pressed at (10,10) with the mouse now at
    // (900,50) gets to = (890,40); x is clamped to 240 and y stays 40. qMax(0, …) pins a panel
    // larger than its parent at 0.
    QPoint to = mapToParent(event->position().toPoint()) - m_dragOffset;
    const QRect area = parentWidget()->rect();
    to.setX(qBound(0, to.x(), qMax(0, area.width() - width())));
    to.setY(qBound(0, to.y(), qMax(0, area.height() - height())));
    move(to);
}

} // namespace norvane::gui
