#pragma once

#include "storage/io_result.h"

#include <QFrame>

class QTableWidget;

namespace norvane::app {

// The floating quick-notes pad `AdvSmoothPanel1_Quick_Notes`: a small table of two columns and
// eighteen rows typed into in place, kept in "Quick.csv". A double click closes it and saves;
// the shutdown saves it too, so nothing typed is lost by closing the program.
class QuickNotesPanel : public QFrame {
    Q_OBJECT
public:
    explicit QuickNotesPanel(QWidget* parent = nullptr);

    static constexpr int Columns = 2;
    static constexpr int Rows = 18;

    QTableWidget* table() const { return m_table; }
    void setFilePath(const QString& path) { m_path = path; }

    storage::IoResult load(const QString& path);
    storage::IoResult save(const QString& path);
    void showAt(const QPoint& at);
    // Hides the pad and writes the notes (the table's double click).
    void closeAndSave();

private:
    QTableWidget* m_table = nullptr;
    QString m_path;
    bool m_readFailed = false;
    bool m_edited = false;
};

} // namespace norvane::app
