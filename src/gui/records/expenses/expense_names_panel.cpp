/*
 * A floating, draggable frame with one line edit per nameable expense row. The edits start with
 * the sheet's default labels and are labelled with their sheet row numbers. open copies the given
 * names into the edits, places the panel in its parent, and shows it. Add Items emits the edits'
 * texts and hides the panel. The mouse handlers tell a click from a drag by the platform drag
 * distance: a drag moves the panel within its parent, a click hides it.
 */
#include "gui/records/expenses/expense_names_panel.h"

#include "records/expenses/expense_sheet.h"

#include <QApplication>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

namespace norvane::gui {

ExpenseNamesPanel::ExpenseNamesPanel(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("AdvSmoothPanel2_Expenses"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    // The frame shows a move cursor; the edits and the button set their own cursors, so they do
    // not show it.
    setCursor(Qt::SizeAllCursor);
    auto* form = new QFormLayout(this);
    auto* title = new QLabel(QStringLiteral("Add Title to Empty Field Names"), this);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    form->addRow(title);
    const QStringList defaults = records::ExpenseSheet::defaultNameableLabels();
    for (int i = 0; i < defaults.size(); ++i) {
        auto* edit = new QLineEdit(defaults[i], this);
        edit->setObjectName(QStringLiteral("Edit%1_Expenses").arg(i + 1));
        edit->setCursor(Qt::IBeamCursor);
        // Labels count from the sheet's first nameable row, so the edit at i = 0 is labelled with
        // kFirstNameableRow itself.
        form->addRow(QStringLiteral("Row %1:").arg(records::ExpenseSheet::kFirstNameableRow + i),
                     edit);
        m_edits.append(edit);
    }
    auto* add = new QPushButton(QStringLiteral("Add Items"), this);
    add->setObjectName(QStringLiteral("AdvGlowButton1_Expenses"));
    add->setCursor(Qt::ArrowCursor);
    form->addRow(add);
    connect(add, &QPushButton::clicked, this, [this] {
        Q_EMIT addItemsClicked(names());
        hide();
    });
    // Whole from the start, however it comes to be shown; open() centres it.
    resize(sizeHint());
    hide();
}

// Names past the number of edits are ignored, and edits without a name keep their text. The panel
// focuses the first edit, so there must be at least one default label.
void ExpenseNamesPanel::open(const QStringList& names) {
    for (int i = 0; i < m_edits.size(); ++i)
        if (i < names.size())
            m_edits[i]->setText(names[i]);
    adjustSize();
    if (QWidget* p = parentWidget())
        move((p->width() - width()) / 2, (p->height() - height()) / 3);
    show();
    raise();
    m_edits.first()->setFocus();
}

QStringList ExpenseNamesPanel::names() const {
    QStringList out;
    for (const QLineEdit* edit : m_edits)
        out.append(edit->text());
    return out;
}

void ExpenseNamesPanel::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return QFrame::mousePressEvent(event);
    // The press point is kept in panel coordinates, and the drag flag is reset for this press.
    m_pressed = true;
    m_dragged = false;
    m_pressOffset = event->position().toPoint();
}

void ExpenseNamesPanel::mouseMoveEvent(QMouseEvent* event) {
    if (!m_pressed)
        return QFrame::mouseMoveEvent(event);
    // Moving the panel by the cursor's offset from the press point keeps the grabbed spot under
    // the cursor.
    const QPoint offset = event->position().toPoint() - m_pressOffset;
    // Until the cursor passes the drag distance nothing moves. After that, every move follows the
    // cursor, even one back inside the distance.
    if (!m_dragged && offset.manhattanLength() < QApplication::startDragDistance())
        return;
    m_dragged = true;
    QPoint to = pos() + offset;
    if (QWidget* p = parentWidget()) {
        // The panel is kept inside the parent. The max with 0 puts a panel larger than its parent
        // at 0.
        to.setX(std::clamp(to.x(), 0, std::max(0, p->width() - width())));
        to.setY(std::clamp(to.y(), 0, std::max(0, p->height() - height())));
    }
    move(to);
}

void ExpenseNamesPanel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !m_pressed)
        return QFrame::mouseReleaseEvent(event);
    m_pressed = false;
    // A press and release without a drag counts as a click, which hides the panel.
    if (!m_dragged)
        hide();
}

} // namespace norvane::gui
