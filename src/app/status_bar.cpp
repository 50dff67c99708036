#include "app/status_bar.h"

#include <QDateTime>
#include <QLabel>
#include <QLocale>
#include <QTimer>

namespace norvane::app {

StatusBar::StatusBar(QWidget* parent) : QStatusBar(parent) {
    setObjectName(QStringLiteral("AdvOfficeStatusBar1"));
    setSizeGripEnabled(false);
    struct Panel {
        int width;
        const char* text;
        const char* hint;
    };
    const Panel panels[] = {
        {100, "", "Online/Offline"},
        {185, "Norvane OrganiZer", "Click here to go to the website of Norvane OrganiZer"},
        {235, "", "Date/Time"},
        {40, "NUM", "NUM Lock or unLock"},
        {75, "  Version 1.1  ", "Current Version"},
        {40, "Launcher Shorcut ( Alt + A)     Norvane OrganiZer", ""},
    };
    for (const Panel& p : panels) {
        auto* label = new QLabel(QString::fromUtf8(p.text), this);
        label->setObjectName(QStringLiteral("StatusPanel%1").arg(m_panels.size()));
        label->setMinimumWidth(p.width);
        label->setToolTip(QString::fromUtf8(p.hint));
        m_panels.append(label);
        addPermanentWidget(label, m_panels.size() == 6 ? 1 : 0);
    }
    QFont bold = m_panels[5]->font();
    bold.setBold(true);
    bold.setItalic(true);
    m_panels[5]->setFont(bold);
    m_panels[5]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* clock = new QTimer(this);
    connect(clock, &QTimer::timeout, this, &StatusBar::tick);
    clock->start(1000);
    tick();
}

void StatusBar::tick() {
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    m_panels[2]->setText(english.toString(
        QDateTime::currentDateTime(), QStringLiteral("      dddd, MMMM, d, yyyy        h:mm AP")));
}

} // namespace norvane::app
