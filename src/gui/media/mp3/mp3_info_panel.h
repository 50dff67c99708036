#pragma once

#include "media/mp3/mpeg_stream_info.h"

#include <QGroupBox>
#include <QVector>

class QLineEdit;

namespace norvane::gui {

// The stream panel: the fourteen read-only texts describing a file's MPEG audio stream.
class Mp3InfoPanel : public QGroupBox {
    Q_OBJECT
public:
    explicit Mp3InfoPanel(QWidget* parent = nullptr);

    // A stream that is not valid MPEG only sets "Valid MPEG:" to "No"; the rest stay.
    void showInfo(const media::MpegStreamInfo& info);

private:
    QVector<QLineEdit*> m_fields;
};

} // namespace norvane::gui
