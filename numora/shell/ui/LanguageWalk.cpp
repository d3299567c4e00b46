#include "numora/shell/ui/LanguageWalk.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <map>
#include <optional>

namespace numora {

namespace {

using Kind = LanguageWalk::Kind;

QTabWidget* tabWidgetOf(const QWidget* page) {
    auto* stack = qobject_cast<QStackedWidget*>(page->parentWidget());
    auto* tabs = stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
    return tabs && tabs->indexOf(const_cast<QWidget*>(page)) >= 0 ? tabs : nullptr;
}

bool isEditField(const QObject* object) {
    if (qobject_cast<const QDateTimeEdit*>(object))
        return false;
    return qobject_cast<const QLineEdit*>(object) ||
           qobject_cast<const QAbstractSpinBox*>(object) || qobject_cast<const QComboBox*>(object);
}

std::optional<Kind> kindOf(const QObject* object) {
    if (const auto* action = qobject_cast<const QAction*>(object))
        return action->isSeparator() ? std::nullopt : std::optional(Kind::MenuItem);
    if (qobject_cast<const QMenu*>(object))
        return Kind::Menu;
    if (qobject_cast<const QLabel*>(object))
        return Kind::Label;
    if (qobject_cast<const QAbstractButton*>(object))
        return Kind::Button;
    if (qobject_cast<const QGroupBox*>(object))
        return Kind::GroupBox;
    if (isEditField(object))
        return Kind::EditField;
    const auto* widget = qobject_cast<const QWidget*>(object);
    if (widget && tabWidgetOf(widget))
        return Kind::TabSheet;
    return std::nullopt;
}

// Qt's own parts of a composite control carry names beginning with "qt_".
bool isQtPart(const QObject* object) {
    return object->objectName().startsWith("qt_");
}

// A label, button or group box laid out without a name of its own (a form
// row's label, a heading) is named after the nearest named control around it
// and its place among such texts there, so that it can be translated too.
bool takesDerivedName(const QObject* object) {
    return object->objectName().isEmpty() &&
           (qobject_cast<const QLabel*>(object) || qobject_cast<const QAbstractButton*>(object) ||
            qobject_cast<const QGroupBox*>(object));
}

// The parts of these controls are the platform's, not the window's.
bool hasOwnParts(const QObject* object) {
    return isEditField(object) || qobject_cast<const QDateTimeEdit*>(object) ||
           qobject_cast<const QTabBar*>(object);
}

struct Walk {
    std::vector<LanguageWalk::Component> components;
    std::map<QString, int> derivedNames;
};

// A shown page or popup moves to the end of its parent's children, so the
// order of the children alone changes as the user works. Pages therefore come
// in the order of their tabs, and menus in the order of their items, with
// the items that left the menu after them.
QObjectList orderedChildren(QObject* parent) {
    QObjectList ordered;
    if (auto* stack = qobject_cast<QStackedWidget*>(parent))
        for (int page = 0; page < stack->count(); ++page)
            ordered << stack->widget(page);
    const bool menu = qobject_cast<QMenuBar*>(parent) || qobject_cast<QMenu*>(parent);
    if (menu)
        for (QAction* item : static_cast<QWidget*>(parent)->actions())
            ordered << (item->menu() ? static_cast<QObject*>(item->menu()) : item);
    for (QObject* child : parent->children())
        if (!ordered.contains(child) && !(menu && qobject_cast<QMenu*>(child)))
            ordered << child;
    return ordered;
}

void collect(QObject* parent, const QString& namedAround, Walk& walk) {
    for (QObject* child : orderedChildren(parent)) {
        auto* widget = qobject_cast<QWidget*>(child);
        const bool otherWindow = widget && widget->isWindow() && !qobject_cast<QMenu*>(widget);
        // Another window, or a section of its own, is walked on its own (a
        // menu is a window of its own only to the platform); the status
        // bar's panels show what the program reports, not designed texts;
        // a part translated by Qt is no part of the language files.
        if (otherWindow || qobject_cast<QStatusBar*>(child) ||
            child->property(LanguageWalk::kOwnSectionProperty).toBool() ||
            child->property(LanguageWalk::kQtTranslatedProperty).toBool())
            continue;
        if (takesDerivedName(child))
            child->setObjectName(
                QString("%1_Text%2").arg(namedAround).arg(++walk.derivedNames[namedAround]));
        if (!child->objectName().isEmpty() && !isQtPart(child))
            if (const std::optional<Kind> kind = kindOf(child))
                walk.components.push_back({child, *kind});
        if (!hasOwnParts(child))
            collect(child,
                    child->objectName().isEmpty() || isQtPart(child) ? namedAround
                                                                     : child->objectName(),
                    walk);
    }
}

// The hint an action was given; Qt answers its text when it has none.
QString actionHint(const QAction* action) {
    QString stripped = action->text();
    stripped.remove('&');
    return action->toolTip() == stripped ? QString() : action->toolTip();
}

std::string utf8(const QString& text) {
    return text.toStdString();
}

std::string oneLine(std::string text) {
    for (char& c : text)
        if (c == '\r' || c == '\n')
            c = ' ';
    return text;
}

} // namespace

std::vector<LanguageWalk::Component> LanguageWalk::components(QWidget* window) {
    Walk walk;
    collect(window, window->objectName(), walk);
    walk.components.push_back({window, Kind::Window});
    return walk.components;
}

ComponentTexts LanguageWalk::textsOf(const Component& component) {
    QObject* object = component.object;
    switch (component.kind) {
    case Kind::MenuItem: {
        const auto* action = static_cast<QAction*>(object);
        return {utf8(action->text()), utf8(actionHint(action))};
    }
    case Kind::Menu:
        return {utf8(static_cast<QMenu*>(object)->title()),
                utf8(static_cast<QMenu*>(object)->toolTip())};
    case Kind::Label:
        return {utf8(static_cast<QLabel*>(object)->text()),
                utf8(static_cast<QLabel*>(object)->toolTip())};
    case Kind::Button: {
        const auto* button = static_cast<QAbstractButton*>(object);
        return {utf8(button->text()), utf8(button->toolTip())};
    }
    case Kind::GroupBox: {
        const auto* box = static_cast<QGroupBox*>(object);
        return {utf8(box->title()), utf8(box->toolTip())};
    }
    case Kind::TabSheet: {
        auto* page = static_cast<QWidget*>(object);
        QTabWidget* tabs = tabWidgetOf(page);
        const int index = tabs->indexOf(page);
        return {utf8(tabs->tabText(index)), utf8(tabs->tabToolTip(index))};
    }
    case Kind::EditField: {
        const std::string hint = utf8(static_cast<QWidget*>(object)->toolTip());
        return {hint, hint};
    }
    case Kind::Window: {
        const auto* window = static_cast<QWidget*>(object);
        return {utf8(window->windowTitle()), utf8(window->toolTip())};
    }
    }
    return {};
}

void LanguageWalk::setTexts(const Component& component, const ComponentTexts& texts) {
    QObject* object = component.object;
    const QString caption = QString::fromStdString(texts.caption);
    const QString hint = QString::fromStdString(texts.hint);
    switch (component.kind) {
    case Kind::MenuItem:
        static_cast<QAction*>(object)->setText(caption);
        static_cast<QAction*>(object)->setToolTip(hint);
        return;
    case Kind::Menu:
        static_cast<QMenu*>(object)->setTitle(caption);
        static_cast<QMenu*>(object)->setToolTip(hint);
        return;
    case Kind::Label:
        static_cast<QLabel*>(object)->setText(caption);
        static_cast<QLabel*>(object)->setToolTip(hint);
        return;
    case Kind::Button:
        static_cast<QAbstractButton*>(object)->setText(caption);
        static_cast<QAbstractButton*>(object)->setToolTip(hint);
        return;
    case Kind::GroupBox:
        static_cast<QGroupBox*>(object)->setTitle(caption);
        static_cast<QGroupBox*>(object)->setToolTip(hint);
        return;
    case Kind::TabSheet: {
        auto* page = static_cast<QWidget*>(object);
        QTabWidget* tabs = tabWidgetOf(page);
        const int index = tabs->indexOf(page);
        tabs->setTabText(index, caption);
        tabs->setTabToolTip(index, hint);
        return;
    }
    case Kind::EditField:
        static_cast<QWidget*>(object)->setToolTip(hint);
        return;
    case Kind::Window:
        static_cast<QWidget*>(object)->setWindowTitle(caption);
        static_cast<QWidget*>(object)->setToolTip(hint);
        return;
    }
}

void LanguageWalk::write(QWidget* window, BaseList& list, std::vector<std::string>& pairs) {
    const std::string owner = utf8(window->objectName());
    for (const Component& component : components(window)) {
        ComponentTexts texts = textsOf(component);
        // One line per text, or every later entry of the list would slip.
        texts = {oneLine(texts.caption), oneLine(texts.hint)};
        if (component.kind == Kind::EditField && texts.hint.empty())
            continue;
        list.add({owner, utf8(component.object->objectName()), texts.caption, texts.hint, "1"});
        pairs.push_back(texts.caption);
        pairs.push_back(texts.hint);
    }
}

void LanguageWalk::apply(QWidget* window, LanguageTexts& texts) {
    const std::string owner = utf8(window->objectName());
    for (const Component& component : components(window)) {
        if (component.object->property(kTagProperty).toInt() != 0)
            continue;
        if (const std::optional<ComponentTexts> found =
                texts.next(owner, utf8(component.object->objectName())))
            setTexts(component, *found);
    }
}

} // namespace numora
