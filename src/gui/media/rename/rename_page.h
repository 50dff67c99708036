#pragma once

#include "media/rename/batch_renamer.h"

#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace norvane::storage {
class RecordTable;
}

namespace norvane::gui {

class ShellContext;
class RecordTableView;

// The "Rename" page: lists the entries of a folder that match a mask, makes new names by a
// find-and-replace on the listed names and renames the entries, refusing any plan that could
// replace or lose a file. The last batch can be taken back.
class RenamePage : public QWidget {
    Q_OBJECT
public:
    explicit RenamePage(ShellContext& shell, QWidget* parent = nullptr);

    storage::RecordTable& table() { return *m_table; }

private:
    void loadFiles();
    void openDirectory();
    void makeNewNames();
    void goRename();
    void undoRename();
    void cellClicked(int column, int row);
    QString folderWithSlash();
    QVector<media::RenameRow> plan() const;

    media::BatchRenamer m_renamer;
    storage::RecordTable* m_table;
    RecordTableView* m_view;
    QLineEdit* m_path;
    QLineEdit* m_mask;
    QLineEdit* m_replace;
    QLineEdit* m_by;
    QCheckBox* m_case;
    QLabel* m_rows;
    QLabel* m_fileName;
    QPushButton* m_undo;
};

QWidget* createRenamePage(ShellContext& shell, QWidget* parent);

} // namespace norvane::gui
