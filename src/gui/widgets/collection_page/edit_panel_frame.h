#pragma once

#include "gui/widgets/collection_page/collection_page_description.h"
#include "storage/record_field.h"

#include <QFrame>
#include <QPoint>

class QHBoxLayout;
class QToolButton;

namespace norvane::gui {

class CollectionEditPanel;

// The frame around a collection page's edit panel: its title, the fields built from the
// description, and the add, edit and close buttons. A slide-out frame opens with a short slide,
// a floating one is dragged about by its title, a fixed one always shows.
class EditPanelFrame : public QFrame {
    Q_OBJECT
public:
    EditPanelFrame(const storage::RecordDescription& fields, const CollectionPageDescription& page,
                   QWidget* parent);

    CollectionEditPanel* fields() const { return m_fields; }
    QToolButton* addButton() const { return m_add; }   // null when the page has none
    QToolButton* editButton() const { return m_edit; } // null when the page has none
    PanelStyle style() const { return m_style; }

    void slideOut();
    void slideIn();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QHBoxLayout* buildButtons(const CollectionPageDescription& page);

    CollectionEditPanel* m_fields = nullptr;
    QToolButton* m_add = nullptr;
    QToolButton* m_edit = nullptr;
    PanelStyle m_style;
    int m_width;
    QString m_focusControl;
    QPoint m_dragOffset;
};

} // namespace norvane::gui
