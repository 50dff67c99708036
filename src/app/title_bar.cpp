/*
 * Builds the title bar as three stacked rows: the caption row (round button, caption, search
 * field, minimise, close), the quick-access toolbar and the module buttons. These rows are wired
 * to the Navigator or to the shell's actions. Module buttons that name a menu page are kept in
 * m_menuButtons so a drop-down can be attached later. That happens both from the shell's existing
 * menus at construction and whenever the shell emits moduleMenuSet. Left presses on the bar's own
 * area drag the window, and a double click toggles between maximised and normal.
 */
#include "app/title_bar.h"

#include "app/navigation_menus.h"
#include "app/navigator.h"
#include "gui/shell/basic_shell_context.h"
#include "gui/shell/shell_actions.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>

namespace norvane::app {

namespace {

// The round "Norvane" button, drawn in the colours of the current form style.
class ShapeButton : public QToolButton {
public:
    using QToolButton::QToolButton;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QPalette& pal = palette();
        // The 1.5 px inset keeps the 1.5 px outline inside the widget. With a radius of half the
        // height the ends are round: at 72 x 34 the area is 69 x 31 with radius 15.5.
        const QRectF area = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
        p.setPen(QPen(pal.color(QPalette::ButtonText), 1.5));
        p.setBrush(isDown() || underMouse() ? pal.color(QPalette::Highlight)
                                            : pal.color(QPalette::Button));
        p.drawRoundedRect(area, area.height() / 2, area.height() / 2);
        QFont bold = font();
        bold.setBold(true);
        p.setFont(bold);
        p.setPen(isDown() || underMouse() ? pal.color(QPalette::HighlightedText)
                                          : pal.color(QPalette::ButtonText));
        p.drawText(area, Qt::AlignCenter, text());
        if (hasFocus()) {
            // Only the ring: a filled shape would paint over the label.
            p.setBrush(Qt::NoBrush);
            // The focus ring sits 3 px further in, with the radius shrunk by the same 3 px so its
            // curve stays parallel to the outline.
            p.drawRoundedRect(area.adjusted(3, 3, -3, -3), area.height() / 2 - 3,
                              area.height() / 2 - 3);
        }
    }
};

// After a drop-down closes the button must look untouched. While the menu held the mouse the
// window system may not have told the button that the mouse left it, and the release went to the
// menu, so the button would keep its hover and pressed look until the mouse passed over it again.
void releaseAfterMenu(QToolButton* button) {
    const QPoint cursor = button->mapFromGlobal(QCursor::pos());
    // Only when the cursor really is outside does the button get a synthetic HoverLeave, which
    // drops its hover look.
    if (!button->rect().contains(cursor) && button->testAttribute(Qt::WA_UnderMouse)) {
        button->setAttribute(Qt::WA_UnderMouse, false);
        QHoverEvent leave(QEvent::HoverLeave, QPointF(-1, -1), button->mapToGlobal(QPointF(-1, -1)),
                          QPointF(cursor));
        QCoreApplication::sendEvent(button, &leave);
    }
    // With no mouse button still held, a release at (-1, -1), outside the button, ends the pressed
    // state without counting as a click.
    if (QGuiApplication::mouseButtons() == Qt::NoButton) {
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(-1, -1),
                            button->mapToGlobal(QPointF(-1, -1)), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QCoreApplication::sendEvent(button, &release);
    }
    button->setDown(false);
    button->update();
}

} // namespace

