#pragma once

#include <QStatusBar>

class QLabel;
class QProgressBar;

namespace norvane::gui {

// The page's status bar `StatusBar2_Mail`: panel 0 (the count or the message's UIDL), panel 1
// (the sender or what the connection is doing), the header progress while a check lists, and
// the message count `Label2_Mail`, and a warning while the session is not encrypted.
class MailStatusBar : public QStatusBar {
    Q_OBJECT
public:
    explicit MailStatusBar(QWidget* parent = nullptr);

    void setPanelText(int panel, const QString& text);
    void setCountText(const QString& text);
    // A check counted `count` messages: both count places show it and the progress starts.
    void showCount(int count);
    void setHeadersListed(int done);
    void hideProgress();
    // Shows or hides the warning that the session runs without encryption.
    void setUnencryptedWarning(bool shown);
    bool isUnencryptedWarningShown() const;
    // A panel's whole text; the panel itself may show it shortened, with the whole in its tooltip.
    QString panelText(int panel) const { return m_texts[panel]; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showPanelText(int panel);

    QLabel* m_panels[2] = {};
    QString m_texts[2];
    QProgressBar* m_progress = nullptr;
    QLabel* m_count = nullptr;
    QLabel* m_unencrypted = nullptr;
};

} // namespace norvane::gui
