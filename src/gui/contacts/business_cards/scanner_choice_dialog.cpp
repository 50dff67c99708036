/*
 * Lists scanner devices in a three-column tree and reports the name in the current row. The row
 * whose name equals the current device becomes current; otherwise the first row does.
 * Double-clicking a row or pressing OK accepts the dialog, and an empty list disables OK and shows
 * a hint above the empty tree.
 */
#include "gui/contacts/business_cards/scanner_choice_dialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace norvane::gui {

ScannerChoiceDialog::ScannerChoiceDialog(const QVector<media::ScanDevice>& devices,
                                         const QString& current, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("ScannerChoice"));
    setWindowTitle(QStringLiteral("Select Scanner"));
    m_list = new QTreeWidget(this);
    m_list->setObjectName(QStringLiteral("ScannerList"));
    m_list->setHeaderLabels(
        {QStringLiteral("Scanner"), QStringLiteral("Vendor"), QStringLiteral("Model")});
    m_list->setRootIsDecorated(false);
    m_list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    for (const media::ScanDevice& device : devices) {
        auto* item = new QTreeWidgetItem(m_list, {device.name, device.vendor, device.model});
        item->setToolTip(0, device.type);
        // Example: for devices A, B and C with current "B", A is made current as the first row and
        // then B replaces it. With no match, A stays current. With duplicate matching names, the
        // last match wins.
        if (device.name == current || m_list->topLevelItemCount() == 1)
            m_list->setCurrentItem(item);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // OK is disabled with no devices, so the only way out is Cancel or closing the window.
    buttons->button(QDialogButtonBox::Ok)->setEnabled(!devices.isEmpty());
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    if (devices.isEmpty())
        layout->addWidget(new QLabel(QStringLiteral("No scanner was found. Check that it is "
                                                    "switched on and connected."),
                                     this));
    layout->addWidget(m_list);
    layout->addWidget(buttons);
    resize(480, 260);
}

// Returns the first column, which holds the device's name. With no current row it returns an empty
// string, which the caller treats as no choice.
QString ScannerChoiceDialog::chosenDevice() const {
    const QTreeWidgetItem* item = m_list->currentItem();
    return item ? item->text(0) : QString();
}

} // namespace norvane::gui
