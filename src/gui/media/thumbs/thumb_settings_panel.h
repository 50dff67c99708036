#pragma once

#include "media/thumbs/thumbnail_maker.h"

#include <QWidget>
#include <functional>

class QFrame;
class QLineEdit;
class QSpinBox;

namespace norvane::gui {

// The thumbnail maker's settings: box size, fill colour, name prefix and output folder, with
// the colour and folder pickers.
class ThumbSettingsPanel : public QWidget {
    Q_OBJECT
public:
    explicit ThumbSettingsPanel(QWidget* parent = nullptr);

    media::ThumbnailSettings settings() const;
    QColor fillColor() const { return m_fill; }
    void setFillColor(const QColor& color);

    // Tests answer the colour dialog; an invalid colour stands for Cancel.
    using ColorDialog = std::function<QColor(const QColor& initial)>;
    static void setColorDialogForTests(ColorDialog dialog);

Q_SIGNALS:
    // A picker button was pressed (the page hides its preview).
    void pickerUsed();

private:
    void pickColor();
    void pickOutputFolder();

    QSpinBox* m_width;
    QSpinBox* m_height;
    QFrame* m_swatch;
    QLineEdit* m_prefix;
    QLineEdit* m_outDir;
    QColor m_fill = Qt::white;
};

} // namespace norvane::gui
