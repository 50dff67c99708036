#pragma once

#include <QFrame>
#include <QVector>
#include <memory>

class QCheckBox;
class QSettings;

namespace norvane::app {

// The floating panel with the fifteen form style boxes. Their check marks are kept in the
// settings file under the numbered keys of the old registry layout.
class ThemePanel : public QFrame {
    Q_OBJECT
public:
    explicit ThemePanel(QWidget* mainWindow);

    // The settings file of the check marks (INI in the user's config folder).
    static std::unique_ptr<QSettings> openSettings();

    // Sets every box from the settings without running its click rule; returns the form style of
    // the last checked box (empty when none is checked).
    QString restore(QSettings& settings);
    void save(QSettings& settings) const;
    void showAtHome();

Q_SIGNALS:
    // A click chose this form style for every window.
    void styleChosen(const QString& formStyle);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void boxClicked(int index);

    QVector<QCheckBox*> m_boxes;
    QPoint m_dragOffset;
};

} // namespace norvane::app
