#pragma once

#include <QToolButton>

namespace norvane::gui {

// A checkable tab button of a side panel whose caption runs top to bottom, so a column of them
// takes the width of one line of text at the panel's edge. The tooltip repeats the caption.
class VerticalTabButton : public QToolButton {
    Q_OBJECT
public:
    VerticalTabButton(const QString& caption, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace norvane::gui
