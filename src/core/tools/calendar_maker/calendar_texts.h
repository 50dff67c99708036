#pragma once

#include "storage/data_folder.h"
#include "storage/io_result.h"

#include <QString>

namespace norvane::tools {

// The two one-line texts of the calendar page, kept as text list files in the data folder.
inline constexpr char CalendarCaptionFile[] = "Cal_Maker\\Cal1\\Caption.txt";
inline constexpr char CalendarFooterFile[] = "Cal_Maker\\Cal1\\Footer.txt";

// Reads the title or footer file as the page shows it (its lines one under the other). A missing
// file is first put back from the starting content, so a new or pruned data folder still opens
// the calendar with its usual texts; when even that is impossible the text is empty and the
// result says why.
storage::IoResult readCalendarText(const storage::DataFolder& folder, const QString& relative,
                                   const QString& startingContent, QString* text);

// Writes `text` as the file's one line (line breaks inside become spaces, so the file always
// holds exactly one line). An empty text writes nothing and succeeds.
storage::IoResult writeCalendarText(const storage::DataFolder& folder, const QString& relative,
                                    const QString& text);

} // namespace norvane::tools
