#pragma once

#include "gui/widgets/record_table_model.h"

namespace norvane::records {
class ExpenseSheet;
}

namespace norvane::gui {

// Shows the expenses sheet with its row colours, marks cells that count as 0 (colour and a
// tooltip saying why), keeps the computed totals read-only and recomputes after every edit.
class ExpenseSheetModel : public RecordTableModel {
    Q_OBJECT
public:
    static QColor problemColour();
    static QColor problemTextColour();

    explicit ExpenseSheetModel(records::ExpenseSheet* sheet, QObject* parent = nullptr);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    records::ExpenseSheet* m_sheet;
};

} // namespace norvane::gui
