#pragma once

#include "gui/records/locked_page/locked_page.h"
#include "records/credit_cards/credit_card_book.h"

#include <memory>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;

namespace norvane::gui {

class CreditCardPreview;
class RecordTableView;

// The page `Credit_Card`: the card table behind its own password, the entry fields with the card
// preview, and the HTML export. Locked, it shows only a note; `Credit_Password` unlocks it.
class CreditCardPage : public LockedPage {
    Q_OBJECT
public:
    CreditCardPage(ShellContext& shell, QWidget* parent,
                   records::KdfLimits limits = records::KdfLimits::interactive());

    records::CreditCardBook& book() { return *m_book; }

    void addCard();    // Credit1Click
    void editCard();   // Credit2Click
    void deleteCard(); // Credit3Click
    void saveAsHtml(); // Credit4Click
    void tableClicked(int column, int row);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildContent();
    QWidget* buildEntryArea();
    QStringList fieldValues() const;
    void setFieldValues(const QStringList& values);
    void clearShownRecord() override;

    std::unique_ptr<records::CreditCardBook> m_book;
    RecordTableView* m_view = nullptr;
    QWidget* m_entryArea = nullptr;
    QLineEdit* m_fields[records::CreditCardBook::kCommentsColumn] = {}; // null for the drop-down
    QComboBox* m_cardType = nullptr;
    QPlainTextEdit* m_comments = nullptr;
    CreditCardPreview* m_preview = nullptr;
};

// The module registry's factory for page 9.
QWidget* createCreditCardPage(ShellContext& shell, QWidget* parent);

} // namespace norvane::gui
