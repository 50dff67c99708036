#pragma once

#include "storage/io_result.h"

#include <QString>

namespace norvane::storage {

// What a command on a record table did, for the page to show: the confirmation (shown first),
// the error of a failed save or file, the record the command left current, and the tool-bar
// pager caption when the command sets one.
struct RecordOutcome {
    RecordOutcome(QString confirmation = {}, QString error = {}, int row = -1,
                  QString pagerCaption = {})
        : confirmation(std::move(confirmation)), error(std::move(error)), row(row),
          pagerCaption(std::move(pagerCaption)) {}

    QString confirmation;
    QString error;
    int row; // the changed record, or -1 when none is left current
    QString pagerCaption;

    bool ok() const { return error.isEmpty(); }
    static RecordOutcome failed(QString message) { return {{}, std::move(message)}; }
    static RecordOutcome confirmed(QString message, int row = -1) {
        return {std::move(message), {}, row};
    }
    // After a save: the confirmation when it worked, its error (and no confirmation) when not.
    static RecordOutcome afterSave(const IoResult& save, QString confirmation, int row = -1) {
        return save ? confirmed(std::move(confirmation), row)
                    : RecordOutcome({}, save.message, row);
    }
};

} // namespace norvane::storage
