#pragma once

#include <QWidget>

class QLabel;
class QPlainTextEdit;

namespace norvane::gui {

// The "PDF Creator" panel: a text file opened into `Source_PDF` and written as a PDF document.
class PdfCreatorPanel : public QWidget {
    Q_OBJECT
public:
    explicit PdfCreatorPanel(QWidget* parent = nullptr);

    void openFile();
    void convert();

Q_SIGNALS:
    // A PDF document was written to `path`.
    void created(const QString& path);

private:
    QLabel* m_fileName = nullptr;
    QPlainTextEdit* m_source = nullptr;
};

} // namespace norvane::gui
