#include "records/credit_cards/credit_card_book.h"

#include <QFile>

namespace norvane::records {

const CreditCardBook::Column CreditCardBook::kColumns[kColumnCount] = {
    {"Name:", "c1", "Name:", 20},
    {"Address:", "c2", "Address:", 0},
    {"City:", "c3", "City:", 20},
    {"State/Provice:", "c4", "State/Prov:", 13},
    {"Zip/Postal:", "c5", "Zip/Postal:", 7},
    {"Phone:", "c6", "Phone #:", 20},
    {"Email:", "c7", "E-Mail:", 20},
    {"Bank Name:", "c8", "Credit Card Financial Company Name:", 20},
    {"Card Type:", "c9", "Card Type:", 0},
    {" Name On Card", "c10", "Name on Card:", 19},
    {"Card Number:", "c11", "Card Number:", 19},
    {"Exp. Date:", "c12", "Exp. Date:", 5},
    {"CW2 #:", "c13", "CW2 #:", 3},
    {"Pin Code:", "c14", "Pin Code:", 4},
    {"Comments:", "CrediMemo", "Comments:", 0},
};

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

storage::RecordTable& setUpTable(storage::RecordTable& table) {
    table.setSize(CreditCardBook::kColumnCount, 2);
    table.setFixedRows(1);
    table.setFixedColumns(0);
    // Comments hold line breaks.
    table.setMultiLine(true);
    QStringList captions;
    for (const auto& column : CreditCardBook::kColumns)
        captions.append(QString::fromLatin1(column.caption));
    table.setRowCells(0, captions);
    for (int c = 0; c < CreditCardBook::kColumnCount; ++c)
        table.setColumnWidth(c, 100);
    table.setCurrentCell(0, 1);
    return table;
}

RecordChange lockedChange() {
    return {false, QStringLiteral("The credit cards are locked.")};
}

} // namespace

CreditCardBook::CreditCardBook(storage::DataFolder folder, KdfLimits limits)
    : m_folder(folder), m_table(kColumnCount, 2),
      m_store(setUpTable(m_table), std::move(folder), QString::fromLatin1(kPasswordFile),
              QString::fromLatin1(kTableFile), limits) {
    m_table.setObjectName(QStringLiteral("Credit_Stringgrid"));
}

RecordChange CreditCardBook::saved(const QString& confirmation) {
    if (auto result = m_store.save(); !result)
        return {false, result.message};
    return {true, confirmation};
}

RecordChange CreditCardBook::addCard(const QStringList& values) {
    if (!m_store.isUnlocked())
        return lockedChange();
    m_table.AppendRecord(values.mid(0, kColumnCount));
    return saved(QStringLiteral("Confirmation, You have added a new credit card to your list."));
}

RecordChange CreditCardBook::editCurrentCard(const QStringList& values) {
    if (!m_store.isUnlocked())
        return lockedChange();
    const int row = m_table.currentRow();
    if (row < m_table.fixedRows())
        return {false, QStringLiteral("Please select a credit card in the list first.")};
    m_table.setRowCells(row, values.mid(0, kColumnCount));
    return saved(QStringLiteral("Confirmation, You have changed your credit card info"));
}

RecordChange CreditCardBook::deleteCurrentCard() {
    if (!m_store.isUnlocked())
        return lockedChange();
    if (m_table.currentRow() < m_table.fixedRows())
        return {false, QStringLiteral("Please select a credit card in the list first.")};
    m_table.DeleteCurrentRecord();
    return saved(QString());
}

RecordChange CreditCardBook::exportHtml(const storage::HtmlSettings& settings,
                                        QString* writtenPath) {
    if (!m_store.isUnlocked())
        return lockedChange();
    const QString path = m_folder.path(QString::fromLatin1(kHtmlFile));
    if (writtenPath)
        *writtenPath = path;
    // The page holds every card number in plain text: only its owner may ever read it.
    auto result = storage::ExportHtmlPage(m_table, path, settings,
                                          int(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    if (!result)
        return {false, result.message};
    return {true, QStringLiteral("Confirmation, You have saved your file as HTML")};
}

std::optional<QStringList> CreditCardBook::cardAtClick(int column, int row) const {
    if (row < m_table.fixedRows() || m_table.cell(column, row).isEmpty())
        return std::nullopt;
    return m_table.rowCells(row);
}

} // namespace norvane::records
