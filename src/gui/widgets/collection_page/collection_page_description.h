#pragma once

#include <QString>
#include <QStringList>

namespace norvane::gui {

// How the edit panel of a collection page sits: sliding out at the right of the table, as a
// floating panel the user drags about, or always shown as a form beside the table.
enum class PanelStyle { SlideOut, Floating, Fixed };

// What a collection page shows beyond its field description, written as data:
//   {"Movie_Manager", "StringGrid122", PanelStyle::SlideOut, "Add_Movie_Panel", "Add Movie", ...}
struct CollectionPageDescription {
    QString pageName;  // objectName of the page; a search brings it on screen
    QString tableName; // objectName of the record table view
    PanelStyle panelStyle = PanelStyle::SlideOut;
    QString panelName;      // objectName of the edit panel
    QString panelTitle;     // its title line and window title
    QStringList panelPages; // tab pages of the panel, in order (fields say theirs); none: one form
    QString addName;        // the panel's add button: object name and caption
    QString addCaption;
    QString editName; // the panel's edit button (none when empty)
    QString editCaption;
    QString closeName;     // the panel's close button (slide-out and floating panels)
    QString focusControl;  // the field that takes the focus when the panel opens
    QStringList keptByNew; // fields a new record keeps from the one before
    QString pictureName;   // objectName of the picture box (of the InPictureBox field)
    QString pictureCaption = QStringLiteral("No picture"); // shown while there is no picture
    QString menuTitle;                                     // the page's drop-down menu
    QString menuName;
    QString popupName;    // the table's pop-up menu
    QString changeAction; // shell action run after the list or the fields change (may be empty)
    int panelWidth = 360;
    QString displayMemoName;            // empty: the table name + "_Memo"
    bool displayMemoLabels = true;      // each line starts with its field's label
    bool closePanelAfterChange = false; // a successful add or edit closes the panel
    // The commands' tool bar; pages whose add and edit sit on it leave the names of the
    // panel's add and edit buttons empty, and have none.
    QString toolbarName;
    // Emptied fields get their default text back (a fresh record); off, they are left empty.
    bool clearRestoresDefaults = true;
    // The heading of the page's records in the search ("" : the page name, spaced).
    QString searchCaption;
    // The page places the table view, the panel and their controls itself (a list inside a
    // slide-out, fields beside pictures); the kit then lays out nothing and keeps its own tool
    // bar and side column hidden.
    bool pageLaysOut = false;
};

} // namespace norvane::gui
