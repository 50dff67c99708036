#pragma once

#include "media/burning/burn_types.h"

namespace norvane::media {

// Which of the burn page's controls are enabled and shown.
struct BurnControls {
    bool recorderEnabled = true;   // ComboBoxRecorder
    bool sourceEnabled = true;     // EditSourceTree
    bool loadVideoEnabled = true;  // Burn_Go
    bool volumeEnabled = true;     // EditVolumeName
    bool checkBoxesEnabled = true; // CheckBoxFinalize, CheckBoxFullErase
    bool progressVisible = false;  // ProgressBar, LabelStatus, LabelTime
    bool burnVisible = true;       // Burn_1 "&Burn Disk"
    bool eraseVisible = true;      // Burn_2 "&Erase"
    bool cancelVisible = false;    // Burn_3 "&Cancel"

    bool operator==(const BurnControls&) const = default;
};

// The logic of the burn page without its widgets: the rule that enables "&Burn Disk", the busy
// state while a burn or an erase runs, and the texts of the status line, time line and progress
// bar.
class BurnPageState {
public:
    enum class Job { None, Burning, Erasing };

    // "&Burn Disk" needs something to burn and a recorder to burn it with.
    static bool burnEnabled(const QString& source, int recorderCount);

    Job job() const { return m_job; }
    bool busy() const { return m_job != Job::None; }
    BurnControls controls() const;

    // Enters the busy state: "Preparing to Burn DVD" or "Erasing Media", empty time line, bar at 0.
    void start(Job job);
    void apply(const BurnProgress& progress);
    // Leaves the busy state; returns the message to show ("Burning Done", the library's message),
    // or an empty text when there is none (a finished erase).
    QString finish(const BurnResult& result);

    const QString& statusText() const { return m_status; }
    const QString& timeText() const { return m_time; }
    int progressMaximum() const { return m_maximum; }
    int progressValue() const { return m_value; }

private:
    Job m_job = Job::None;
    QString m_status;
    QString m_time;
    int m_maximum = 0;
    int m_value = 0;
};

} // namespace norvane::media
