#pragma once

#include <QWidget>

class QSpinBox;

namespace norvane::gui {

// The sort panel `AdvSmoothPanel114_Column`, hidden until asked for: "Column #:", the column
// number `spinCountry` (0 to 94, 5 at first) and the button "Sort".
class ContactSortPanel : public QWidget {
    Q_OBJECT
public:
    explicit ContactSortPanel(QWidget* parent = nullptr);

    int column() const;

Q_SIGNALS:
    void sortClicked();

private:
    QSpinBox* m_column = nullptr;
};

} // namespace norvane::gui
