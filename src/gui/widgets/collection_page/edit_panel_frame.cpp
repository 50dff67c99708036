/*
 * Builds a framed edit panel for a collection page: a title label, the record's field editor
 * inside a scroll area, and a row of panel buttons, stacked top to bottom. The page description's
 * panel style decides how it behaves. A fixed panel is shown from the start and has no close
 * button. Other styles start hidden, are shown by slideOut and are hidden by slideIn through the
 * close button. Only a floating panel fills its background and filters its title, so that dragging
 * the title moves the frame within its parent.
 */
#include "gui/widgets/collection_page/edit_panel_frame.h"

#include "gui/widgets/collection_edit_panel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace norvane::gui {

namespace {

// Makes a text-only tool button owned by the parent, whose tooltip repeats the caption so that a
// caption cut short still reads in full.
QToolButton* panelButton(const QString& name, const QString& text, QWidget* parent) {
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setText(text);
    b->setToolTip(text);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return b;
}

} // namespace

EditPanelFrame::EditPanelFrame(const storage::RecordDescription& fields,
                               const CollectionPageDescription& page, QWidget* parent)
    : QFrame(parent), m_style(page.panelStyle), m_width(page.panelWidth),
      m_focusControl(page.focusControl) {
    setObjectName(page.panelName);
    setWindowTitle(page.panelTitle);
    setFrameShape(QFrame::StyledPanel);
    // Caps the width at the page's panel width; the slide-out animation grows this same property
    // from 0 back up to it.
    setMaximumWidth(m_width);
    if (m_style == PanelStyle::Floating)
        setAutoFillBackground(true);

    m_fields = new CollectionEditPanel(fields, this);
    auto* title =
        new QLabel(QStringLiteral("<b>%1</b>").arg(page.panelTitle.toHtmlEscaped()), this);
    // An empty title hides the label instead of leaving an empty bold line above the fields.
    title->setVisible(!page.panelTitle.isEmpty());
    if (m_style == PanelStyle::Floating) {
        title->setCursor(Qt::SizeAllCursor);
        // Only the floating title is filtered, so eventFilter sees presses and moves on the title
        // alone.
        title->installEventFilter(this);
    }
    auto* scroll = new QScrollArea(this);
    scroll->setWidget(m_fields);
    // Resizable, so the fields stretch to the scroll area's width and only scroll vertically when
    // they are taller.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addWidget(scroll, 1);
    layout->addLayout(buildButtons(page));
    // Non-fixed panels stay hidden until slideOut shows them.
    if (m_style != PanelStyle::Fixed)
        hide();
}

QHBoxLayout* EditPanelFrame::buildButtons(const CollectionPageDescription& page) {
    auto* buttons = new QHBoxLayout;
    // A page whose add and edit sit on its tool bar has no panel buttons for them.
    if (!page.addName.isEmpty()) {
        // m_add stays null when the page has no add name, and the same holds for m_edit below.
        m_add = panelButton(page.addName, page.addCaption, this);
        buttons->addWidget(m_add);
    }
    if (!page.editName.isEmpty()) {
        m_edit = panelButton(page.editName, page.editCaption, this);
        buttons->addWidget(m_edit);
    }
    buttons->addStretch(1);
    // A fixed panel gets no close button, since slideIn never hides it.
    if (m_style != PanelStyle::Fixed) {
        auto* close = panelButton(page.closeName, QStringLiteral("Close"), this);
        connect(close, &QToolButton::clicked, this, &EditPanelFrame::slideIn);
        buttons->addWidget(close);
    }
    return buttons;
}

void EditPanelFrame::slideOut() {
    // Returns at once when already shown, so a repeated call neither restarts the animation nor
    // moves focus.
    if (isVisible())
        return;
    show();
    if (m_style == PanelStyle::SlideOut) {
        // The frame owns the animation, which deletes itself when it stops and ends at m_width so
        // the width cap is restored. Example: with a panel width of 250, maximumWidth runs from 0
        // to 250 over 150 ms.
        auto* anim = new QPropertyAnimation(this, "maximumWidth", this);
        anim->setDuration(150);
        anim->setStartValue(0);
        anim->setEndValue(m_width);
        anim->start(QAbstractAnimation::DeleteWhenStopped);
    } else {
        // Styles other than slide-out are not animated, only raised above their sibling widgets.
        raise();
    }
    // Focus goes to the control the page names, if the field panel has one by that name; otherwise
    // focus stays where it was.
    if (QWidget* first = m_fields->control(m_focusControl))
        first->setFocus();
}

void EditPanelFrame::slideIn() {
    if (m_style != PanelStyle::Fixed)
        hide();
}

bool EditPanelFrame::eventFilter(QObject* watched, QEvent* event) {
    // A floating panel follows the mouse held on its title, kept inside the page.
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (event->type() == QEvent::MouseButtonPress) {
        // Keeps the pointer's offset from the frame's position so later moves keep the same grab
        // point; the press is consumed.
        m_dragOffset = mouse->globalPosition().toPoint() - pos();
        return true;
    }
    if (event->type() == QEvent::MouseMove && (mouse->buttons() & Qt::LeftButton)) {
        QPoint to = mouse->globalPosition().toPoint() - m_dragOffset;
        if (parentWidget()) {
            // The space left for the frame inside its parent. Example: a parent of 800x600 and a
            // frame of 250x400 give x in 0..550 and y in 0..200. A frame larger than its parent
            // gets a negative room, which qMax turns into 0, pinning the frame at the top-left.
            const QSize room = parentWidget()->size() - size();
            to = {qBound(0, to.x(), qMax(0, room.width())),
                  qBound(0, to.y(), qMax(0, room.height()))};
        }
        move(to);
        return true;
    }
    // Everything else, such as releases or moves without the left button, goes to the default
    // handling.
    return QFrame::eventFilter(watched, event);
}

} // namespace norvane::gui
