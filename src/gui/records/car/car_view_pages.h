#pragma once

#include <QStackedWidget>

class QPlainTextEdit;
class QTableWidget;

namespace norvane::storage {
class RecordTable;
}

namespace norvane::gui {

class PictureBox;

// The two read-only view pages of the Car page (`Car1`: vehicle and purchase, `Car2`: service
// and costs), each a grid of row captions and values with the vehicle's photo, plus an empty
// page that shows until the user asks for one of them.
class CarViewPages : public QStackedWidget {
    Q_OBJECT
public:
    enum Page { FirstPage = 0, SecondPage = 1, NoPage = 2 };

    explicit CarViewPages(QWidget* parent = nullptr);

    // Fills both pages from a record of the vehicle list.
    void showRecord(const storage::RecordTable& table, int row);
    // Empties the value column of the service grid.
    void clearServiceValues();
    // Shows the photo in both picture boxes when the file exists; otherwise both keep theirs.
    void showPhoto(const QString& path);

private:
    QWidget* buildFirstPage();
    QWidget* buildSecondPage();

    QTableWidget* m_vehicle = nullptr;  // columns 0-19
    QTableWidget* m_purchase = nullptr; // columns 20-22, values in row 1
    QTableWidget* m_service = nullptr;  // columns 23-32
    QTableWidget* m_costs = nullptr;    // columns 33-43
    QPlainTextEdit* m_remarks = nullptr;
    PictureBox* m_firstPhoto = nullptr;
    PictureBox* m_secondPhoto = nullptr;
};

} // namespace norvane::gui