TitleBar::TitleBar(gui::BasicShellContext& shell, Navigator& navigator, QWidget* window)
    : QFrame(window), m_shell(shell) {
    setObjectName(QStringLiteral("AdvToolBarPager1"));
    setAutoFillBackground(true);
    // The window menu is built first because the round button's handlers in buildCaptionRow pop it
    // up.
    m_windowMenu = buildNavigationMenu(windowMenuEntries(), navigator,
                                       QStringLiteral("AdvPopupMenu_Window"), this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->setSpacing(2);
    layout->addWidget(buildCaptionRow(window));
    layout->addWidget(buildQuickAccess(navigator));
    layout->addWidget(buildModuleButtons(navigator));
    // Runs after buildModuleButtons has filled m_menuButtons, so menus the shell already holds
    // replace the slide show fallback set there.
    for (auto it = m_menuButtons.cbegin(); it != m_menuButtons.cend(); ++it)
        if (QMenu* menu = shell.moduleMenu(it.key()))
            setModuleMenu(it.key(), menu);
    // Covers menus that modules hand to the shell after the bar exists.
    connect(&shell, &gui::BasicShellContext::moduleMenuSet, this, &TitleBar::setModuleMenu);
}

QWidget* TitleBar::buildCaptionRow(QWidget* window) {
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* norvane = new ShapeButton(row);
    norvane->setObjectName(QStringLiteral("AdvShapeButton2"));
    norvane->setText(QStringLiteral("Norvane"));
    norvane->setToolTip(QStringLiteral("Change Form Style"));
    norvane->setFixedSize(72, 34);
    norvane->setContextMenuPolicy(Qt::CustomContextMenu);
    // Both a click and a right click open the window menu at the cursor.
    connect(norvane, &QToolButton::clicked, this, [this] { m_windowMenu->popup(QCursor::pos()); });
    connect(norvane, &QToolButton::customContextMenuRequested, this,
            [this] { m_windowMenu->popup(QCursor::pos()); });
    layout->addWidget(norvane);
    m_caption = new QLabel(window->windowTitle(), row);
    m_caption->setObjectName(QStringLiteral("TitleCaption"));
    QFont bold = m_caption->font();
    bold.setBold(true);
    m_caption->setFont(bold);
    // Keeps the caption in step with the window title, overwriting any text set through
    // setCaption.
    connect(window, &QWidget::windowTitleChanged, m_caption, &QLabel::setText);
    layout->addWidget(m_caption, 1, Qt::AlignCenter);
    layout->addWidget(buildSearchField(row));
    auto* minimise = new QToolButton(row);
    minimise->setObjectName(QStringLiteral("TitleMinimise"));
    minimise->setText(QStringLiteral("\u2013"));
    minimise->setToolTip(QStringLiteral("Minimise"));
    minimise->setAutoRaise(true);
    connect(minimise, &QToolButton::clicked, window, &QWidget::showMinimized);
    layout->addWidget(minimise);
    auto* close = new QToolButton(row);
    close->setObjectName(QStringLiteral("TitleClose"));
    close->setText(QStringLiteral("\u2715"));
    close->setToolTip(QStringLiteral("Close"));
    close->setAutoRaise(true);
    connect(close, &QToolButton::clicked, window, &QWidget::close);
    layout->addWidget(close);
    return row;
}

QLineEdit* TitleBar::buildSearchField(QWidget* row) {
    auto* field = new QLineEdit(row);
    field->setObjectName(QStringLiteral("TitleSearch"));
    field->setPlaceholderText(QStringLiteral("Search (Ctrl+K)"));
    field->setToolTip(QStringLiteral("Find records in every module"));
    field->setMaxLength(200);
    // Sized to about 22 average characters of the current font.
    field->setFixedWidth(field->fontMetrics().averageCharWidth() * 22);
    // The search box takes over from the first key typed here.
    connect(field, &QLineEdit::textEdited, this, [this, field](const QString& text) {
        // The field never keeps text: each edit is cleared and handed to the Search action, and
        // Return opens Search with no text.
        field->clear();
        m_shell.triggerAction(QString::fromLatin1(gui::actions::Search), text);
    });
    connect(field, &QLineEdit::returnPressed, this, [this] {
        m_shell.triggerAction(QString::fromLatin1(gui::actions::Search), QString());
    });
    return field;
}

QToolBar* TitleBar::buildQuickAccess(Navigator& navigator) {
    auto* bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("AdvQuickAccessToolBar1"));
    bar->setIconSize(QSize(22, 22));
    for (const NavEntry& entry : quickAccessEntries()) {
        auto* button = new QToolButton(bar);
        button->setObjectName(entry.name);
        button->setToolTip(entry.hint);
        button->setAccessibleName(entry.hint);
        button->setIcon(navigationIcon(entry.target));
        button->setAutoRaise(true);
        const NavTarget target = entry.target;
        // The target is copied into the lambda. Using the navigator as the context object drops
        // the connection if the navigator is destroyed.
        connect(button, &QToolButton::clicked, &navigator,
                [&navigator, target] { navigator.go(target); });
        bar->addWidget(button);
    }
    return bar;
}

