#pragma once

#include "collections/software/software_catalogue.h"
#include "storage/html_export.h"

#include <QPointer>
#include <QWidget>

namespace norvane::gui {

class CollectionPageKit;
class FileInformationPanel;
class ShellContext;

// The "Software_Main" page: a collection page with the fixed software form beside the titles,
// plus what only it has: web page, attached-file and support-mail buttons, the workbook export,
// the installed-software window and the "EXE File Information" panel. The work is
// SoftwareCatalogue's.
class SoftwarePage : public QWidget {
    Q_OBJECT
public:
    SoftwarePage(ShellContext& shell, QWidget* parent = nullptr);

    collections::SoftwareCatalogue& software() { return m_software; }
    CollectionPageKit* kit() const { return m_kit; }
    FileInformationPanel* fileInformation() const { return m_fileInfo; }

    // The buttons that do more than the kit's.
    void openField(const QString& control);
    void sendSupportMail();
    void chooseAttachedFile();
    void exportHtml();
    void openInstalledSoftware();

    // From the installed-software window: a program's name as a new title (the other fields
    // emptied, ready for Add), and a file to describe in the information panel.
    void startTitle(const QString& name);
    void describeFile(const QString& path);
    void describeCaptionFile(bool fromWindow);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void addFieldButtons();

    ShellContext& m_shell;
    collections::SoftwareCatalogue m_software;
    storage::HtmlSettings m_htmlSettings;
    CollectionPageKit* m_kit = nullptr;
    FileInformationPanel* m_fileInfo = nullptr;
    QPointer<QWidget> m_ownWindow;
};

// The page factory the module registry lists.
QWidget* createSoftwarePage(ShellContext& shell, QWidget* parent);

} // namespace norvane::gui
