#pragma once

#include "calendar/planner/appointment.h"
#include "calendar/planner/planner_store.h"
#include "contacts/cards/mdb_table_reader.h"
#include "migration/file_placement.h"
#include "migration/import_report.h"

#include <QVector>

namespace norvane::migration {

// Appointments of a planner table read from a Jet file: fields matched by name in any letter
// case (start, end, subject, notes, the key, and the colour of the month table). Dates are read
// as libmdb gives them ("2026-12-13 10:00:00") or as mdb-export prints them by default
// ("12/13/26 10:00:00"). A row without a readable start and end is left out and counted in
// `skipped`; a row without a key gets one made from its content, so a second import finds it.
storage::IoResult appointmentsFromTableRows(const contacts::TableRows& table,
                                            calendar::PlannerStore::Kind kind,
                                            QVector<calendar::Appointment>& appointments,
                                            int* skipped = nullptr);

// Appends the appointments whose keys the store lacks; `added` counts them.
storage::IoResult appendNewAppointments(calendar::PlannerStore& store,
                                        QVector<calendar::Appointment> appointments, int& added);

// Brings "Calendar.mdb" or "dbplanner.mdb" into our store of that kind in the data folder.
void importPlannerDatabase(const QString& mdbPath, const QString& relative,
                           calendar::PlannerStore::Kind kind, FilePlacement& placement,
                           ModuleReport& report);

} // namespace norvane::migration
