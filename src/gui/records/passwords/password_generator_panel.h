#pragma once

#include <QGroupBox>

class QCheckBox;
class QPlainTextEdit;
class QSpinBox;

namespace norvane::gui {

// The vault page's generator `Pass_Generate`: three kinds of password into the output memo `rc`,
// and "Save" to a text file.
class PasswordGeneratorPanel : public QGroupBox {
    Q_OBJECT
public:
    PasswordGeneratorPanel(QString saveFolder, QWidget* parent = nullptr);

    QPlainTextEdit* output() const { return m_output; }

    void random1();  // Pass_gen1Click
    void random2();  // Pass_gen2Click
    void generate(); // Pass_gen3Click
    void save();     // Pass_gen4Click: asks for a name, then saveTo
    void saveTo(const QString& chosenPath);

private:
    void show(const QStringList& lines);

    QString m_saveFolder;
    QCheckBox* m_numeric;
    QCheckBox* m_chars;
    QCheckBox* m_alfa;
    QSpinBox* m_length;
    QSpinBox* m_pieces;
    QPlainTextEdit* m_output;
};

} // namespace norvane::gui
