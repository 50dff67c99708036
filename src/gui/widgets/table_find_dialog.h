#pragma once

#include "storage/table_search.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;

namespace norvane::gui {

class RecordTableView;

// The find and the find-and-replace dialog of a record table. Matches become the table's current
// cell, so the view shows them; replacing reports tableEdited so the page can save.
class TableFindDialog : public QDialog {
    Q_OBJECT
public:
    enum class Mode { Find, Replace };
    TableFindDialog(RecordTableView* view, Mode mode, QWidget* parent = nullptr);

    storage::FindOptions options() const;
    void setFindText(const QString& text);
    void setReplaceText(const QString& text);

    // Pages whose users know the grid's own dialog messages show them in a message box: the
    // first text when nothing matches at all, the second (followed by the searched text) when
    // earlier matches were found but no further one; with a question set, each single replace
    // asks it first.
    void setMessageTexts(const QString& notFound, const QString& noMore);
    void setReplaceQuestion(const QString& question);

    // The buttons' work, callable from tests.
    bool findNext();
    bool replaceCurrent();
    int replaceAll();

Q_SIGNALS:
    void tableEdited();

private:
    void setStatus(const QString& text);

    RecordTableView* m_view;
    QLineEdit* m_find = nullptr;
    QLineEdit* m_replace = nullptr;
    QCheckBox* m_matchCase = nullptr;
    QCheckBox* m_wholeCell = nullptr;
    QCheckBox* m_backwards = nullptr;
    QLabel* m_status = nullptr;
    QString m_notFoundText;
    QString m_noMoreText;
    QString m_replaceQuestion;
    bool m_foundBefore = false;
};

} // namespace norvane::gui
