#include "gui/calendar/todo/todo_entry_panel.h"

#include <QComboBox>
#include <QCursor>
#include <QDateTimeEdit>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace norvane::gui {

using namespace calendar;

namespace {

// Each picker starts at the current date and time and opens a calendar popup, so a new entry gets
// today's dates unless the user changes them.
QDateTimeEdit* datePicker(const char* name, QWidget* parent) {
    auto* picker = new QDateTimeEdit(QDateTime::currentDateTime(), parent);
    picker->setObjectName(QLatin1String(name));
    picker->setCalendarPopup(true);
    picker->setDisplayFormat(QStringLiteral("ddd, MMM d, yyyy"));
    return picker;
}

} // namespace

TodoEntryPanel::TodoEntryPanel(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("ToDoSidePanel"));
    setFrameShape(QFrame::StyledPanel);
    setMinimumWidth(260);
    setMaximumWidth(320);

    auto* layout = new QVBoxLayout(this);
    auto* titleRow = new QHBoxLayout;
    auto* title = new QLabel(QStringLiteral("To Do List"), this);
    title->setStyleSheet(QStringLiteral("font-weight: bold"));
    auto* close = new QToolButton(this);
    close->setObjectName(QStringLiteral("ToDoSidePanelClose"));
    close->setText(QStringLiteral("\u2715"));
    close->setToolTip(QStringLiteral("Hide"));
    close->setAutoRaise(true);
    connect(close, &QToolButton::clicked, this, &QWidget::hide);
    titleRow->addWidget(title, 1);
    titleRow->addWidget(close);
    layout->addLayout(titleRow);

    m_category = new QComboBox(this);
    m_category->setObjectName(QStringLiteral("ComboBox1_ToDo"));
    m_category->setPlaceholderText(QStringLiteral("View Category"));
    m_category->setToolTip(QStringLiteral("View Category"));
    // The combo's item order follows categoryLists(), so the activated index is a category index
    // the page can pass straight to its pager.
    for (const auto& list : categoryLists())
        m_category->addItem(QString::fromLatin1(list.category));
    // No item is current at first, which leaves the placeholder text on show until the user picks
    // a category.
    m_category->setCurrentIndex(-1);
    connect(m_category, &QComboBox::activated, this, &TodoEntryPanel::categoryChosen);
    layout->addWidget(m_category);

    auto* form = new QFormLayout;
    const char* labelNames[5] = {"to1Label", "to2Label", "to3Label", "DateTimePicker3Label",
                                 "DateTimePicker4Label"};
    // The labels start with the first category list's texts; showItem replaces them with the
    // labels of whichever list the shown item comes from.
    const char* const* texts = categoryLists()[0].fieldLabels.data();
    for (int i = 0; i < 5; ++i) {
        m_labels[i] = new QLabel(QString::fromLatin1(texts[i]), this);
        m_labels[i]->setObjectName(QLatin1String(labelNames[i]));
    }
    m_subject = new QLineEdit(this);
    m_subject->setObjectName(QStringLiteral("to1"));
    m_notes = new QPlainTextEdit(this);
    m_notes->setObjectName(QStringLiteral("to2"));
    m_notes->setMaximumHeight(90);
    m_resource = new QLineEdit(this);
    m_resource->setObjectName(QStringLiteral("to3"));
    m_creation = datePicker("DateTimePicker3", this);
    m_due = datePicker("DateTimePicker4", this);
    form->addRow(m_labels[0], m_subject);
    form->addRow(m_labels[1], m_notes);
    form->addRow(m_labels[2], m_resource);
    form->addRow(m_labels[3], m_creation);
    form->addRow(m_labels[4], m_due);
    // Row i of the form holds label i, because the rows were added in the same order as m_labels,
    // so each label's mnemonic focuses its own field.
    for (int i = 0; i < 5; ++i)
        m_labels[i]->setBuddy(form->itemAt(i, QFormLayout::FieldRole)->widget());
    layout->addLayout(form);

    m_summary = new QPlainTextEdit(this);
    m_summary->setObjectName(QStringLiteral("AdvMemo7"));
    m_summary->setReadOnly(true);
    layout->addWidget(m_summary, 1);

    m_addMenu = categoryMenu(QStringLiteral("AddMenu"), &TodoEntryPanel::addRequested);
    m_editMenu = categoryMenu(QStringLiteral("EditMenu"), &TodoEntryPanel::editRequested);
    auto* buttons = new QHBoxLayout;
    auto* add = new QPushButton(QStringLiteral("Add"), this);
    add->setObjectName(QStringLiteral("AddButton"));
    auto* edit = new QPushButton(QStringLiteral("Edit"), this);
    edit->setObjectName(QStringLiteral("EditButton"));
    // At the mouse; from the keyboard, under the button.
    auto popupAt = [](QMenu* menu, QPushButton* button) {
        // A mouse click leaves the cursor over the button; a Space press can come while the cursor
        // is elsewhere, and then the menu drops below the button's bottom-left corner.
        const bool mouseOnButton = button->rect().contains(button->mapFromGlobal(QCursor::pos()));
        menu->popup(mouseOnButton ? QCursor::pos()
                                  : button->mapToGlobal(QPoint(0, button->height())));
    };
    connect(add, &QPushButton::clicked, this, [=, this] { popupAt(m_addMenu, add); });
    connect(edit, &QPushButton::clicked, this, [=, this] { popupAt(m_editMenu, edit); });
    buttons->addWidget(add);
    buttons->addWidget(edit);
    layout->addLayout(buttons);
}

// Both menus are built here, and the pointer-to-member signal decides whether an item emits
// addRequested or editRequested. Each action captures its own index i, so the signal carries the
// position of that category in categoryLists().
QMenu* TodoEntryPanel::categoryMenu(const QString& name, void (TodoEntryPanel::*signal)(int)) {
    auto* menu = new QMenu(this);
    menu->setObjectName(name);
    for (int i = 0; i < int(categoryLists().size()); ++i) {
        QAction* action = menu->addAction(QString::fromLatin1(categoryLists()[size_t(i)].category));
        connect(action, &QAction::triggered, this, [this, signal, i] { Q_EMIT(this->*signal)(i); });
    }
    return menu;
}

TodoEntry TodoEntryPanel::entry() const {
    return {m_subject->text(), m_notes->toPlainText(), m_resource->text(), m_creation->dateTime(),
            m_due->dateTime()};
}

void TodoEntryPanel::showItem(const CategoryListInfo& list, const TodoItem& item) {
    m_summary->clear();
    // show() brings the panel back even after its close button hid it, so a double-click always
    // shows the item.
    show();
    const TodoEntry e = todoEntryOf(item);
    m_subject->setText(e.subject);
    m_resource->setText(e.resource);
    m_notes->setPlainText(e.notes);
    // A null date leaves the picker where it was rather than at the turn of 1900.
    if (!isNullTodoDate(item.dueDate))
        m_due->setDateTime(e.due);
    if (!isNullTodoDate(item.creationDate))
        m_creation->setDateTime(e.creation);
    m_summary->setPlainText(todoSummaryLines(list, item).join(QLatin1Char('\n')));
    for (int i = 0; i < 5; ++i)
        m_labels[i]->setText(QString::fromLatin1(list.fieldLabels[size_t(i)]));
}

} // namespace norvane::gui
