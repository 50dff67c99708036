/*
 * Lets a combo box ask for room for only a few characters while its tooltip and open list still
 * show whole items. The tooltip follows the current text through a signal, and the list's minimum
 * width is recomputed whenever rows are inserted or the model is reset.
 */
#include "gui/widgets/combo_box_fitting.h"

#include <QAbstractItemView>
#include <QComboBox>

namespace norvane::gui {

void fitComboBoxToNarrowSpace(QComboBox* box, int characters) {
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setMinimumContentsLength(characters);
    const QString caption = box->toolTip();
    // Falls back to the tooltip the box had when this was called whenever no text is chosen.
    const auto showWhole = [box, caption](const QString& text) {
        box->setToolTip(text.isEmpty() ? caption : text);
    };
    QObject::connect(box, &QComboBox::currentTextChanged, box, showWhole);
    showWhole(box->currentText());
    // Items added later widen the list the next time it opens.
    QAbstractItemView* list = box->view();
    const auto widen = [list] {
        // The widest item in column 0, plus both frame edges, plus 24 pixels of slack. Example: a
        // hint of 180 with a frame width of 1 gives 206.
        list->setMinimumWidth(list->sizeHintForColumn(0) + 2 * list->frameWidth() + 24);
    };
    // The box is the context object, so these connections end when the box is destroyed.
    QObject::connect(box->model(), &QAbstractItemModel::rowsInserted, box, widen);
    QObject::connect(box->model(), &QAbstractItemModel::modelReset, box, widen);
    widen();
}

} // namespace norvane::gui
