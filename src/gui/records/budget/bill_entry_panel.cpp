/*
 * Builds the bill form: two date pickers, two editable pick lists with add and delete tool
 * buttons, a validated amount field and a notes box, laid out in a QFormLayout with Add, Edit and
 * Delete buttons beneath. Every button only re-emits one of the panel's signals, so the owning
 * page does the record work. fields and setFields translate between the widgets and the six texts
 * in the tracker's column order. They map the picker's minimum date to an empty text and convert
 * note line breaks between LF and CR LF. setPickList refills a pick list and decides what stays
 * selected.
 */
#include "gui/records/budget/bill_entry_panel.h"

#include "records/budget/bill_tracker.h"
#include "records/expenses/expense_evaluator.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QToolButton>

namespace norvane::gui {

using records::BillTracker;

namespace {

// The earliest date stands for "no date": the picker then shows a blank.
const QDate kNoDate(1900, 1, 1);

// Starts at today. The C locale with M/d/yyyy keeps the text the same whatever the user's locale.
QDateEdit* makeDatePicker(QWidget* parent, const char* name) {
    auto* picker = new QDateEdit(QDate::currentDate(), parent);
    picker->setObjectName(QString::fromLatin1(name));
    picker->setDisplayFormat(QStringLiteral("M/d/yyyy"));
    picker->setLocale(QLocale::c());
    picker->setCalendarPopup(true);
    picker->setMinimumDate(kNoDate);
    // QDateEdit shows the special value text when the date equals the minimum, so kNoDate appears
    // as an empty-looking field.
    picker->setSpecialValueText(QStringLiteral(" "));
    return picker;
}

QString pickerText(const QDateEdit* picker) {
    // A blank picker gives an empty text; any other date is formatted by the tracker.
    return picker->date() == kNoDate ? QString() : BillTracker::dateText(picker->date());
}

void setPickerText(QDateEdit* picker, const QString& text) {
    const QDate date = BillTracker::parseDate(text);
    // An invalid parse, and any date on or before 1/1/1900, both leave the picker blank.
    picker->setDate(date.isValid() && date > kNoDate ? date : kNoDate);
}

QComboBox* makePickList(QWidget* parent, const char* name) {
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setEditable(true);
    // The list can be typed into, but typed text is never added as an item; items change only
    // through setPickList.
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setMinimumContentsLength(16);
    return box;
}

QToolButton* makeToolButton(QWidget* parent, const char* name, const QString& text,
                            const QString& hint) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(text);
    button->setToolTip(hint);
    button->setAccessibleName(hint);
    return button;
}

QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption,
                        const QString& hint) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setToolTip(hint);
    return button;
}

// The field takes all the extra width (stretch 1) while the buttons keep their size, and zero
// margins keep the row aligned with the form's other fields.
QWidget* row(QWidget* parent, QWidget* field, QWidget* a, QWidget* b = nullptr) {
    auto* box = new QWidget(parent);
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(field, 1);
    layout->addWidget(a);
    if (b)
        layout->addWidget(b);
    return box;
}

} // namespace

