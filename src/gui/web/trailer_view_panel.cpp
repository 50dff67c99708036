/*
 * Builds the floating trailer panel: a caption and a Close button above its own WebPane. It stays
 * hidden until showTrailer loads an address and places the panel over the right part of its
 * parent.
 */
#include "gui/web/trailer_view_panel.h"

#include "gui/web/web_pane.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace norvane::gui {

TrailerViewPanel::TrailerViewPanel(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("Trailer_View"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    m_caption = new QLabel(QStringLiteral("Trailer View"), this);
    m_caption->setObjectName(QStringLiteral("Trailer_View_Caption"));
    auto* close = new QToolButton(this);
    close->setObjectName(QStringLiteral("Trailer_View_Close"));
    close->setText(QStringLiteral("Close"));
    close->setToolTip(QStringLiteral("Close"));
    // Close stops the pane's page before hiding, so a playing trailer does not keep running out of
    // sight.
    connect(close, &QToolButton::clicked, this, [this] {
        m_pane->stop();
        hide();
    });
    m_pane = new WebPane(QStringLiteral("z1Trailer"), this);
    auto* head = new QHBoxLayout;
    head->addWidget(m_caption, 1);
    head->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(head);
    layout->addWidget(m_pane, 1);
    resize(640, 480);
    hide();
}

QString TrailerViewPanel::caption() const {
    return m_caption->text();
}

void TrailerViewPanel::showTrailer(const QString& caption, const QUrl& url) {
    m_caption->setText(caption);
    m_pane->navigate(url);
    // From here on every script dialog raised in the trailer pane is kept off the screen.
    m_pane->setSilent(true);
    if (QWidget* area = parentWidget())
        setGeometry(area->rect().adjusted(area->width() / 3, 40, -10, -10));
    show();
    raise();
}

} // namespace norvane::gui
