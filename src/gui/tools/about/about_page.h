#pragma once

#include <QWidget>

class QToolButton;

namespace norvane::gui {

class FeedbackForm;
class PictureGallery;
class ScrollingCredits;
class ShellContext;

// The "About" page: scrolling credits, the program's pictures and the "Send us a note" form.
class AboutPage : public QWidget {
    Q_OBJECT
public:
    AboutPage(ShellContext& shell, QWidget* parent = nullptr);

    ScrollingCredits* credits() const { return m_credits; }
    PictureGallery* pictures() const { return m_pictures; }
    FeedbackForm* feedback() const { return m_feedback; }

private:
    ScrollingCredits* m_credits = nullptr;
    PictureGallery* m_pictures = nullptr;
    FeedbackForm* m_feedback = nullptr;
    QToolButton* m_noteButton = nullptr;
};

QWidget* createAboutPage(ShellContext& shell, QWidget* parent);

} // namespace norvane::gui