BillEntryPanel::BillEntryPanel(QWidget* parent) : QWidget(parent) {
    auto* form = new QFormLayout(this);
    m_due = makeDatePicker(this, "b1");
    m_payee = makePickList(this, "b2");
    m_amount = new QLineEdit(QStringLiteral("0.00"), this);
    m_amount->setObjectName(QStringLiteral("b3"));
    m_amount->setAlignment(Qt::AlignRight);
    m_amount->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("-?\\d{0,12}(\\.\\d{0,2})?")), m_amount));
    // Two decimals once the user leaves the field, as a money edit shows them.
    connect(m_amount, &QLineEdit::editingFinished, this, [this] {
        // Text the evaluator rejects is left exactly as typed.
        const auto v = records::evaluateExpenseCell(m_amount->text());
        if (v.ok)
            m_amount->setText(records::formatExpenseAmount(v.value));
    });
    m_category = makePickList(this, "b4");
    m_paid = makeDatePicker(this, "b5");
    m_notes = new QPlainTextEdit(this);
    m_notes->setObjectName(QStringLiteral("b6"));
    m_notes->setTabChangesFocus(true);

    auto* addPayee =
        makeToolButton(this, "SpeedButton10", QStringLiteral("+"), QStringLiteral("Add Payee"));
    auto* deletePayee = makeToolButton(this, "Budget_Delete1", QStringLiteral("\u2212"),
                                       QStringLiteral("Delete Payee"));
    auto* addCategory =
        makeToolButton(this, "SpeedButton11", QStringLiteral("+"), QStringLiteral("Add Category"));
    auto* deleteCategory = makeToolButton(this, "Budget_Delete2", QStringLiteral("\u2212"),
                                          QStringLiteral("Delete Category"));
    auto* notPaid =
        makeToolButton(this, "b5_clear", QStringLiteral("\u00d7"), QStringLiteral("No date paid"));
    // Blanks the paid date, which fields then reads back as an empty text.
    connect(notPaid, &QToolButton::clicked, this, [this] { m_paid->setDate(kNoDate); });

    // The label's buddy is the input itself, not the row around it, so the mnemonic moves focus
    // into the field.
    auto addRow = [&](const QString& label, QWidget* buddy, QWidget* field) {
        auto* caption = new QLabel(label, this);
        caption->setBuddy(buddy);
        form->addRow(caption, field);
    };
    addRow(QStringLiteral("D&ue Date:"), m_due, m_due);
    addRow(QStringLiteral("&Payee:"), m_payee, row(this, m_payee, addPayee, deletePayee));
    addRow(QStringLiteral("A&mount:"), m_amount, m_amount);
    addRow(QStringLiteral("&Category:"), m_category,
           row(this, m_category, addCategory, deleteCategory));
    addRow(QStringLiteral("Date Pa&id:"), m_paid, row(this, m_paid, notPaid));
    addRow(QStringLiteral("&Notes:"), m_notes, m_notes);

    auto* buttons = new QWidget(this);
    auto* buttonRow = new QHBoxLayout(buttons);
    buttonRow->setContentsMargins(0, 0, 0, 0);
    auto* add =
        makeButton(buttons, "budget_1", QStringLiteral("&Add"), QStringLiteral("Add New Payee"));
    auto* edit = makeButton(buttons, "budget_2", QStringLiteral("&Edit"),
                            QStringLiteral("Edit or Chage Information on this Payee"));
    auto* remove = makeButton(buttons, "budget_3", QStringLiteral("&Delete"),
                              QStringLiteral("Delete Current Payee"));
    buttonRow->addWidget(add);
    buttonRow->addWidget(edit);
    buttonRow->addWidget(remove);
    form->addRow(buttons);

    connect(add, &QPushButton::clicked, this, &BillEntryPanel::addClicked);
    connect(edit, &QPushButton::clicked, this, &BillEntryPanel::editClicked);
    connect(remove, &QPushButton::clicked, this, &BillEntryPanel::deleteClicked);
    connect(addPayee, &QToolButton::clicked, this, &BillEntryPanel::addPayeeClicked);
    connect(addCategory, &QToolButton::clicked, this, &BillEntryPanel::addCategoryClicked);
    connect(deletePayee, &QToolButton::clicked, this, &BillEntryPanel::deletePayeeClicked);
    connect(deleteCategory, &QToolButton::clicked, this, &BillEntryPanel::deleteCategoryClicked);
}

QStringList BillEntryPanel::fields() const {
    QString notes = m_notes->toPlainText();
    // QPlainTextEdit gives LF line breaks, and the stored form uses CR LF.
    notes.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return {pickerText(m_due),         m_payee->currentText(), m_amount->text(),
            m_category->currentText(), pickerText(m_paid),     notes};
}

void BillEntryPanel::setFields(const QStringList& fields) {
    // QStringList::value gives an empty string past the end, so a short list blanks the remaining
    // fields.
    setPickerText(m_due, fields.value(BillTracker::DueDate));
    m_payee->setEditText(fields.value(BillTracker::Payee));
    m_amount->setText(fields.value(BillTracker::Amount));
    m_category->setEditText(fields.value(BillTracker::Category));
    setPickerText(m_paid, fields.value(BillTracker::DatePaid));
    QString notes = fields.value(BillTracker::Notes);
    notes.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    m_notes->setPlainText(notes);
}

void BillEntryPanel::clearDatesAndNotes() {
    m_due->setDate(kNoDate);
    m_paid->setDate(kNoDate);
    m_notes->clear();
}

void BillEntryPanel::setPickList(int column, const QStringList& items, int selectIndex) {
    // Any column other than Payee selects the category list.
    QComboBox* box = column == BillTracker::Payee ? m_payee : m_category;
    // clear also wipes the edit text, so the typed text is saved first.
    const QString text = box->currentText();
    box->clear();
    box->addItems(items);
    // selectIndex 0 or more selects that item. -1 selects nothing and blanks the text. -2 or less,
    // the default, keeps what was typed before the refill, with no item selected; for example,
    // "Gas" typed by the user survives a list reload.
    if (selectIndex >= -1) {
        box->setCurrentIndex(selectIndex);
        if (selectIndex == -1)
            box->setEditText(QString());
    } else {
        box->setCurrentIndex(-1);
        box->setEditText(text);
    }
}

} // namespace norvane::gui
