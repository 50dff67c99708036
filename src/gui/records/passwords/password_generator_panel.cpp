/*
 * A group box that gathers generation options and passes them to a new `PasswordGenerator` on each
 * button press. The options are the three kind check boxes, a length and a piece count. The lines
 * that come back are written to the output memo, one per line. Save asks for a file name starting
 * in the save folder. `saveTo` then splits the memo's current text back into lines and hands them
 * to `PasswordGenerator::saveList`, so anything typed into the memo is saved too. A failed save is
 * shown as an error.
 */
#include "gui/records/passwords/password_generator_panel.h"

#include "gui/widgets/message_boxes.h"
#include "records/passwords/password_generator.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace norvane::gui {

using records::PasswordGenerator;

namespace {

// Returns its argument, so building and naming a widget fit in one expression.
template <typename T> T* named(T* widget, const char* name) {
    widget->setObjectName(QLatin1String(name));
    return widget;
}

} // namespace

PasswordGeneratorPanel::PasswordGeneratorPanel(QString saveFolder, QWidget* parent)
    : QGroupBox(QStringLiteral("Password Generator"), parent), m_saveFolder(std::move(saveFolder)) {
    setObjectName(QStringLiteral("Pass_Generate"));
    m_numeric = named(new QCheckBox(QStringLiteral("Numeric"), this), "CheckBox1");
    m_numeric->setChecked(true);
    m_chars = named(new QCheckBox(QStringLiteral("Char"), this), "CheckBox3");
    m_alfa = named(new QCheckBox(QStringLiteral("Alfa Numeric"), this), "CheckBox4");
    // The lengths are not bounded below (0 or less gives empty lines); the upper bound keeps a
    // slip of the finger from freezing the program.
    m_length = named(new QSpinBox(this), "SpinEdit1");
    // The range runs from minus to plus the generator's maximum, so zero and negative values can
    // be entered.
    m_length->setRange(-PasswordGenerator::kMaxLength, PasswordGenerator::kMaxLength);
    // The defaults are length 10 and 16 pieces.
    m_length->setValue(10);
    m_pieces = named(new QSpinBox(this), "SpinEdit2");
    m_pieces->setRange(-PasswordGenerator::kMaxPieces, PasswordGenerator::kMaxPieces);
    m_pieces->setValue(16);
    m_output = named(new QPlainTextEdit(this), "rc");
    m_output->setLineWrapMode(QPlainTextEdit::NoWrap);

    auto* gen1 = named(new QPushButton(QStringLiteral("Random 1"), this), "Pass_gen1");
    auto* gen2 = named(new QPushButton(QStringLiteral("Random 2"), this), "Pass_gen2");
    auto* gen3 = named(new QPushButton(QStringLiteral("Generate"), this), "Pass_gen3");
    auto* gen4 = named(new QPushButton(QStringLiteral("Save"), this), "Pass_gen4");

    auto* types = new QVBoxLayout;
    types->addWidget(new QLabel(QStringLiteral("Password Type"), this));
    types->addWidget(m_numeric);
    types->addWidget(m_chars);
    types->addWidget(m_alfa);
    auto* numbers = new QFormLayout;
    numbers->addRow(QStringLiteral("Password Length"), m_length);
    numbers->addRow(QStringLiteral("Piece"), m_pieces);
    types->addLayout(numbers);
    auto* buttons = new QHBoxLayout;
    for (auto* b : {gen1, gen2, gen3, gen4})
        buttons->addWidget(b);
    types->addLayout(buttons);
    types->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(types);
    layout->addWidget(m_output, 1);

    connect(gen1, &QPushButton::clicked, this, &PasswordGeneratorPanel::random1);
    connect(gen2, &QPushButton::clicked, this, &PasswordGeneratorPanel::random2);
    connect(gen3, &QPushButton::clicked, this, &PasswordGeneratorPanel::generate);
    connect(gen4, &QPushButton::clicked, this, &PasswordGeneratorPanel::save);
}

// Lines are joined with '\n', the same character `saveTo` splits on, so a generated list saves
// back line for line.
void PasswordGeneratorPanel::show(const QStringList& lines) {
    m_output->setPlainText(lines.join(QLatin1Char('\n')));
}

void PasswordGeneratorPanel::random1() {
    // A new generator is made for each click, so no state carries over between presses.
    show(PasswordGenerator().random1(m_length->value(), m_pieces->value()));
}

void PasswordGeneratorPanel::random2() {
    show(PasswordGenerator().random2(m_length->value(), m_pieces->value()));
}

void PasswordGeneratorPanel::generate() {
    // The check box states are passed as they are at click time. Numeric is the only one checked
    // at start.
    show(PasswordGenerator().generate(m_length->value(), m_pieces->value(), m_numeric->isChecked(),
                                      m_chars->isChecked(), m_alfa->isChecked()));
}

void PasswordGeneratorPanel::save() {
    const QString chosen = QFileDialog::getSaveFileName(
        this, QString(), m_saveFolder, QStringLiteral("Todo files (*.tod);;All files (*.*)"));
    // A cancelled dialog returns an empty name, and nothing is written.
    if (!chosen.isEmpty())
        saveTo(chosen);
}

void PasswordGeneratorPanel::saveTo(const QString& chosenPath) {
    const QString text = m_output->toPlainText();
    // Splitting an empty string would give one empty line, so an empty memo becomes an empty list
    // instead.
    const QStringList lines = text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
    // The result converts to false on failure. Its message then goes to an error box; success is
    // silent.
    if (auto saved = PasswordGenerator::saveList(lines, chosenPath); !saved)
        showError(this, saved.message);
}

} // namespace norvane::gui
