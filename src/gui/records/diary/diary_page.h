#pragma once

#include "gui/shell/module_page_factory.h"

#include <QWidget>
#include <memory>

class QLabel;
class QMenu;
class QPlainTextEdit;

namespace norvane::records {
class DiaryBook;
struct DiaryEntry;
} // namespace norvane::records

namespace norvane::gui {

class DiaryViewer;
class RecordTableView;
class ShellContext;
class TodayCalendar;
class ToolPanelTabs;

// The "Diary" page: a calendar to pick the day, the entry memo, the list of entries in a
// slide-out panel, the read-only viewer with its editor tool bar, and the HTML export. A second
// slide-out panel carries the voice recorder, which the program hands in as a factory so this
// page needs no sound library.
class DiaryPage : public QWidget {
    Q_OBJECT
public:
    DiaryPage(ShellContext& shell, QWidget* parent = nullptr,
              ModulePageFactory recorderPanel = nullptr);
    ~DiaryPage() override;

    records::DiaryBook& book() { return *m_book; }
    ToolPanelTabs* sidePanels() const { return m_tabs; }

    void pickDay(const QDate& day);
    void addEntry();
    void editEntry();
    void deleteEntry();
    void exportHtml();
    void clearAll();
    void openFile();
    void showEntry(int column, int row);
    void takeCurrentEntry();
    // Shows the entry of a table row as a click on it in the list does.
    void openEntry(int row);

private:
    QWidget* buildEntryColumn();
    QWidget* buildListPanel();
    void joinSearch();
    records::DiaryEntry enteredEntry() const;
    void showFailure(const QString& error);

    ShellContext& m_shell;
    std::unique_ptr<records::DiaryBook> m_book;
    TodayCalendar* m_calendar = nullptr;
    QLabel* m_caption = nullptr;
    QPlainTextEdit* m_entry = nullptr;
    DiaryViewer* m_viewer = nullptr;
    RecordTableView* m_list = nullptr;
    QMenu* m_listMenu = nullptr;
    ToolPanelTabs* m_tabs = nullptr;
    int m_listTab = -1;
};

QWidget* createDiaryPage(ShellContext& shell, QWidget* parent,
                         ModulePageFactory recorderPanel = nullptr);

} // namespace norvane::gui
