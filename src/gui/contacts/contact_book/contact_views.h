#pragma once

#include <QFrame>
#include <QTabWidget>

class QLabel;
class QTableWidget;

namespace norvane::gui {

class PictureBox;

// The two views of the chosen contact beside the table: every field on "Full Contact Fields",
// the short summary on "Few Contact Fields", whose caption carries the contact count.
class ContactDetailTabs : public QTabWidget {
    Q_OBJECT
public:
    static constexpr int kMinimumValueWidth = 160;

    explicit ContactDetailTabs(QWidget* parent = nullptr);

    void showCells(const QStringList& cells); // cells 0..93 of a row
    void clearCells();
    void showSummary(const QString& text);
    void setCountCaption(const QString& caption);

    QTableWidget* detailGrid() const { return m_detail; }
    QTableWidget* summaryGrid() const { return m_summary; }

private:
    QTableWidget* m_detail = nullptr;
    QTableWidget* m_summary = nullptr;
};

// The small card a double click shows: the name as title, thirteen main fields and the picture.
// It lies over the contact table at its natural size rather than taking room in a layout.
class ContactCardPanel : public QFrame {
    Q_OBJECT
public:
    explicit ContactCardPanel(QWidget* parent = nullptr);

    void showCard(const QString& title, const QStringList& labels, const QString& picturePath);
    // Lays the card over `area` (in the parent's coordinates) and raises it.
    void placeOver(const QRect& area);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLabel* m_title = nullptr;
    QVector<QLabel*> m_labels;
    PictureBox* m_picture = nullptr;
};

} // namespace norvane::gui
