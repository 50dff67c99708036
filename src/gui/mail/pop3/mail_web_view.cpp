/*
 * Wraps a browser engine created on demand: the constructor sets up only an empty layout, and
 * navigate() records the address until the first show creates the profile, page and view and loads
 * it.
 */
#include "gui/mail/pop3/mail_web_view.h"

#include "mail/pop3/mail_html.h"

#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineView>

namespace norvane::gui {

namespace {

// Refuses every request that would leave the machine.
class LocalOnlyInterceptor : public QWebEngineUrlRequestInterceptor {
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;
    void interceptRequest(QWebEngineUrlRequestInfo& info) override {
        // Blocks whatever mail::isMailViewUrlAllowed rejects; allowed requests pass untouched.
        if (!mail::isMailViewUrlAllowed(info.requestUrl()))
            info.block(true);
    }
};

} // namespace

MailWebView::MailWebView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("z1mail"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

MailWebView::~MailWebView() {
    // The page and profile have no QObject parent here, so they are deleted by hand, the view
    // first.
    delete m_view;
    delete m_page;
    delete m_profile;
}

void MailWebView::navigate(const QUrl& url) {
    m_url = url;
    if (m_view)
        m_view->setUrl(url);
}

void MailWebView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Only the first show starts the engine; later shows find m_view already set.
    if (!m_view)
        startEngine();
}

void MailWebView::startEngine() {
    m_profile = new QWebEngineProfile; // off the record: no cache, no cookies on disc
    // The interceptor is a child of the profile and is deleted with it.
    m_profile->setUrlRequestInterceptor(new LocalOnlyInterceptor(m_profile));
    m_page = new QWebEnginePage(m_profile);
    QWebEngineSettings* settings = m_page->settings();
    settings->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
    settings->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    settings->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    settings->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
    m_view = new QWebEngineView(this);
    m_view->setPage(m_page);
    connect(m_view, &QWebEngineView::loadFinished, this, &MailWebView::loadFinished);
    layout()->addWidget(m_view);
    // Loads the address given to navigate() before the engine existed, if any.
    if (m_url.isValid())
        m_view->setUrl(m_url);
}

} // namespace norvane::gui
