#pragma once

#include "records/passwords/password_vault.h"
#include "records/secure_store/secure_table_store.h"
#include "storage/data_files.h"
#include "storage/html_export.h"
#include "storage/record_field.h"
#include "storage/record_table.h"

#include <QStringList>
#include <optional>

namespace norvane::records {

// The credit cards: the table `Credit_Stringgrid` kept sealed in "CreditCard.dat" behind its own
// password whose hash lives in "CreditCards.ini".
class CreditCardBook {
public:
    static constexpr const char* kTableFile = storage::dataFilePath(storage::DataFile::CreditCards);
    static constexpr const char* kPasswordFile =
        storage::dataFilePath(storage::DataFile::CreditCardPassword);
    static constexpr char kHtmlFile[] = "Credit_Cards.html";
    static constexpr int kColumnCount = 15;
    static constexpr int kCommentsColumn = 14;

    // The fifteen columns, their entry controls and labels.
    static const storage::RecordDescription& fields();
    static QStringList cardTypes();

    explicit CreditCardBook(storage::DataFolder folder,
                            KdfLimits limits = KdfLimits::interactive());

    storage::RecordTable& table() { return m_table; }
    SecureTableStore& store() { return m_store; }

    // `values`: the fifteen field texts in column order (comments last, with its line breaks).
    storage::RecordOutcome addCard(const QStringList& values);
    storage::RecordOutcome editCurrentCard(const QStringList& values);
    storage::RecordOutcome deleteCurrentCard();
    // Writes "Credit_Cards.html" (owner-only); returns its path in `writtenPath`.
    storage::RecordOutcome exportHtml(const storage::HtmlSettings& settings,
                                      QString* writtenPath = nullptr);

    // The values of a clicked cell's row; nothing when the clicked cell is empty.
    std::optional<QStringList> cardAtClick(int column, int row) const;

private:
    storage::RecordOutcome saved(const QString& confirmation);

    storage::DataFolder m_folder;
    storage::RecordTable m_table;
    SecureTableStore m_store;
};

} // namespace norvane::records
