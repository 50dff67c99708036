#pragma once

#include "gui/shell/stored_file.h"
#include "storage/data_folder.h"

#include <QObject>
#include <QPointer>
#include <QVariant>
#include <functional>
#include <typeindex>
#include <unordered_map>

class QMenu;
class QWidget;

namespace norvane::gui {

// The panels of the navigation bar; panel i stands for page i of the page control.
enum class NavigationPanel {
    None = -1,
    Calendar = 0,
    Contacts = 1,
    ToDoList = 2,
    MovieManager = 3,
    MovieSlideShow = 4,
    BookCollection = 5,
};
inline constexpr int NavigationPanelCount = 6;

// Buttons of the shell's tool bars that a module switches on and off.
enum class ShellButton {
    RentalLoanManager, // "tol7": works only while the movie page has the user's attention
};

// Floating panels a module puts on the main window and another module may close: opening one
// password panel closes the other.
enum class FloatingPanel {
    VaultPassword,
    CreditCardPassword,
};

// What a module page may ask of the main window. Pages get it at construction; they never see the
// main window's class. Signals carry the window's life events to the modules that care.
class ShellContext : public QObject {
    Q_OBJECT
public:
    using Action = std::function<void(const QVariant&)>;

    using QObject::QObject;
    ~ShellContext() override;

    virtual const storage::DataFolder& dataFolder() const = 0;

    // Files read at start-up and written at shutdown, at their place in the shell's order.
    virtual void addStoredFile(StoredFile file) = 0;

    // Brings a page (by object name, "Movie_Manager") on screen.
    virtual void showPage(const QString& pageName) = 0;
    virtual void registerAction(const QString& name, Action action) = 0;
    // Runs a registered hook; returns false when no module registered it.
    virtual bool triggerAction(const QString& name, const QVariant& argument = {}) = 0;

    // The drop-down menu of a module's menu button ("Movie_Manager" -> the movie menu).
    virtual void setModuleMenu(const QString& pageName, QMenu* menu) = 0;

    // Content of one panel of the navigation bar; the shell owns the bar, the module owns what
    // is in it.
    virtual void setNavigationPanel(NavigationPanel panel, QWidget* content) = 0;
    // The caption of the tool-bar pager, which is also the window's title bar.
    virtual void setPagerCaption(const QString& caption) = 0;
    virtual void setShellButtonEnabled(ShellButton button, bool enabled) = 0;
    // A floating panel of the main window that the shell may be asked to close; the module
    // keeps owning it.
    virtual void addFloatingPanel(FloatingPanel which, QWidget* panel) = 0;
    virtual void hideFloatingPanel(FloatingPanel which) = 0;
    // The panel that slides up from the bottom of the module area (reminder notes).
    virtual void setBottomSlidePanel(QWidget* panel) = 0;
    // The form style now applied to the main window ("tsOffice2010Black"); windows created later
    // copy it, and formStyleChanged tells of changes.
    virtual QString formStyle() const = 0;

    // Shows an error in the standard error box (or collects it during start-up). A module whose
    // database or other resource cannot be opened reports it here and disables its own page (or
    // the controls that need the resource); the rest of the program goes on. Errors reported
    // while the window is being built and during the start-up reads are shown together in one
    // box once the window is on screen.
    virtual void reportError(const QString& message) = 0;

    // Parent for floating panels and dialogs of the main window; may be null in tests.
    virtual QWidget* mainWindow() const = 0;
    // The secondary windows created at start ("TPrint_Pr", "TRental1"); null until created.
    virtual QWidget* secondaryWindow(const QString& objectName) const = 0;

    // Services one module offers the others (the to-do store, the reminder notes, the contact
    // book page): one object per type, forgotten when it is destroyed.
    template <class T> void provide(T* service) { m_services[typeid(T)] = service; }
    template <class T> T* service() const {
        const auto it = m_services.find(typeid(T));
        return it == m_services.end() ? nullptr : static_cast<T*>(it->second.data());
    }

Q_SIGNALS:
    void mainWindowShown();     // first show of the main window
    void mainWindowActivated(); // every activation
    void aboutToShutDown();     // before the shutdown writes
    void formStyleChanged(const QString& styleName);

private:
    std::unordered_map<std::type_index, QPointer<QObject>> m_services;
};

} // namespace norvane::gui
