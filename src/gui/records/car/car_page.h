#pragma once

#include "records/car/car_records.h"
#include "storage/html_export.h"

#include <QWidget>

class QTabWidget;

namespace norvane::gui {

class CarViewPages;
class CollectionPageKit;
class ShellContext;
struct PageCommand;

// The "Car" page: the two view pages of the chosen vehicle with their pop-up menu, and at the
// right edge the slide-out of the vehicle list, the entry panel of the 45 fields and the save
// options. The records and their exports are CarRecords'.
class CarPage : public QWidget {
    Q_OBJECT
public:
    CarPage(ShellContext& shell, QWidget* parent = nullptr);

    records::CarRecords& cars() { return m_cars; }
    CollectionPageKit* kit() const { return m_kit; }
    CarViewPages* viewPages() const { return m_pages; }

private:
    QVector<PageCommand> commands();
    QWidget* buildSlideOut(const QVector<PageCommand>& commands);
    void showViewPage(int page);
    void listClicked(int row);
    void panelShown(int index);
    void loadPhoto();
    void pickPhoto();
    void saveList();
    void exportDocument();
    void deleteAll();
    QString dataPath(const QString& relative) const;

    ShellContext& m_shell;
    records::CarRecords m_cars;
    CollectionPageKit* m_kit = nullptr;
    CarViewPages* m_pages = nullptr;
    QTabWidget* m_slideOut = nullptr;
    storage::HtmlSettings m_html;
};

// The page factory the module registry lists.
QWidget* createCarPage(ShellContext& shell, QWidget* parent);

} // namespace norvane::gui
