#pragma once

#include "media/scan/scan_types.h"

#include <QDialog>
#include <QVector>

class QTreeWidget;

namespace norvane::gui {

// "Select Scanner": the scanners present, with vendor and model, the current one chosen.
class ScannerChoiceDialog : public QDialog {
    Q_OBJECT
public:
    ScannerChoiceDialog(const QVector<media::ScanDevice>& devices, const QString& current,
                        QWidget* parent = nullptr);

    // The device chosen (its name); empty when none is.
    QString chosenDevice() const;

private:
    QTreeWidget* m_list = nullptr;
};

} // namespace norvane::gui
