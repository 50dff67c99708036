#pragma once

#include <QFrame>

class QLabel;
class QToolButton;

namespace norvane::gui {

// The slide-out panel `AdvToolPanel15` ("Credit Card"): a card picture whose four labels follow
// the bank, number, expiry and name fields as they are typed.
class CreditCardPreview : public QFrame {
    Q_OBJECT
public:
    explicit CreditCardPreview(QWidget* parent = nullptr);

    void setBankName(const QString& text);
    void setCardNumber(const QString& text);
    void setExpiry(const QString& text);
    void setHolder(const QString& text);

    bool isSlidOut() const;
    void slideIn();
    void slideOut();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QToolButton* m_header;
    QLabel* m_picture;
    QLabel* m_bank;
    QLabel* m_number;
    QLabel* m_expiry;
    QLabel* m_holder;
    bool m_pinned = true;
};

} // namespace norvane::gui
