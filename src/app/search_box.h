#pragma once

#include "search/search_engine.h"

#include <QDialog>

class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;

namespace norvane::app {

// The one search over every module (Ctrl+K): typing lists the hits grouped by module, best first;
// Enter or a click opens the module's page on that record.
class SearchBox : public QDialog {
    Q_OBJECT
public:
    SearchBox(const search::SearchEngine& engine, QWidget* parent);

    // Shows the box over the main window with `text` in the field (the title bar's field hands
    // over what was typed there).
    void popUp(const QString& text = {});
    QLineEdit* field() const { return m_field; }
    QTreeWidget* results() const { return m_results; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refresh();
    void openItem(QTreeWidgetItem* item);
    QTreeWidgetItem* firstHit() const;

    const search::SearchEngine& m_engine;
    QLineEdit* m_field;
    QTreeWidget* m_results;
    QVector<search::SearchGroup> m_groups; // of the list shown
};

} // namespace norvane::app
