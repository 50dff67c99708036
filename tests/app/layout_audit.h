#pragma once

#include <QSet>
#include <QStringList>
#include <functional>

class QWidget;

namespace norvane::test {

// Finds what a user would see as broken in a shown widget tree: text that does not fit its label,
// button, tab or header (unless it is elided and the full text is in the tool tip), line edits
// narrower than what they are meant to hold, widgets reaching outside their parent, and text
// drawn on a background it cannot be read on. Each finding is one readable line naming the widget.
class LayoutAudit {
public:
    // Widgets whose subtree is not looked at (another check covers it).
    void skip(QWidget* widget) { m_skipped.insert(widget); }

    // Checks every visible widget below (and including) root; findings accumulate without
    // duplicates across calls, so one audit can look at many states of the same window.
    void check(QWidget* root);
    QStringList findings() const { return m_findings; }

    // Puts root through the alternatives a user can bring up: every page of its stacked widgets,
    // tab widgets and tool boxes, and every hidden panel inside it, one at a time (and one level
    // further inside each), calling look() in each state and restoring the original afterwards.
    // Skipped widgets are left as they are.
    void visitStates(QWidget* root, const std::function<void()>& look) const;

private:
    void checkWidget(QWidget* w);
    void add(QWidget* w, const QString& what);

    QSet<QWidget*> m_skipped;
    QStringList m_findings;
};

// The widget's place in its window as a path of object names ("Contacts/Panel1/Edit_Name"),
// unnamed widgets shown by their class.
QString widgetPath(const QWidget* w);

} // namespace norvane::test