QToolBar* TitleBar::buildModuleButtons(Navigator& navigator) {
    auto* bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("AdvToolBar6"));
    bar->setIconSize(QSize(16, 16));
    for (const NavEntry& entry : moduleMenuButtonEntries()) {
        auto* button = new QToolButton(bar);
        button->setObjectName(entry.name);
        button->setText(entry.caption);
        button->setIcon(navigationIcon(entry.target));
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        button->setToolTip(entry.hint);
        button->setAutoRaise(true);
        const NavTarget target = entry.target;
        connect(button, &QToolButton::clicked, &navigator,
                [&navigator, target] { navigator.go(target); });
        // Only entries with a menu page get the split menu-button look and a place in
        // m_menuButtons.
        if (!entry.menuPage.isEmpty()) {
            button->setPopupMode(QToolButton::MenuButtonPopup);
            m_menuButtons.insert(entry.menuPage, button);
        }
        bar->addWidget(button);
    }
    // The slide show's drop-down works before the slide show module brings its own.
    setModuleMenu(QStringLiteral("Movie_Collection"),
                  buildNavigationMenu(slideShowMenuEntries(), navigator,
                                      QStringLiteral("AdvPopupMenu5"), this));
    return bar;
}

void TitleBar::setModuleMenu(const QString& pageName, QMenu* menu) {
    // Page names without a registered button are ignored. Passing a null menu removes the
    // drop-down.
    QToolButton* button = m_menuButtons.value(pageName);
    if (!button)
        return;
    // Disconnects the previous menu so it no longer resets this button when it closes elsewhere.
    if (QMenu* old = button->menu())
        disconnect(old, &QMenu::aboutToHide, button, nullptr);
    button->setMenu(menu);
    if (menu)
        connect(menu, &QMenu::aboutToHide, button, [button] {
            // Deferred to the next event loop pass, so the reset runs after the menu has finished
            // hiding and handing the mouse back.
            QTimer::singleShot(0, button, [button] { releaseAfterMenu(button); });
        });
}

QToolButton* TitleBar::button(const QString& objectName) const {
    return findChild<QToolButton*>(objectName);
}

QToolButton* TitleBar::shellButton(gui::ShellButton which) const {
    switch (which) {
    case gui::ShellButton::RentalLoanManager:
        // Any other value gets nullptr. button() searches all descendants by object name.
        return button(QStringLiteral("tol7"));
    }
    return nullptr;
}

void TitleBar::setCaption(const QString& caption) {
    m_caption->setText(caption);
    // The caption is also kept as a property, alongside the label text.
    setProperty("caption", caption);
}

void TitleBar::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return QFrame::mousePressEvent(event);
    QWidget* top = window();
    // The window system moves the window when it can; elsewhere (offscreen) we follow the mouse.
    if (top->windowHandle() && top->windowHandle()->startSystemMove())
        return;
    m_dragging = true;
    // Stored as the offset from the window corner. With the window at (100, 100) and a press at
    // (150, 110), a move to (250, 200) puts the window at (200, 190).
    m_dragStart = event->globalPosition().toPoint() - top->pos();
}

void TitleBar::mouseMoveEvent(QMouseEvent* event) {
    if (m_dragging && (event->buttons() & Qt::LeftButton))
        window()->move(event->globalPosition().toPoint() - m_dragStart);
    QFrame::mouseMoveEvent(event);
}

void TitleBar::mouseReleaseEvent(QMouseEvent* event) {
    // Cleared on any release, so a drag never outlives the press that started it.
    m_dragging = false;
    QFrame::mouseReleaseEvent(event);
}

void TitleBar::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return QFrame::mouseDoubleClickEvent(event);
    QWidget* top = window();
    // Toggles between maximised and normal sizes.
    top->isMaximized() ? top->showNormal() : top->showMaximized();
}

} // namespace norvane::app
