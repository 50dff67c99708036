/*
 * Builds the floating form-style panel: a bold title, one check box per row of kBoxes and a Close
 * button, hidden until showAtHome. Boxes are appended in table order, so box i in m_boxes matches
 * kBoxes[i], and restore, save and boxClicked rely on that shared index. Only a click emits
 * styleChosen. restore and save move the check marks to and from QSettings without emitting
 * anything. Dragging with the left button moves the panel inside its parent.
 */
#include "app/theme_panel.h"

#include "storage/program_settings.h"

#include <QCheckBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

namespace norvane::app {

namespace {

// number keys both the box's object name and its settings entry; formStyle is the name that
// styleChosen sends.
struct ThemeBox {
    int number;
    const char* caption;
    const char* formStyle;
};

const ThemeBox kBoxes[] = {
    {1, "Office 2003 style on a blue XP theme ", "tsOffice2003Blue"},
    {2, "Office 2003 style on a silver XP theme", "tsOffice2003Silver"},
    {3, "Office 2003 style on an olive XP theme ", "tsOffice2003Olive"},
    {4, "Office 2003 style on a non themed XP", "tsOffice2003Classic"},
    {5, "Office 2007 Luna style", "tsOffice2007Luna"},
    {6, "Office 2007 Obsidian style", "tsOffice2007Obsidian"},
    {7, "Office 2007 Silver style", "tsOffice2007Silver"},
    {8, "Windows XP / Office XP style ", "tsWindowsXP"},
    {9, "Visual Studio 2005 style", "tsWhidbey"},
    {11, "Windows Vista style", "tsWindowsVista"},
    {12, "Windows 7 style", "tsWindows7"},
    {14, "Terminal ", "tsTerminal"},
    {15, "Office 2010 Blue style", "tsOffice2010Blue"},
    {16, "Office 2010 Silver style", "tsOffice2010Silver"},
    {18, "Office 2010 Blackstyle", "tsOffice2010Black"},
};

const char kDefaultStyle[] = "tsOffice2007Luna";

QString boxName(int number) {
    return QStringLiteral("AdvOfficeCheckBox%1_Theme").arg(number);
}

// For box 5 the key ends in 5/AdvOfficeCheckBox5_Theme/Checked.
QString checkedKey(int number) {
    return QStringLiteral("Software/Norvane Organizer/%1/%2/Checked")
        .arg(number)
        .arg(boxName(number));
}

} // namespace

ThemePanel::ThemePanel(QWidget* mainWindow) : QFrame(mainWindow) {
    setObjectName(QStringLiteral("AdvSmoothPanel117_Theme"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(QStringLiteral("Change Norvane OrganiZer Form Style"), this);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    layout->addWidget(title);
    for (const ThemeBox& box : kBoxes) {
        auto* check = new QCheckBox(QString::fromUtf8(box.caption), this);
        check->setObjectName(boxName(box.number));
        // The index is read before the append, so it is the box's position in both m_boxes and
        // kBoxes.
        const int index = int(m_boxes.size());
        connect(check, &QCheckBox::clicked, this, [this, index] { boxClicked(index); });
        layout->addWidget(check);
        m_boxes.append(check);
    }
    auto* close = new QPushButton(QStringLiteral("Close"), this);
    close->setObjectName(QStringLiteral("AdvGlowButton_ThemeClose"));
    connect(close, &QPushButton::clicked, this, &QWidget::hide);
    layout->addWidget(close, 0, Qt::AlignRight);
    adjustSize();
    hide();
}

std::unique_ptr<QSettings> ThemePanel::openSettings() {
    return storage::openProgramSettings();
}

QString ThemePanel::restore(QSettings& settings) {
    QString style;
    for (int i = 0; i < m_boxes.size(); ++i) {
        bool isNumber = false;
        const int value = settings.value(checkedKey(kBoxes[i].number)).toString().toInt(&isNumber);
        // A missing key or any text that is not a number counts as checked. "0" clears the box,
        // "2" sets it, and an empty settings file leaves every box checked.
        const bool checked = !isNumber || value != 0;
        m_boxes[i]->setChecked(checked);
        // Later boxes overwrite earlier ones, so the last checked box in table order decides the
        // result.
        if (checked)
            style = QString::fromLatin1(kBoxes[i].formStyle);
    }
    return style;
}

void ThemePanel::save(QSettings& settings) const {
    for (int i = 0; i < m_boxes.size(); ++i)
        settings.setValue(checkedKey(kBoxes[i].number),
                          m_boxes[i]->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    settings.sync();
}

void ThemePanel::showAtHome() {
    move(464, 144);
    show();
    raise();
}

void ThemePanel::boxClicked(int index) {
    // The state is read after the click has toggled it, so unchecking any box, or clicking box 5
    // either way, gives the default style. The boxes are not exclusive, and the others keep their
    // marks.
    const bool luna = kBoxes[index].number == 5 || !m_boxes[index]->isChecked();
    Q_EMIT styleChosen(QString::fromLatin1(luna ? kDefaultStyle : kBoxes[index].formStyle));
}

void ThemePanel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        m_dragOffset = event->position().toPoint();
    QFrame::mousePressEvent(event);
}

void ThemePanel::mouseMoveEvent(QMouseEvent* event) {
    if (event->buttons() & Qt::LeftButton)
        move(mapToParent(event->position().toPoint() - m_dragOffset));
    QFrame::mouseMoveEvent(event);
}

} // namespace norvane::app
