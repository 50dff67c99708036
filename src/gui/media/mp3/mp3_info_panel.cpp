/*
 * Builds one read-only edit per field that mpegInfoFields reports for a default MpegStreamInfo, so
 * the rows follow that field list, and showInfo later fills them by position.
 */
#include "gui/media/mp3/mp3_info_panel.h"

#include <QFormLayout>
#include <QLineEdit>

namespace norvane::gui {

Mp3InfoPanel::Mp3InfoPanel(QWidget* parent)
    : QGroupBox(QStringLiteral("MP3 Tag Information"), parent) {
    setObjectName(QStringLiteral("MP3_info"));
    auto* form = new QFormLayout(this);
    for (const media::MpegInfoField& field : media::mpegInfoFields(media::MpegStreamInfo{})) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QLatin1String(field.objectName));
        edit->setReadOnly(true);
        // Room for values such as "Joint Stereo" or "44100 Hz" beside the captions.
        edit->setMinimumWidth(edit->fontMetrics().averageCharWidth() * 12 + 12);
        form->addRow(QLatin1String(field.caption) + QLatin1Char(':'), edit);
        m_fields.append(edit);
    }
}

void Mp3InfoPanel::showInfo(const media::MpegStreamInfo& info) {
    const QVector<media::MpegInfoField> fields = media::mpegInfoFields(info);
    for (int i = 0; i < fields.size() && i < m_fields.size(); ++i)
        if (info.valid || i == 0)
            m_fields[i]->setText(fields[i].text);
}

} // namespace norvane::gui
