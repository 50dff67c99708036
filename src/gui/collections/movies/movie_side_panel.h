#pragma once

#include <QWidget>

class QLineEdit;

namespace norvane::gui {

// The side bar's "Movie Manager" panel: the search box that narrows the movie list, and the
// web-search fields that follow the chosen movie's title and trailer link.
class MovieSidePanel : public QWidget {
    Q_OBJECT
public:
    explicit MovieSidePanel(QWidget* parent = nullptr);

    QLineEdit* searchBox() const { return m_search; }
    // Copies of the title in the five search fields, and the trailer link in "Edit11".
    void mirrorTitle(const QString& title);
    void mirrorTrailer(const QString& link);
    QLineEdit* field(const QString& objectName) const;

Q_SIGNALS:
    // A web-search button ("m1".."m5m6", "m55") with the text of its field.
    void searchRequested(const QString& button, const QString& text);

private:
    QLineEdit* m_search = nullptr;
};

} // namespace norvane::gui
