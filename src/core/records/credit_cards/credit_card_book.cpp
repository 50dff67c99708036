/*
 * Keeps the credit-card records in a table that SecureTableStore seals on disk, and refuses every
 * change or export while the store is locked. The table is set up with its caption row before the
 * store is built around it. Each add, edit and delete changes the table in memory first and then
 * saves through saved(), which turns the store's result into a RecordOutcome. Clicks read rows
 * straight from the table.
 */
#include "records/credit_cards/credit_card_book.h"

#include <QFile>

namespace norvane::records {

using storage::RecordOutcome;

// Fifteen fields, the last (kCommentsColumn, 14) a multi-line memo; max() limits are set per field
// and the card type is picked from cardTypes().
const storage::RecordDescription& CreditCardBook::fields() {
    using F = storage::RecordField;
    static const storage::RecordDescription d{
        QStringLiteral("Credit_Stringgrid"),
        kColumnCount,
        0,
        {
            F(0, "Name:", "c1").max(20),
            F(1, "Address:", "c2"),
            F(2, "City:", "c3").max(20),
            F(3, "State/Provice:", "c4").label("State/Prov:").max(13),
            F(4, "Zip/Postal:", "c5").max(7),
            F(5, "Phone:", "c6").label("Phone #:").max(20),
            F(6, "Email:", "c7").label("E-Mail:").max(20),
            F(7, "Bank Name:", "c8").label("Credit Card Financial Company Name:").max(20),
            F(8, "Card Type:", "c9").choice(cardTypes(), true),
            F(9, " Name On Card", "c10").label("Name on Card:").max(19),
            F(10, "Card Number:", "c11").max(19),
            F(11, "Exp. Date:", "c12").max(5),
            F(12, "CW2 #:", "c13").max(3),
            F(13, "Pin Code:", "c14").max(4),
            F(kCommentsColumn, "Comments:", "CrediMemo").memo(),
        }};
    return d;
}

QStringList CreditCardBook::cardTypes() {
    return {QStringLiteral("Diners Club/Carte Blanche"),
            QStringLiteral("Discover Card"),
            QStringLiteral("Emerican Express"),
            QStringLiteral("enRoute"),
            QStringLiteral("MasterCard"),
            QStringLiteral("PayPal"),
            QStringLiteral("Visa")};
}

namespace {

// Runs inside the constructor's member list: m_table is declared before m_store, so it already
// exists here, and returning it hands the prepared table to the store. Two rows: row 0 holds the
// captions, row 1 is an empty data row that starts as the current cell.
storage::RecordTable& setUpTable(storage::RecordTable& table) {
    table.setSize(CreditCardBook::kColumnCount, 2);
    table.setFixedRows(1);
    table.setFixedColumns(0);
    // Comments hold line breaks.
    table.setMultiLine(true);
    table.setRowCells(0, CreditCardBook::fields().captions());
    for (int c = 0; c < CreditCardBook::kColumnCount; ++c)
        table.setColumnWidth(c, 100);
    table.setCurrentCell(0, 1);
    return table;
}

RecordOutcome lockedChange() {
    return RecordOutcome::failed(QStringLiteral("The credit cards are locked."));
}

} // namespace

// m_folder is declared first, so it copies `folder` before std::move hands the same value to the
// store.
CreditCardBook::CreditCardBook(storage::DataFolder folder, KdfLimits limits)
    : m_folder(folder), m_table(kColumnCount, 2),
      m_store(setUpTable(m_table), std::move(folder), QString::fromLatin1(kPasswordFile),
              QString::fromLatin1(kTableFile), limits) {
    m_table.setObjectName(fields().tableName);
}

// Every change is written at once: the store saves the whole table, and afterSave combines that
// result with the confirmation and the current row.
RecordOutcome CreditCardBook::saved(const QString& confirmation) {
    return RecordOutcome::afterSave(m_store.save(), confirmation, m_table.currentRow());
}

RecordOutcome CreditCardBook::addCard(const QStringList& values) {
    if (!m_store.isUnlocked())
        return lockedChange();
    // mid() drops any values past the fifteenth; a shorter list is passed as it is.
    m_table.AppendRecord(values.mid(0, kColumnCount));
    return saved(QStringLiteral("Confirmation, You have added a new credit card to your list."));
}

RecordOutcome CreditCardBook::editCurrentCard(const QStringList& values) {
    if (!m_store.isUnlocked())
        return lockedChange();
    const int row = m_table.currentRow();
    // Rows below fixedRows are the caption row, so with row 0 current (or a negative row) the
    // caption is never overwritten.
    if (row < m_table.fixedRows())
        return RecordOutcome::failed(
            QStringLiteral("Please select a credit card in the list first."));
    m_table.setRowCells(row, values.mid(0, kColumnCount));
    return saved(QStringLiteral("Confirmation, You have changed your credit card info"));
}

RecordOutcome CreditCardBook::deleteCurrentCard() {
    if (!m_store.isUnlocked())
        return lockedChange();
    if (m_table.currentRow() < m_table.fixedRows())
        return RecordOutcome::failed(
            QStringLiteral("Please select a credit card in the list first."));
    m_table.DeleteCurrentRecord();
    return saved(QString());
}

RecordOutcome CreditCardBook::exportHtml(const storage::HtmlSettings& settings,
                                         QString* writtenPath) {
    if (!m_store.isUnlocked())
        return lockedChange();
    const QString path = m_folder.path(QString::fromLatin1(kHtmlFile));
    // The path is reported even when the write then fails, so the caller can name the file either
    // way.
    if (writtenPath)
        *writtenPath = path;
    // The page holds every card number in plain text: only its owner may ever read it.
    auto result = storage::ExportHtmlPage(m_table, path, settings,
                                          int(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    return RecordOutcome::afterSave(
        result, QStringLiteral("Confirmation, You have saved your file as HTML"));
}

// Clicking row 0 or an empty cell gives nothing, so the entry fields keep their texts; any other
// click returns all fifteen cells of that row.
std::optional<QStringList> CreditCardBook::cardAtClick(int column, int row) const {
    if (row < m_table.fixedRows() || m_table.cell(column, row).isEmpty())
        return std::nullopt;
    return m_table.rowCells(row);
}

} // namespace norvane::records
