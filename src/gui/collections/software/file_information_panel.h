#pragma once

#include <QFrame>

class QLabel;
class QPlainTextEdit;

namespace norvane::gui {

// The "EXE File Information" panel of the Software Manager page: its caption holds a file path
// and its memo `s15` the facts about that file, worked out each time the panel slides out.
class FileInformationPanel : public QFrame {
    Q_OBJECT
public:
    explicit FileInformationPanel(QWidget* parent = nullptr);

    QString caption() const;
    void setCaption(const QString& path);
    QPlainTextEdit* memo() const { return m_memo; }

    // Slides out and fills the memo for the caption's path; `fromWindow` as the installed-software
    // window's button does it.
    void slideOut(bool fromWindow = false);

private:
    QLabel* m_caption = nullptr;
    QPlainTextEdit* m_memo = nullptr;
};

} // namespace norvane::gui
