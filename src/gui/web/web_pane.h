#pragma once

#include <QUrl>
#include <QWidget>

class QWebEngineView;

namespace norvane::gui {

class SilentWebPage;

// One browser pane of the movie browser. The browser engine starts the first time the pane is
// on screen, so pages that are never looked at cost nothing; addresses asked for before then are
// kept and opened at that moment. In silent mode a page's scripts raise no dialogs.
class WebPane : public QWidget {
    Q_OBJECT
public:
    explicit WebPane(const QString& objectName, QWidget* parent = nullptr);
    ~WebPane() override;

    void navigate(const QUrl& url);
    // The address last asked for (also before the engine runs).
    const QUrl& requestedUrl() const { return m_url; }
    void setSilent(bool silent);
    bool isSilent() const { return m_silent; }
    void back();
    void forward();
    void stop();

    bool engineStarted() const { return m_view != nullptr; }
    // Starts the engine now (it otherwise starts when first shown).
    void startEngine();
    QWebEngineView* engineView() const { return m_view; }

Q_SIGNALS:
    void loadFinished(bool ok);
    void urlChanged(const QUrl& url);
    // A script's alert, confirm or prompt that silent mode kept off the screen.
    void scriptDialogSuppressed(const QString& text);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWebEngineView* m_view = nullptr;
    SilentWebPage* m_page = nullptr;
    QUrl m_url;
    bool m_silent = false;
};

} // namespace norvane::gui
