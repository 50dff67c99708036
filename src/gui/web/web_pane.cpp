/*
 * Implements the lazily started browser pane and the page class behind its silent mode. A pane
 * only records the requested address until startEngine runs, normally from the first showEvent.
 * That call creates a SilentWebPage and a view, and forwards the view's loadFinished and
 * urlChanged as the pane's own signals. It then loads the recorded address. Before then navigate
 * only stores the address, and back, forward and stop do nothing. The page checks its pane's
 * silent flag on every script dialog.
 */
#include "gui/web/web_pane.h"

#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>

namespace norvane::gui {

// A page whose script dialogs are answered quietly while its pane is silent.
class SilentWebPage : public QWebEnginePage {
public:
    SilentWebPage(WebPane* pane, QObject* parent)
        : QWebEnginePage(QWebEngineProfile::defaultProfile(), parent), m_pane(pane) {}

protected:
    void javaScriptAlert(const QUrl& origin, const QString& text) override {
        if (!suppressed(text))
            QWebEnginePage::javaScriptAlert(origin, text);
    }
    bool javaScriptConfirm(const QUrl& origin, const QString& text) override {
        return suppressed(text) ? false : QWebEnginePage::javaScriptConfirm(origin, text);
    }
    bool javaScriptPrompt(const QUrl& origin, const QString& text, const QString& value,
                          QString* result) override {
        return suppressed(text) ? false
                                : QWebEnginePage::javaScriptPrompt(origin, text, value, result);
    }

private:
    // While the pane is silent, each alert, confirm and prompt is reported through
    // scriptDialogSuppressed and counts as declined, so confirm and prompt return false.
    bool suppressed(const QString& text) {
        if (!m_pane->isSilent())
            return false;
        Q_EMIT m_pane->scriptDialogSuppressed(text);
        return true;
    }

    // The page is created and deleted by this pane; it does not own it.
    WebPane* m_pane;
};

WebPane::WebPane(const QString& objectName, QWidget* parent) : QWidget(parent) {
    setObjectName(objectName);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

WebPane::~WebPane() {
    // The view goes before its page; the page must not outlive the profile's users.
    delete m_view;
    delete m_page;
}

void WebPane::navigate(const QUrl& url) {
    // Stored even when the view already exists, so requestedUrl always gives the last request.
    m_url = url;
    if (m_view)
        m_view->setUrl(url);
}

void WebPane::setSilent(bool silent) {
    m_silent = silent;
}

void WebPane::back() {
    if (m_view)
        m_view->back();
}

void WebPane::forward() {
    if (m_view)
        m_view->forward();
}

void WebPane::stop() {
    if (m_view)
        m_view->stop();
}

void WebPane::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    startEngine();
}

void WebPane::startEngine() {
    if (m_view)
        return;
    // The page has no Qt parent; the destructor deletes it explicitly after the view.
    m_page = new SilentWebPage(this, nullptr);
    m_view = new QWebEngineView(this);
    m_view->setObjectName(objectName() + QStringLiteral("_view"));
    m_view->setPage(m_page);
    connect(m_view, &QWebEngineView::loadFinished, this, &WebPane::loadFinished);
    connect(m_view, &QWebEngineView::urlChanged, this, &WebPane::urlChanged);
    layout()->addWidget(m_view);
    // An invalid or empty stored address leaves the new view blank.
    if (m_url.isValid())
        m_view->setUrl(m_url);
}

} // namespace norvane::gui
