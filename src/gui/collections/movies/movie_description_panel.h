#pragma once

#include <QGroupBox>

class QPlainTextEdit;
class QPrinter;

namespace norvane::gui {

// The "Movie Description Print" panel: the read-only description of the chosen movie and its
// "&Print" button, which prints the description line by line in the memo's font.
class MovieDescriptionPanel : public QGroupBox {
    Q_OBJECT
public:
    explicit MovieDescriptionPanel(QWidget* parent = nullptr);

    // The description text; its CR LF line breaks show as lines.
    void setDescription(const QString& text);
    QString description() const;

    // Sends the description to `printer`; null asks the user with the print dialog first.
    void print(QPrinter* printer = nullptr);

private:
    QPlainTextEdit* m_memo = nullptr;
};

} // namespace norvane::gui
