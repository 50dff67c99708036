#pragma once

#include <QFrame>

class QLabel;

namespace norvane::gui {

class WebPane;

// The movie page's "Trailer View": a panel that slides over the movie page and plays a trailer
// page in its own browser pane `z1Trailer`.
class TrailerViewPanel : public QFrame {
    Q_OBJECT
public:
    explicit TrailerViewPanel(QWidget* parent = nullptr);

    void showTrailer(const QString& caption, const QUrl& url);
    WebPane* pane() const { return m_pane; }
    QString caption() const;

private:
    QLabel* m_caption = nullptr;
    WebPane* m_pane = nullptr;
};

} // namespace norvane::gui
