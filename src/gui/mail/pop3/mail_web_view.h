#pragma once

#include <QUrl>
#include <QWidget>

class QWebEnginePage;
class QWebEngineProfile;
class QWebEngineView;

namespace norvane::gui {

// The message's web view `z1mail`. The browser engine is heavy, so it starts the first time the
// view is shown; scripts are off and nothing is fetched from the network (no tracking pictures,
// no scripts from mail).
class MailWebView : public QWidget {
    Q_OBJECT
public:
    explicit MailWebView(QWidget* parent = nullptr);
    // The page goes before its profile, as the engine requires.
    ~MailWebView() override;

    // Shows this local file; remembered until the engine has started.
    void navigate(const QUrl& url);
    QUrl url() const { return m_url; }
    bool engineStarted() const { return m_view != nullptr; }
    QWebEngineView* engineView() const { return m_view; }

Q_SIGNALS:
    void loadFinished(bool ok);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void startEngine();

    QWebEngineProfile* m_profile = nullptr;
    QWebEnginePage* m_page = nullptr;
    QWebEngineView* m_view = nullptr;
    QUrl m_url;
};

} // namespace norvane::gui
