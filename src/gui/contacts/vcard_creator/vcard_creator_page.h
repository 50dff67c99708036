#pragma once

#include <QWidget>

namespace norvane::gui {

class ShellContext;
class VCardForm;

// The "vCard Creator" page: a form for one electronic business card, emptied, read from a
// ".vcf" file or saved to one. The card lives only in the form and the files the user saves.
class VCardCreatorPage : public QWidget {
    Q_OBJECT
public:
    explicit VCardCreatorPage(ShellContext& shell, QWidget* parent = nullptr);

    VCardForm* form() const { return m_form; }

    static QWidget* create(ShellContext& shell, QWidget* parent);

private:
    void newCard();
    void openCard();
    void saveCard();
    // Reads a file into the form; false (with the error shown) when it cannot be read.
    bool showFile(const QString& path);
    QString cardFolder() const;

    ShellContext& m_shell;
    VCardForm* m_form;
};

} // namespace norvane::gui
