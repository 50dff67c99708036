#pragma once

#include <QWidget>

namespace norvane::gui {

class PictureBox;
class ShellContext;

// The "Book Information" panel (`AdvToolPanel19`): its fields fill the book page's matching
// fields as they change, "Load Book Cover" picks the cover and "Add" adds the book there.
class BookInfoPanel : public QWidget {
    Q_OBJECT
public:
    BookInfoPanel(ShellContext& shell, QWidget* parent = nullptr);

Q_SIGNALS:
    void added();

private:
    void mirror(int column, const QString& text);
    void loadCover();
    void addBook();

    ShellContext& m_shell;
    PictureBox* m_cover = nullptr;
};

} // namespace norvane::gui
