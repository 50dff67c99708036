#pragma once

#include "media/burning/burn_log.h"

#include <QWidget>

class QPlainTextEdit;
class QToolButton;

namespace norvane::gui {

// The list of burned titles ("Burned_Movies.txt"): an editable memo, one title a line, and the
// button that adds the volume name of the disc just burned.
class BurnLogPanel : public QWidget {
    Q_OBJECT
public:
    explicit BurnLogPanel(QWidget* parent = nullptr);

    storage::IoResult load(const QString& path);
    storage::IoResult save(const QString& path);
    storage::IoResult addTitle(const QString& title, const QString& path);

    QStringList lines() const;

Q_SIGNALS:
    void addClicked();

private:
    void takeMemo();

    media::BurnLog m_log;
    QPlainTextEdit* m_memo;
    QToolButton* m_add;
};

} // namespace norvane::gui
