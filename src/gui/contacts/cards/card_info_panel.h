#pragma once

#include <QWidget>

class QLabel;
class QToolButton;

namespace norvane::gui {

class PictureBox;

// The tab `AdvToolPanelTab9` at the page's right edge and its "Contact Info:" panel
// `AdvToolPanel12`, which slides out with the whole card and its picture.
class CardInfoPanel : public QWidget {
    Q_OBJECT
public:
    explicit CardInfoPanel(QWidget* parent = nullptr);

    bool isOut() const;
    void slideOut();
    void slideIn();

    // The card's text, and its picture (the placeholder when none can be read).
    void showCard(const QString& text, const QString& picturePath);
    // The picture shown until a card is opened ("Contacts\\actors.JPG").
    void showStartPicture(const QString& path);
    PictureBox* picture() const { return m_picture; }
    QLabel* infoLabel() const { return m_info; }

Q_SIGNALS:
    void slidOut();

private:
    QToolButton* m_tab;
    QWidget* m_panel;
    QLabel* m_info;
    PictureBox* m_picture;
};

} // namespace norvane::gui
