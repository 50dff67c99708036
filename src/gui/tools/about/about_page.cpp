/*
 * Builds the About page: scrolling credits, a checkable note button and a hidden feedback form
 * stacked on the left, with a gallery of the data folder's JPEG photos on the right. The button's
 * checked state drives the form's visibility and its own caption.
 */
#include "gui/tools/about/about_page.h"

#include "gui/shell/shell_context.h"
#include "gui/tools/about/feedback_form.h"
#include "gui/tools/about/scrolling_credits.h"
#include "gui/widgets/picture_gallery.h"

#include <QHBoxLayout>
#include <QListView>
#include <QToolButton>
#include <QVBoxLayout>

namespace norvane::gui {

AboutPage::AboutPage(ShellContext& shell, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("About"));
    m_credits = new ScrollingCredits(this);
    m_pictures = new PictureGallery(QStringLiteral("Norvane OrganiZer"), 100, this);
    m_pictures->setObjectName(QStringLiteral("AdvSmoothImageListBox1_about"));
    m_pictures->view()->setToolTip(QStringLiteral("Double Click"));
    // Lists only *.jpg files from the data folder's norvane_photo folder.
    m_pictures->setFolder(shell.dataFolder().path(QStringLiteral("norvane_photo")),
                          {QStringLiteral("*.jpg")});
    m_noteButton = new QToolButton(this);
    m_noteButton->setObjectName(QStringLiteral("Send_us_a_note"));
    m_noteButton->setText(QStringLiteral("Send us a note"));
    m_noteButton->setCheckable(true);
    m_feedback = new FeedbackForm(shell, this);
    // Starts hidden; from then on the button's toggled handler shows and hides it.
    m_feedback->hide();
    connect(m_noteButton, &QToolButton::toggled, this, [this](bool open) {
        m_feedback->setVisible(open);
        // The caption follows the checked state, so the same button both opens and closes the
        // form.
        m_noteButton->setText(open ? QStringLiteral("Close") : QStringLiteral("Send us a note"));
    });
    auto* left = new QVBoxLayout;
    left->addWidget(m_credits, 1);
    left->addWidget(m_noteButton, 0, Qt::AlignLeft);
    left->addWidget(m_feedback, 1);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addWidget(m_pictures, 1);
}

// Matches the ModulePageFactory signature, so the shell can build the page from its registry.
QWidget* createAboutPage(ShellContext& shell, QWidget* parent) {
    return new AboutPage(shell, parent);
}

} // namespace norvane::gui
